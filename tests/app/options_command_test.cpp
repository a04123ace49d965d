/*
 * Runs cmd::Options in a main window showing a month view, with AnswerNextDialog acting on the
 * sheet in place of the user. An accepted colour change reaches both settings and painted cells at
 * once. A cancelled sheet leaves settings equal to a copy taken beforehand, and no sheet opens
 * while a save is held.
 */
#include "answer_dialog.h"
#include "app/main_window.h"
#include "dialogs/options/color_page.h"
#include "dialogs/options/options_sheet.h"
#include "dialogs/options/style_page.h"
#include "held_save.h"
#include "program/command_ids.h"
#include "views/month/month_view_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace dz {
namespace {

// ｵﾌﾟｼｮﾝ in the main window over the month view.
class OptionsCommandTest : public MonthViewFixture {
protected:
    OptionsCommandTest()
    {
        // The month view gets a callback that always returns true; the cursor is put on 1 November
        // 2001 and the view redrawn so that CellColor reads painted cells.
        window.SetView(kMonthView, std::make_unique<MonthView>(program, window, [](bool, bool) { return true; }));
        window.show();
        PutCursorOn(2001, 11, 1);
        window.RedrawView();
    }

    MainWindow window{program};
};

TEST_F(OptionsCommandTest, AnAcceptedSheetShowsItsColoursAtOnce)
{
    const ColorRef before = CellColor(November(14));
    AnswerNextDialog<OptionsSheet>([](OptionsSheet& sheet) {
        sheet.Tabs()->setCurrentIndex(7);
        auto& page = dynamic_cast<ColorPage&>(sheet.Page(7));
        const ColorPage::Group& back = ColorPage::kGroups[0];
        // The back group's default button is clicked before its fields are typed into.
        page.Button(back.isDefault)->click();
        static_cast<QLineEdit*>(page.Item(back.red))->setText("32");
        static_cast<QLineEdit*>(page.Item(back.green))->setText("64");
        static_cast<QLineEdit*>(page.Item(back.blue))->setText("96");
        sheet.accept();
    });
    window.OnCommand(cmd::Options);
    // Red 32, green 64 and blue 96 pack as 0x00BBGGRR: 96 is 0x60, 64 is 0x40 and 32 is 0x20,
    // which gives 0x604020.
    EXPECT_EQ(program.settings.BackColor, 0x604020);
    EXPECT_NE(CellColor(November(14)), before);
    EXPECT_EQ(CellColor(November(14)), 0x604020u);  // as the setting, 0x00BBGGRR
}

TEST_F(OptionsCommandTest, ACancelledSheetChangesNothing)
{
    // A full copy of settings, so the 24-hour choice made on the style page must be dropped by
    // reject.
    const Settings before = program.settings;
    AnswerNextDialog<OptionsSheet>([](OptionsSheet& sheet) {
        auto& style = dynamic_cast<StylePage&>(sheet.Page(0));
        style.Button(StylePage::kTwentyFourHour)->click();
        sheet.reject();
    });
    window.OnCommand(cmd::Options);
    EXPECT_EQ(program.settings, before);
}

TEST_F(OptionsCommandTest, NoSheetWhileASaveRuns)
{
    HeldSave save(program, 1);
    // The count is taken while the save is still held, and the save is released before the check.
    const int opened = DialogsOpenedBy([this] { window.OnCommand(cmd::Options); });
    save.Release(&window);
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace dz
