/*
 * Tests the icon picker and the time picker dialogs. The icon dialog has one button per icon at
 * ids from 1180, plus a remove button, and it reports the chosen index through Picked(). Its
 * button pictures are scaled from IconBitmaps in whole steps of the application font. The time
 * dialog's hour, minute and AM/PM buttons edit whichever of the start or end buttons is current,
 * and Pick() returns both strings.
 */
#include "dialogs/input/icon_dialog.h"
#include "dialogs/input/icon_dialog_window.h"
#include "dialogs/input/time_dialog_window.h"
#include "fakes/temp_folder.h"
#include "qt/test_application.h"
#include "views/icon_bitmaps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(IconDialog, AnIconButtonPicksItsIconAndTheRemoveButtonNone)
{
    TestApplication();
    IconBitmaps icons;
    IconDialog dialog(nullptr, icons);
    EXPECT_EQ(dialog.windowTitle(), "ICONの指定");
    // Icon buttons are numbered 1180 plus the icon index, and index 31 exists.
    ASSERT_NE(dialog.Button(1180 + 31), nullptr);
    EXPECT_EQ(dialog.Button(1180 + 9)->text(), "&W");
    dialog.Button(1180 + 4)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Clicking an icon button accepts the dialog, and Picked() returns the icon's index.
    EXPECT_EQ(dialog.Picked(), 4);
    dialog.Button(kRemoveIconButton)->click();
    // The remove button sets Picked() to -1.
    EXPECT_EQ(dialog.Picked(), -1);
    EXPECT_EQ(dialog.Button(kRemoveIconButton)->text(), "アイコン取り消し");
}

// Each button's picture is the pocket screen's 12 pixels in the desktop's
// own font and grows in whole steps with a larger one.
TEST(IconDialog, ThePicturesGrowWithTheFont)
{
    QApplication& application = TestApplication();
    TempFolder temp;
    // Writes one plain blue bitmap so that its pixels can be counted in the button picture.
    QDir().mkpath(QString::fromStdString(temp.PathOf("PAICON")));
    QImage blue(kIconSize, kIconSize, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 0xFF));
    ASSERT_TRUE(blue.save(QString::fromStdString(temp.PathOf("PAICON/ICON0.BMP")), "BMP"));
    IconBitmaps icons;
    icons.Load(QString::fromStdString(temp.PathOf("duzarodivaz")), QString());
    const QFont desktop = application.font();
    for (const int times : {1, 2, 3}) {
        QFont font = desktop;
        // Scales the desktop font to one, two and three times its pixel size. The blue area should
        // then cover 1, 4 and 9 times the icon's pixel count.
        font.setPixelSize(times * QFontInfo(desktop).pixelSize());
        application.setFont(font);
        IconDialog dialog(nullptr, icons);
        dialog.show();
        const QImage button = dialog.Button(kFirstIconButton)->grab().toImage();
        int bluePixels = 0;
        for (int y = 0; y < button.height(); ++y)
            for (int x = 0; x < button.width(); ++x) bluePixels += button.pixel(x, y) == qRgb(0, 0, 0xFF) ? 1 : 0;
        EXPECT_EQ(bluePixels, times * times * kIconSize * kIconSize) << times << " times the font";
    }
    // Puts the application font back, since the font change applies to every widget made
    // afterwards.
    application.setFont(desktop);
}

TEST(TimeDialog, TheClockFacesSetTheCurrentButton)
{
    TestApplication();
    // Both times start as "None", and the start button then shows 09:30 with radio 1225 checked.
    TimeDialog dialog(nullptr, u"None", u"None", TimeStyle::TwentyFourHour);
    EXPECT_EQ(dialog.windowTitle(), "時刻の設定");
    EXPECT_EQ(dialog.Button(kStartTimeButton)->text(), "09:30");
    EXPECT_TRUE(dialog.Button(1225)->isChecked());
    dialog.Button(1222)->click();  // 10 o'clock
    dialog.Button(1235)->click();  // 45 minutes
    EXPECT_EQ(dialog.Button(kStartTimeButton)->text(), "10:45");
    dialog.Button(1238)->click();  // PM
    // After PM is chosen, the hour button 1215 is captioned 15.
    EXPECT_EQ(dialog.Button(1215)->text(), "15");
    // Makes the end button current, so the next hour click edits the end time instead of the start
    // time.
    dialog.Button(kEndTimeButton)->click();
    dialog.Button(1215)->click();  // 3 o'clock, afternoon
    EXPECT_EQ(dialog.Button(kEndTimeButton)->text(), "15:00");
    // Pick() is read before the dialog is cancelled and returns both edited times.
    EXPECT_EQ(dialog.Pick().start, u"10:45");
    EXPECT_EQ(dialog.Pick().end, u"15:00");
    dialog.Button(2)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace dz
