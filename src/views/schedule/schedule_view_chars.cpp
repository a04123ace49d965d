#include "program/command_ids.h"
#include "program/program.h"
#include "views/clipboard_item.h"
#include "views/copy_item.h"
#include "views/schedule/schedule_view_handlers.h"
#include "views/selection_key.h"
#include "views/typed_new_item.h"

#include <algorithm>

namespace dz {

namespace {

constexpr PackedTime kLatestEnd = MakePackedTime(31, 0);

const VisibleRow& SelectedVisibleRow(const Program& program)
{
    const int row = std::clamp(program.listView.SelectedRow, 0, kMaxListRows - 1);
    return program.listView.RowTable[static_cast<std::size_t>(row)];
}

// Reads the item of the selected row into the current item; false when the
// row shows none or its record is gone.
bool ReadSelectedItem(Program& program)
{
    if (SelectedVisibleRow(program).serial == 0) return false;
    ListSelectionKey(program, program.item);
    return program.store.ReadExact();
}

// The clipboard is emptied, and gets the selected item's text when there is
// one. True when it got the text.
bool CopySelectedItem(Program& program)
{
    ListSelectionKey(program, program.item);
    return CopyKeyedItem(program);
}

// The clipboard's item goes onto the cursor day as a new item; in the
// ladder it starts at the selected row's time and keeps its length.
void PasteItem(ScheduleViewContext& context)
{
    Program& program = context.program;
    if (!ReadPastedItem(program)) return;
    ItemRecord& item = program.item;
    const PackedTime duration = SubtractTimes(item.EndTime, item.StartTime);
    if (program.settings.DisplayMode == 0) item.StartTime = static_cast<std::uint16_t>(SelectedVisibleRow(program).time);
    item.EndTime = static_cast<std::uint16_t>(std::clamp(AddTimes(item.StartTime, duration), 0, kLatestEnd));
    context.storeItem(true, true);
    context.shell.RedrawView();
}

bool RepeatsOrSpansDays(const ItemRecord& item)
{
    return item.RepeatRule.length != 0 || item.ConsecutiveDays != 1;
}

}  // namespace

bool DeleteSelectedItem(ScheduleViewContext& context, bool confirm, bool toClipboard)
{
    Program& program = context.program;
    Ui& ui = program.seams.ui;
    if (program.runner.RefusedWhileBusy()) return false;
    // The delete command asks nothing about an empty row; a cut empties the
    // clipboard even then.
    if (!toClipboard && SelectedVisibleRow(program).serial == 0) return false;
    if (confirm && program.settings.DelConfirm != 0 &&
        ui.MessageBox(u"選択項目を削除しますか?", u"削除", MessageButtons::OkCancel, MessageIcon::Question) !=
            MessageAnswer::Ok)
        return false;
    const bool read = toClipboard ? CopySelectedItem(program) : ReadSelectedItem(program);
    if (!read) return false;
    ItemRecord& item = program.item;
    Occurrences occurrences = Occurrences::All;
    if (program.settings.MultiConfirm != 0 && RepeatsOrSpansDays(item)) {
        const MessageAnswer answer =
            ui.MessageBox(u"全て削除しても良いですか?", u"繰り返し消去", MessageButtons::YesNoCancel,
                          MessageIcon::Question);
        if (answer == MessageAnswer::Cancel) return false;
        if (answer == MessageAnswer::No) occurrences = Occurrences::ThisRecord;
    }
    if (occurrences == Occurrences::All) item.KeyDate = item.ItemDate;
    context.deleteItem(occurrences);
    const int row = std::clamp(program.listView.SelectedRow, 0, kMaxListRows - 1);
    program.listView.RowTable[static_cast<std::size_t>(row)].serial = 0;
    context.shell.RedrawView();
    context.shell.Invalidate();
    return true;
}

void ScheduleChar(ScheduleViewContext& context, char16_t character)
{
    Program& program = context.program;
    switch (character) {
    case ch::CtrlC:
        if (!program.runner.RefusedWhileBusy()) CopySelectedItem(program);
        return;
    case ch::CtrlV: PasteItem(context); return;
    case ch::CtrlX: DeleteSelectedItem(context, true, true); return;
    case ch::CtrlZ:
        if (program.runner.RefusedWhileBusy()) return;
        program.store.SwapWithPrevious();
        context.shell.RedrawView();
        return;
    case ch::Return: context.shell.SendCommand(cmd::Input); return;
    case ch::Escape: context.shell.SendCommand(cmd::MonthView); return;
    default: break;
    }
    if (character >= u' ') StartTypedItem(program, context.shell, character);
}

}  // namespace dz
