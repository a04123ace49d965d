/*
 * Holds the table that decides, command by command, whether each menu item and toolbar button is
 * usable. Each row packs the sub-menu index into its low two bits together with the toolbar and
 * selection flags, names the command, and points to a predicate over CommandContext. The
 * predicates are small free functions built from a few tests: whether a schedule is open, which
 * view is current, and what is selected. RefreshCommands walks the rows in order.
 */
#include "program/command_state_table.h"

#include "program/shell_state.h"

namespace dz {

namespace {

constexpr std::uint32_t kFileMenu = 0;
constexpr std::uint32_t kEditMenu = 1;
constexpr std::uint32_t kViewMenu = 2;
constexpr std::uint32_t kMoveMenu = 3;

bool Open(const CommandContext& c) { return c.storeOpen; }

bool InView(const CommandContext& c, int view) { return c.viewMode == view; }

bool OnInputScreen(const CommandContext& c) { return InView(c, kInputScreen); }

bool InCalendarView(const CommandContext& c) { return c.viewMode < kInputScreen; }

// The month view selects days and the input screen an item being edited:
// neither has a selected row.
bool HasSelectedItem(const CommandContext& c)
{
    return c.selectedSerial != 0 && !InView(c, kMonthView) && !OnInputScreen(c);
}

bool CanDeleteSelected(const CommandContext& c)
{
    // An item that a background save is rewriting cannot be deleted: with selectedSerial 12 and
    // busySerial 12 the result is false.
    return Open(c) && HasSelectedItem(c) && c.selectedSerial != c.busySerial;
}

bool NotOnInputScreen(const CommandContext& c) { return !OnInputScreen(c); }

bool OpenOffInputScreen(const CommandContext& c) { return Open(c) && !OnInputScreen(c); }

bool MemoOnInputScreen(const CommandContext& c) { return Open(c) && OnInputScreen(c) && c.memoMode; }

bool OpenInCalendarView(const CommandContext& c) { return Open(c) && InCalendarView(c); }

bool CanAlternate(const CommandContext& c)
{
    return Open(c) && (InView(c, kToDoView) ? HasSelectedItem(c) : !OnInputScreen(c));
}

bool CanMemo(const CommandContext& c) { return Open(c) && (!InView(c, kToDoView) || HasSelectedItem(c)); }

bool CanCut(const CommandContext& c) { return !InView(c, kToDoView) && CanDeleteSelected(c); }

bool CanCopy(const CommandContext& c) { return Open(c) && !InView(c, kMonthView) && !InView(c, kToDoView); }

bool CanPaste(const CommandContext& c) { return Open(c) && c.copyBufferSet && !InView(c, kToDoView); }

template <int View>
bool OpenOutsideView(const CommandContext& c)
{
    return Open(c) && !InView(c, View);
}

// The list fills all kCommandStateRows entries, so adding a row means raising that count in the
// header.
constexpr std::array<CommandStateRow, kCommandStateRows> kTable{{
    {kFileMenu, cmd::New, NotOnInputScreen},
    {kFileMenu, cmd::Open, NotOnInputScreen},
    {kFileMenu, cmd::CopyFile, OpenOffInputScreen},
    {kFileMenu, cmd::Close, Open},
    {kFileMenu, cmd::Import, OpenOffInputScreen},
    {kFileMenu, cmd::Export, OpenOffInputScreen},
    {kFileMenu, cmd::DeleteRange, OpenOffInputScreen},
    {kFileMenu, cmd::CalendarImport, OpenOffInputScreen},
    {kFileMenu, cmd::Sync, Open},
    // The export reads through the current item, which the input screen
    // is editing.
    {kFileMenu, cmd::OutlookExport, OpenOffInputScreen},
    {kFileMenu, cmd::InsertText, MemoOnInputScreen},
    {kFileMenu, cmd::SaveText, MemoOnInputScreen},
    {kEditMenu, cmd::ToDoInput, OpenInCalendarView},
    {kEditMenu | kSelectionDependent, cmd::Alternate, CanAlternate},
    {kEditMenu | kSelectionDependent, cmd::Memo, CanMemo},
    {kEditMenu | kToolbarButton | kSelectionDependent, cmd::DeleteItem, CanDeleteSelected},
    {kEditMenu, cmd::Undo, Open},
    {kEditMenu | kSelectionDependent, cmd::Cut, CanCut},
    {kEditMenu | kSelectionDependent, cmd::Copy, CanCopy},
    {kEditMenu | kSelectionDependent, cmd::Paste, CanPaste},
    {kViewMenu | kToolbarButton, cmd::Input, OpenOffInputScreen},
    {kViewMenu | kToolbarButton, cmd::ScheduleView, OpenOutsideView<kScheduleView>},
    {kViewMenu | kToolbarButton, cmd::WeekView, OpenOutsideView<kWeekView>},
    {kViewMenu | kToolbarButton, cmd::MonthView, OpenOutsideView<kMonthView>},
    {kViewMenu | kToolbarButton, cmd::ThreeMonthView, OpenOutsideView<kThreeMonthView>},
    {kViewMenu | kToolbarButton, cmd::ToDoView, OpenOutsideView<kToDoView>},
    {kViewMenu | kToolbarButton, cmd::Secret, Open},
    {kMoveMenu, cmd::JumpToDate, OpenInCalendarView},
    {kMoveMenu, cmd::Find, OpenInCalendarView},
}};

}  // namespace

// Returns a reference to the static table, so callers never copy it.
const std::array<CommandStateRow, kCommandStateRows>& CommandStateTable() { return kTable; }

}  // namespace dz
