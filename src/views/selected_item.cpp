/*
 * Copies, pastes and deletes the item of a view's selected row. Each brings the item into
 * program.item, either keyed by the row through RowSelectionKey or read from the clipboard, and
 * then acts on that current item: a paste stores it through storeItem, a delete removes it through
 * deleteItem and clears the row's serial. Both end by asking the shell to redraw.
 */
#include "views/selected_item.h"

#include "views/clipboard_item.h"
#include "views/copy_item.h"
#include "views/program.h"
#include "views/selection_key.h"

#include <algorithm>

namespace dz {

namespace {

constexpr PackedTime kLatestEnd = MakePackedTime(31, 0);

// Reads the item of the selected row into the current item; false when the
// row shows none or its record is gone.
bool ReadSelectedItem(const SelectedItem& selected)
{
    // Serial 0 marks a row that shows no item.
    if (selected.row.serial == 0) return false;
    SetKey(selected.program.item, RowSelectionKey(selected.program, selected.row));
    return selected.program.store.ReadExact();
}

bool RepeatsOrSpansDays(const ItemRecord& item) { return item.RepeatRule.length != 0 || item.ConsecutiveDays != 1; }

}  // namespace

bool CopySelectedItem(const SelectedItem& selected)
{
    SetKey(selected.program.item, RowSelectionKey(selected.program, selected.row));
    return CopyKeyedItem(selected.program);
}

void PasteOnCursorDay(const SelectedItem& selected, bool atRowTime)
{
    Program& program = selected.program;
    if (!ReadPastedItem(program)) return;
    ItemRecord& item = program.item;
    // The length is taken before the start moves: 10:00 to 11:30 pasted on a 14:00 row ends at
    // 15:30, and an end past 31:00 becomes 31:00.
    const PackedTime duration = SubtractTimes(item.EndTime, item.StartTime);
    if (atRowTime) item.StartTime = static_cast<std::uint16_t>(selected.row.time);
    item.EndTime = static_cast<std::uint16_t>(std::clamp(AddTimes(item.StartTime, duration), 0, kLatestEnd));
    selected.storeItem(true, true);
    selected.shell.RedrawView();
}

bool DeleteSelectedItem(const SelectedItem& selected, const DeleteQuestions& questions, bool confirm, bool toClipboard)
{
    Program& program = selected.program;
    Ui& ui = program.seams.ui;
    // A busy runner refuses the delete before any question is asked.
    if (program.runner.RefusedWhileBusy()) return false;
    // The delete command asks nothing about an empty row; a cut empties the
    // clipboard even then.
    if (!toClipboard && selected.row.serial == 0) return false;
    if (confirm && program.settings.DelConfirm != 0 &&
        ui.MessageBox(questions.confirm, questions.confirmCaption, MessageButtons::OkCancel, MessageIcon::Question) !=
            MessageAnswer::Ok)
        return false;
    // A cut reads the item through the clipboard copy, a plain delete through the store.
    const bool read = toClipboard ? CopySelectedItem(selected) : ReadSelectedItem(selected);
    if (!read) return false;
    ItemRecord& item = program.item;
    Occurrences occurrences = Occurrences::All;
    // Only repeating items or items not lasting exactly one day get the second question; No
    // deletes this record alone.
    if (program.settings.MultiConfirm != 0 && RepeatsOrSpansDays(item)) {
        const MessageAnswer answer =
            ui.MessageBox(questions.all, questions.allCaption, MessageButtons::YesNoCancel, MessageIcon::Question);
        if (answer == MessageAnswer::Cancel) return false;
        if (answer == MessageAnswer::No) occurrences = Occurrences::ThisRecord;
    }
    // Deleting every occurrence moves the key date to the item's own date first.
    if (occurrences == Occurrences::All) item.KeyDate = item.ItemDate;
    selected.deleteItem(occurrences);
    // The row's serial is cleared so the row no longer points at the deleted item.
    selected.row.serial = 0;
    selected.shell.RedrawView();
    selected.shell.Invalidate();
    return true;
}

}  // namespace dz
