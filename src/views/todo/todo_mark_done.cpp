#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/text_convert.h"
#include "views/program.h"
#include "views/todo/todo_view_handlers.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace dz {

namespace {

// The most bytes the date of the note takes.
constexpr int kNoteDateBytes = 16;

// "(Done 2001/11/28)" after the title, as much of it as the title's bytes
// still hold: the title itself is never cut.
void AppendDoneNote(ItemRecord& item, const Program& program)
{
    char date[kNoteDateBytes + 1] = {};
    ToMultiByte(program.seams.codePage, FormatDate(TodayDate(program.seams.clock)), date, sizeof date);
    std::string note = "(Done ";
    note += date;
    note += ')';
    const std::size_t length = strnlen(item.Title, sizeof item.Title);
    // The title's length is capped at kTitleSize, and only as many note bytes as still fit below
    // kTitleSize are kept, so a long title loses the note's tail.
    const std::size_t kept = std::min(note.size(), kTitleSize - std::min(length, kTitleSize));
    std::memcpy(item.Title + length, note.data(), kept);
    item.Title[length + kept] = '\0';
}

}  // namespace

void MarkSelectedDone(ToDoViewContext& context)
{
    Program& program = context.program;
    if (program.runner.RefusedWhileBusy()) return;
    const int row = std::clamp(program.listView.SelectedRow, 0, kMaxListRows - 1);
    VisibleRow& selected = program.listView.RowTable[static_cast<std::size_t>(row)];
    // A serial of 0 means the row holds no item; it is also set below once the item is done.
    if (selected.serial == 0) return;
    // With DelConfirm set the user must answer OK; any other answer leaves the item as it was.
    if (program.settings.DelConfirm != 0 &&
        program.seams.ui.MessageBox(u"削除しますか？", u"ToDo", MessageButtons::OkCancel, MessageIcon::Question) !=
            MessageAnswer::Ok)
        return;
    ItemRecord& item = program.item;
    SetKey(item, ToDoSelectionKey(program));
    // Nothing changes when the record cannot be read.
    if (!program.store.ReadExact()) return;
    const PackedDate due = program.toDoView.ToDoRowDate[static_cast<std::size_t>(row)];
    // The pre-change copy is dated at the row's due date, as are the record's own date and key
    // date.
    BeforeCopy before = BeforeCopyOf(item);
    before.ItemDate = due;
    item.ItemDate = due;
    item.KeyDate = due;
    item.ConsecutiveDays = 1;
    item.RepeatRule = ShortBlob{};
    item.AlarmEnabled = 0;
    item.ToDo = 0;
    AppendDoneNote(item, program);
    context.replaceItem(before);
    // Clearing the serial makes a second press before the redraw do nothing.
    selected.serial = 0;
    context.shell.RedrawView();
}

}  // namespace dz
