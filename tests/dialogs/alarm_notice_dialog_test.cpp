/*
 * Exercises AlarmNoticeDialog in a Qt test application with a fake sound. It checks the title,
 * text, default OK button, and the snooze caption taken from the settings. It checks a layout with
 * no control outside the dialog or over another, and an optional missed-alarms label between the
 * text and the buttons. It also checks the result each button or the close box leaves, and
 * self-closing as OK after the display time, with the fake's volume at 40000 each time.
 */
#include "dialogs/alarm/alarm_notice_dialog.h"
#include "alarm/alarm_notice.h"
#include "fakes/fake_sound.h"
#include "qt/test_application.h"
#include "settings/settings.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace dz {
namespace {

class AlarmNoticeDialogTest : public testing::Test {
protected:
    AlarmNoticeDialogTest()
    {
        // A Qt application must exist before any widget is built.
        TestApplication();
        // The set-snooze button reads its caption from this setting, hence "90 Min.".
        settings.AlarmSuspendTime = 90;
    }

    Settings settings;
    FakeSound sound;
    // The empty list of missed alarms means no missed-alarms label is built.
    AlarmNotice meet{u"meet @room 2", {}};
};

TEST_F(AlarmNoticeDialogTest, ShowsTheTextAndTheSnoozesOfTheSettings)
{
    AlarmNoticeDialog notice(settings, sound, meet, nullptr);
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("予定のｱﾗｰﾑ"));
    auto* text = qobject_cast<QLabel*>(notice.Control(AlarmNoticeDialog::kText));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("meet @room 2"));
    EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
    auto* ok = qobject_cast<QPushButton*>(notice.Control(AlarmNoticeDialog::kOk));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    auto* five = qobject_cast<QPushButton*>(notice.Control(AlarmNoticeDialog::kSnoozeFive));
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->text(), QStringLiteral("5分."));
    auto* set = qobject_cast<QPushButton*>(notice.Control(AlarmNoticeDialog::kSnoozeSet));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->text(), QStringLiteral("90 Min."));
    // Every control lies inside the dialog, none over another.
    const QRect inside(QPoint(0, 0), notice.size());
    for (QWidget* control : {static_cast<QWidget*>(text), static_cast<QWidget*>(ok), static_cast<QWidget*>(five),
                             static_cast<QWidget*>(set)}) {
        EXPECT_TRUE(inside.contains(control->geometry())) << control->objectName().toStdString();
        for (QWidget* other : {static_cast<QWidget*>(text), static_cast<QWidget*>(ok), static_cast<QWidget*>(five),
                               static_cast<QWidget*>(set)})
            if (other != control) {
                EXPECT_FALSE(control->geometry().intersects(other->geometry()));
            }
    }
    // Without missed alarms there is no kMissed control at all.
    EXPECT_EQ(notice.Control(AlarmNoticeDialog::kMissed), nullptr);
}

TEST_F(AlarmNoticeDialogTest, ListsTheMissedAlarmsBetweenTheTextAndTheButtons)
{
    const AlarmNotice missed{u"third", {u"2001/11/28 8:30 first", u"2001/11/28 9:00 second"}};
    AlarmNoticeDialog plain(settings, sound, meet, nullptr);
    AlarmNoticeDialog notice(settings, sound, missed, nullptr);
    auto* list = qobject_cast<QLabel*>(notice.Control(AlarmNoticeDialog::kMissed));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(), QStringLiteral("見逃したアラーム\n2001/11/28 8:30 first\n2001/11/28 9:00 second"));
    EXPECT_EQ(qobject_cast<QLabel*>(notice.Control(AlarmNoticeDialog::kText))->text(), QStringLiteral("third"));
    const QRect text = notice.Control(AlarmNoticeDialog::kText)->geometry();
    EXPECT_GE(list->geometry().top(), text.bottom());
    // The label must hold three text lines: its heading and the two missed alarms.
    EXPECT_GE(list->height(), 3 * list->fontMetrics().height());
    const QRect inside(QPoint(0, 0), notice.size());
    for (const int id : {AlarmNoticeDialog::kOk, AlarmNoticeDialog::kSnoozeFive, AlarmNoticeDialog::kSnoozeSet}) {
        const QRect button = notice.Control(id)->geometry();
        EXPECT_GT(button.top(), list->geometry().bottom());
        EXPECT_TRUE(inside.contains(button));
    }
    // The missed list makes the dialog taller than one built with no missed alarms.
    EXPECT_GT(notice.height(), plain.height());
}

TEST_F(AlarmNoticeDialogTest, EachButtonClosesWithItsIdAndPutsTheVolumeBack)
{
    for (const int id : {AlarmNoticeDialog::kOk, AlarmNoticeDialog::kSnoozeFive, AlarmNoticeDialog::kSnoozeSet}) {
        FakeSound buttonSound;
        AlarmNoticeDialog notice(settings, buttonSound, meet, nullptr);
        notice.show();
        // One tick starts the sound once before the button is clicked.
        notice.Tick();
        ASSERT_EQ(buttonSound.starts.size(), 1u);
        qobject_cast<QPushButton*>(notice.Control(id))->click();
        EXPECT_EQ(notice.result(), id);
        EXPECT_FALSE(notice.isVisible());
        // After any button, the fake's volume reads 40000 whatever the ticks did.
        EXPECT_EQ(buttonSound.volume, 40000);
    }
    AlarmNoticeDialog notice(settings, sound, meet, nullptr);
    notice.show();
    notice.close();
    // Closing through the window's own box gives kClosedBox, not a button id.
    EXPECT_EQ(notice.result(), AlarmNoticeDialog::kClosedBox);
}

TEST_F(AlarmNoticeDialogTest, ClosesItselfAsOkAfterTheSetTime)
{
    settings.AlarmDispTime = 30;
    AlarmNoticeDialog notice(settings, sound, meet, nullptr);
    notice.show();
    // With AlarmDispTime 30, 149 ticks leave the dialog open and the 150th closes it as OK.
    for (int tick = 1; tick < 150; ++tick) notice.Tick();
    EXPECT_TRUE(notice.isVisible());
    notice.Tick();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(notice.result(), AlarmNoticeDialog::kOk);
    // The sound was started three times over those ticks.
    EXPECT_EQ(sound.starts.size(), 3u);
    EXPECT_EQ(sound.volume, 40000);
}

}  // namespace
}  // namespace dz
