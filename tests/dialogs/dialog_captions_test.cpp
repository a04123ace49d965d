/*
 * Builds each dialog and options page at the desktop font and at a 26-pixel font. For every
 * captioned direct child, it checks that the control is wide enough for its caption without &
 * marks and for CaptionWidth, at least one text line tall, and inside its dialog. It also checks
 * that the repeat dialog's by-date box fits both captions it switches between. The options sheet
 * must take its owner's zoomed font, show every tab and page whole, and pass the same caption
 * check on each page.
 */
#include "calendar/calendar_grid.h"
#include "dialogs/common/caption_width.h"
#include "dialogs/exchange/import_dialog.h"
#include "dialogs/exchange/range_dialog.h"
#include "dialogs/find/find_dialog.h"
#include "dialogs/find/jump_dialog.h"
#include "dialogs/input/icon_dialog_window.h"
#include "dialogs/input/repeat_dialog_window.h"
#include "dialogs/input/time_dialog_window.h"
#include "dialogs/options/alarm_page.h"
#include "dialogs/options/color_page.h"
#include "dialogs/options/directory_page.h"
#include "dialogs/options/font_page.h"
#include "dialogs/options/item_defaults_page.h"
#include "dialogs/options/options_sheet.h"
#include "dialogs/options/other_page.h"
#include "dialogs/options/style_page.h"
#include "dialogs/options/todo_page.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_file_dialogs.h"
#include "fakes/fake_ui.h"
#include "qt/test_application.h"
#include "settings/settings.h"
#include "views/icon_bitmaps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dz {
namespace {

// The text of a caption as shown, without its "&" marks.
QString ShownText(const QWidget& control)
{
    QString text;
    // Only labels, group boxes and buttons give a caption. Any other control keeps an empty text
    // and skips the size checks below.
    if (const auto* label = qobject_cast<const QLabel*>(&control)) text = label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) text = group->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) text = button->text();
    // "&" marks a mnemonic and is not drawn, so it is removed before measuring.
    return text.remove(QLatin1Char('&'));
}

// Every captioned control of the dialog holds its whole caption, and every
// control lies inside the dialog.
void ExpectCaptionsFit(QWidget& dialog, const std::string& name)
{
    dialog.show();
    // Only direct children are visited, so controls nested deeper, such as inside a group box, are
    // not measured here.
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString text = ShownText(*control);
        const QRect place = control->geometry();
        // The placement check runs for every child, captioned or not.
        EXPECT_TRUE(dialog.rect().contains(place)) << name << ": " << text.toStdString() << " lies outside";
        if (text.isEmpty()) continue;
        const int textWidth = QFontMetrics(control->font()).horizontalAdvance(text);
        EXPECT_GE(place.width(), textWidth) << name << ": " << text.toStdString();
        // Besides the drawn text width, the control must be no narrower than CaptionWidth gives
        // for it.
        EXPECT_GE(place.width(), CaptionWidth(*control)) << name << ": " << text.toStdString();
        EXPECT_GE(place.height(), QFontMetrics(control->font()).height()) << name << ": " << text.toStdString();
    }
    dialog.hide();
}

RepeatRule YearlyByDate()
{
    RepeatRule working;
    working.kind = RepeatKind::Yearly;
    working.interval = 1;
    working.start = MakePackedDate(2001, 11, 28);
    working.end = MakePackedDate(2002, 11, 28);
    working.monthDay = MakePackedDate(1950, 11, 28);
    return working;
}

class DialogCaptionsTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        QFont font = desktopFont;
        // Parameter 0 keeps the desktop font; any other value becomes the application-wide pixel
        // size.
        if (GetParam() > 0) font.setPixelSize(GetParam());
        QApplication::setFont(font);
    }
    // The application font is global, so it is put back for the next test.
    void TearDown() override { QApplication::setFont(desktopFont); }

    QApplication& application = TestApplication();
    // Member initializers run before SetUp, so this captures the font before it is changed.
    const QFont desktopFont = QApplication::font();
    FakeUi ui;
    FakeClock clock;
    FakeFileDialogs fileDialogs;
    Settings settings;
    CalendarGrid grid;
    IconBitmaps icons;
};

// The desktop's own font, then the font of a large zoom.
TEST_P(DialogCaptionsTest, EveryCaptionFitsItsControl)
{
    // Each entry builds its dialog fresh, so the layout is computed under the font set for this
    // run.
    const std::vector<std::pair<std::string, std::function<std::unique_ptr<QWidget>()>>> dialogs = {
        {"find", [&] { return std::make_unique<FindDialog>(nullptr, settings, ui); }},
        {"jump", [&] { return std::make_unique<JumpDialog>(nullptr, grid, ShownRows::Five, clock, ui); }},
        {"import", [&] { return std::make_unique<ImportDialog>(nullptr); }},
        {"range",
         [&] {
             return std::make_unique<RangeDialog>(nullptr, ui, RangeDialogKind::Kinds, MakePackedDate(2001, 1, 1));
         }},
        {"reminders",
         [&] {
             return std::make_unique<RangeDialog>(nullptr, ui, RangeDialogKind::Reminders, MakePackedDate(2001, 1, 1));
         }},
        {"icon", [&] { return std::make_unique<IconDialog>(nullptr, icons); }},
        {"time", [&] { return std::make_unique<TimeDialog>(nullptr, u"12:00pm", u"1:00pm", TimeStyle{}); }},
        {"repeat", [&] { return std::make_unique<RepeatDialog>(nullptr, ui, YearlyByDate()); }},
        {"style page", [] { return std::make_unique<StylePage>(); }},
        {"font page", [] { return std::make_unique<FontPage>(); }},
        {"alarm page", [&] { return std::make_unique<AlarmPage>(settings, fileDialogs, nullptr); }},
        {"item page", [] { return std::make_unique<ItemDefaultsPage>(u"ﾒｲﾝ", ItemDefaultsPage::kNormal); }},
        {"todo page", [] { return std::make_unique<ToDoPage>(); }},
        {"directory page", [] { return std::make_unique<DirectoryPage>(); }},
        {"color page", [] { return std::make_unique<ColorPage>(); }},
        {"other page", [] { return std::make_unique<OtherPage>(); }},
    };
    for (const auto& [name, make] : dialogs) {
        const std::unique_ptr<QWidget> dialog = make();
        ExpectCaptionsFit(*dialog, name);
    }
}

// The by-date box of a yearly rule names its date: "日付ごと(D)" whole,
// also when the dialog opened on a monthly rule's shorter caption.
TEST_P(DialogCaptionsTest, TheRepeatDialogsByDateBoxHoldsBothItsCaptions)
{
    RepeatRule monthly = YearlyByDate();
    monthly.kind = RepeatKind::Monthly;
    RepeatDialog dialog(nullptr, ui, monthly);
    dialog.show();
    QAbstractButton* box = dialog.Button(repeat_id::ByDate);
    // A monthly rule opens with the shorter caption, and the box must already be as wide as its
    // size hint.
    EXPECT_EQ(box->text(), QString::fromUtf8("毎月日(&B)"));
    EXPECT_GE(box->width(), box->sizeHint().width());
    // Switching to yearly changes the caption in place, so the box must grow to fit the longer
    // one.
    dialog.Button(repeat_id::Yearly)->click();
    EXPECT_EQ(box->text(), QString::fromUtf8("日付ごと(&D)"));
    EXPECT_GE(box->width(), box->sizeHint().width());
}

// The sheet takes the zoomed text of the window it opens over: every tab
// names its page whole, every page holds its captions and stands whole in
// the tabs.
TEST_P(DialogCaptionsTest, TheOptionsSheetGrowsWithTheZoomOfItsWindow)
{
    QWidget owner;
    QFont zoomed = QApplication::font();
    // Doubles the actual pixel size. QFontInfo is used because the font may have been set in
    // points, which leaves pixelSize unset.
    zoomed.setPixelSize(2 * QFontInfo(zoomed).pixelSize());
    owner.setFont(zoomed);
    OptionsSheet sheet(&owner, settings, fileDialogs, ui, nullptr);
    sheet.show();
    // The sheet takes the owner's font rather than the application font.
    EXPECT_EQ(sheet.font(), zoomed);
    QTabWidget* tabs = sheet.Tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        const std::string name = tabs->tabText(i).toStdString();
        // Making the tab current shows its page, so its geometry and visible region are real.
        tabs->setCurrentIndex(i);
        QWidget* page = tabs->widget(i);
        EXPECT_EQ(page->font(), zoomed) << name;
        EXPECT_GE(tabs->tabBar()->tabRect(i).width(), QFontMetrics(zoomed).horizontalAdvance(tabs->tabText(i))) << name;
        EXPECT_TRUE(sheet.rect().contains(tabs->tabBar()->mapTo(&sheet, tabs->tabBar()->tabRect(i).topLeft()))) << name;
        const QRect shownPart = page->visibleRegion().boundingRect();
        // The visible region equals the page's rect only when no part of the page is clipped.
        EXPECT_EQ(shownPart, page->rect()) << name;
        ExpectCaptionsFit(*page, name);
    }
}

// 0 runs at the desktop font, and 26 at a 26-pixel font standing for a large zoom.
INSTANTIATE_TEST_SUITE_P(AtTheDesktopFontAndALargeOne, DialogCaptionsTest, testing::Values(0, 26));

}  // namespace
}  // namespace dz
