/*
 * Checks that the main window's menu items and toolbar buttons are enabled, checked and pressed as
 * the command state table decides. Each of the six view modes gets a SelectingView that reads the
 * fixture's `selected` by reference. A test changes the selection by assigning to it, then makes
 * the window refresh through a key, tap or command. Mismatches walks every table row, evaluates
 * its predicate on a hand-built context and reports each menu item or button whose state differs.
 * The other tests check single cases: no schedule, the month view, a held background save, secret
 * mode, the clipboard and the minimized menu.
 */
#include "held_save.h"
#include "program/command_ids.h"
#include "program/command_state_table.h"
#include "shell_fixture.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dz {
namespace {

// A view whose selected row holds the item of that serial (0: an empty row).
class SelectingView final : public View {
public:
    // The fixture declares `selected` before `window`, so these views are destroyed before the
    // integer they read.
    explicit SelectingView(const std::uint32_t& serial) : serial_(serial) {}
    void OnShow() override {}
    void OnHide() override {}
    void OnResize() override {}
    void OnDayChanged() override {}
    bool TakeFocus() override { return false; }
    RecordKey SelectionKey() const override { return {0, 0, 0, serial_}; }
    void Paint() override {}
    void OnCharacter(char16_t) override {}
    void OnKeyDown(int, KeyModifiers) override {}
    void OnTap(int, int) override {}
    void OnDoubleTap(int, int) override {}
    void OnCommand(ViewCommand) override {}

private:
    const std::uint32_t& serial_;
};

class CommandStatesTest : public ShellFixture {
protected:
    CommandStatesTest()
    {
        window = MakeWindow();
        // One view for each of the six modes, all reading the same selection.
        for (int mode = 0; mode < 6; ++mode) window->SetView(mode, std::make_unique<SelectingView>(selected));
    }

    QAction* MenuItem(int subMenu, int id) const
    {
        // Sub-menus are found by their position in the menu bar; separators carry no id and are
        // skipped.
        for (QAction* action : window->CommandBarMenu()->actions()[subMenu]->menu()->actions())
            if (!action->isSeparator() && action->data().toInt() == id) return action;
        return nullptr;
    }

    QAction* Button(int id) const
    {
        for (QAction* action : window->CommandBar()->actions())
            if (action->data().toInt() == id) return action;
        return nullptr;
    }

    // The commands the window offers now, as "id:menu/button" for each row
    // of the table whose state differs from the table's verdict.
    std::string Mismatches(const CommandContext& context) const
    {
        std::string found;
        for (const CommandStateRow& row : CommandStateTable()) {
            const bool usable = row.usable(context);
            // The bits of the flags under kSubMenuMask give the sub-menu index.
            const QAction* item = MenuItem(static_cast<int>(row.flags & kSubMenuMask), row.id);
            if (item == nullptr || item->isEnabled() != usable) found += std::to_string(row.id) + ":menu ";
            // Only rows flagged with kToolbarButton are expected on the toolbar as well.
            if ((row.flags & kToolbarButton) == 0) continue;
            const QAction* button = Button(row.id);
            if (button == nullptr || button->isEnabled() != usable) found += std::to_string(row.id) + ":button ";
        }
        return found;
    }

    // The view buttons shown pressed, by command id.
    std::string PressedViews() const
    {
        std::string pressed;
        // Button is dereferenced unchecked: each view command is expected to have a toolbar
        // button.
        for (const int id : kViewCommands)
            if (Button(id)->isChecked()) pressed += std::to_string(id) + " ";
        return pressed;
    }

    void OpenSchedule()
    {
        fileDialogs.answers.push_back(PathOf("plan.adb"));
        // New with a path from the file dialog creates and opens a schedule.
        window->OnCommand(cmd::New);
        ASSERT_TRUE(program.store.IsOpen());
    }

    std::uint32_t selected = 0;
    std::unique_ptr<MainWindow> window;
};

constexpr int kViewCommandOrder[] = {cmd::ThreeMonthView, cmd::MonthView, cmd::WeekView,
                                     cmd::ScheduleView,   cmd::ToDoView,  cmd::Input};

TEST_F(CommandStatesTest, EveryViewWithAndWithoutAScheduleAndASelectionOffersWhatTheTableSays)
{
    struct Walk {
        bool open;
        std::uint32_t selection;
    };
    for (const Walk walk : {Walk{false, 0}, Walk{true, 0}, Walk{true, 7}}) {
        // The store is opened once and stays open for the walk with a selection that follows.
        if (walk.open && !program.store.IsOpen()) OpenSchedule();
        selected = walk.selection;
        for (const int command : kViewCommandOrder) {
            window->OnCommand(command);
            CommandContext context;
            context.storeOpen = walk.open;
            context.viewMode = program.shell.ViewMode;
            // The month view and the input screen select nothing, so their context carries serial
            // 0 whatever is selected.
            const bool selects = context.viewMode != kMonthView && context.viewMode != kInputScreen;
            context.selectedSerial = walk.open && selects ? walk.selection : 0;
            EXPECT_EQ(Mismatches(context), "")
                << "view " << context.viewMode << " open " << walk.open << " selection " << walk.selection;
            // With a schedule open, only the current mode's button is pressed; without one, none
            // is.
            const std::string pressed = walk.open ? std::to_string(kViewCommands[program.shell.ViewMode]) + " " : "";
            EXPECT_EQ(PressedViews(), pressed) << "view " << context.viewMode;
        }
    }
}

TEST_F(CommandStatesTest, WithoutAScheduleOnlyNewAndOpenAreOffered)
{
    for (const CommandStateRow& row : CommandStateTable()) {
        const bool offered = row.id == cmd::New || row.id == cmd::Open;
        // Dereferenced directly: each row is expected to have a menu item.
        EXPECT_EQ(MenuItem(static_cast<int>(row.flags & kSubMenuMask), row.id)->isEnabled(), offered) << row.id;
    }
    EXPECT_EQ(PressedViews(), "");
}

TEST_F(CommandStatesTest, TheMonthViewGraysTheItemCommandsAndPressesItsOwnButton)
{
    OpenSchedule();
    // A new schedule opens in the month view.
    ASSERT_EQ(program.shell.ViewMode, kMonthView);
    EXPECT_FALSE(MenuItem(1, cmd::DeleteItem)->isEnabled());
    EXPECT_FALSE(MenuItem(1, cmd::Cut)->isEnabled());
    EXPECT_FALSE(MenuItem(1, cmd::Copy)->isEnabled());
    // Its own view button is pressed and disabled, so it cannot be chosen again.
    EXPECT_FALSE(Button(cmd::MonthView)->isEnabled());
    EXPECT_TRUE(Button(cmd::MonthView)->isChecked());
    EXPECT_TRUE(MenuItem(3, cmd::Find)->isEnabled());
    EXPECT_TRUE(MenuItem(3, cmd::JumpToDate)->isEnabled());
}

TEST_F(CommandStatesTest, ASelectionChangeRefreshesOnlyTheCommandsThatFollowIt)
{
    OpenSchedule();
    window->OnCommand(cmd::ScheduleView);
    selected = 7;
    window->OnKeyDown(vk::Down, {});
    EXPECT_TRUE(MenuItem(1, cmd::DeleteItem)->isEnabled());
    EXPECT_TRUE(Button(cmd::DeleteItem)->isEnabled());

    // A row that is empty: delete and cut go gray at once.
    MenuItem(0, cmd::Close)->setEnabled(false);  // a row the selection does not touch
    selected = 0;
    // The tap selects the empty row; Close, grayed by hand, stays gray, which shows that only the
    // rows that follow the selection were refreshed.
    window->OnTap(20, 80);
    EXPECT_FALSE(MenuItem(1, cmd::DeleteItem)->isEnabled());
    EXPECT_FALSE(Button(cmd::DeleteItem)->isEnabled());
    EXPECT_FALSE(MenuItem(1, cmd::Cut)->isEnabled());
    EXPECT_FALSE(MenuItem(0, cmd::Close)->isEnabled());
}

TEST_F(CommandStatesTest, TheItemABackgroundSaveRewritesCannotBeDeletedOrCut)
{
    OpenSchedule();
    window->OnCommand(cmd::ScheduleView);
    selected = 7;
    // While the save holds item 7, the selected item cannot be deleted or cut.
    HeldSave save(program, 7);
    window->OnKeyDown(vk::Down, {});
    EXPECT_FALSE(MenuItem(1, cmd::DeleteItem)->isEnabled());
    EXPECT_FALSE(MenuItem(1, cmd::Cut)->isEnabled());
    // Releasing with the window refreshes its commands.
    save.Release(window.get());
    EXPECT_TRUE(MenuItem(1, cmd::DeleteItem)->isEnabled());
    EXPECT_TRUE(MenuItem(1, cmd::Cut)->isEnabled());
}

TEST_F(CommandStatesTest, SecretModeIsShownByItsButtonAndACheckMark)
{
    OpenSchedule();
    window->OnCommand(cmd::Secret);
    EXPECT_TRUE(Button(cmd::Secret)->isChecked());
    EXPECT_TRUE(MenuItem(2, cmd::Secret)->isChecked());
    window->OnCommand(cmd::Secret);
    EXPECT_FALSE(Button(cmd::Secret)->isChecked());
    EXPECT_FALSE(MenuItem(2, cmd::Secret)->isChecked());
}

TEST_F(CommandStatesTest, PasteIsOfferedOnceTheClipboardHoldsText)
{
    OpenSchedule();
    window->OnCommand(cmd::ScheduleView);
    EXPECT_FALSE(MenuItem(1, cmd::Paste)->isEnabled());
    clipboard.SetText(u"表題:lunch");
    // The command is repeated only to make the window refresh; paste follows the clipboard at that
    // refresh.
    window->OnCommand(cmd::ScheduleView);
    EXPECT_TRUE(MenuItem(1, cmd::Paste)->isEnabled());
}

TEST_F(CommandStatesTest, WhileTheMenuIsMinimizedNothingIsRefreshedAndItsReturnRefreshesAll)
{
    window->OnCommand(cmd::FullScreen);
    ASSERT_TRUE(window->MenuMinimized());
    // Opening while the menu is minimized leaves Close gray and no view pressed: nothing was
    // refreshed.
    OpenSchedule();
    EXPECT_FALSE(MenuItem(0, cmd::Close)->isEnabled());
    EXPECT_EQ(PressedViews(), "");

    window->OnCommand(cmd::FullScreen);
    ASSERT_FALSE(window->MenuMinimized());
    // Restoring the menu refreshes everything at once.
    EXPECT_TRUE(MenuItem(0, cmd::Close)->isEnabled());
    EXPECT_EQ(PressedViews(), std::to_string(cmd::MonthView) + " ");
}

}  // namespace
}  // namespace dz
