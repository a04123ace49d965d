#include "views/todo_box.h"

#include "calendar/day_count.h"
#include "views/program.h"

#include <algorithm>

namespace dz {

namespace {

// A line of the box: "!" before an overdue item, "*" before one due today,
// a blank before the others.
QString ToDoBoxLine(PackedDate due, PackedDate today, const QString& text)
{
    const QChar mark = due < today ? u'!' : due == today ? u'*' : u' ';
    return QString(mark) + u' ' + text;
}

}  // namespace

void DrawToDoBox(Program& program, Surface& surface, const QRect& box)
{
    surface.DrawRectangle(box);
    RefreshToDoList(program, false);
    const ToDoList& list = program.toDoView.list;
    // A height of at least 1 keeps the division by sh below valid.
    const int sh = std::max(program.kit.SmallHeight(), 1);
    const PackedDate today = TodayDate(program.seams.clock);
    const int lines = std::min({box.height() / sh, kMaxListRows, list.ToDoCount});
    for (int i = 0; i < lines; ++i) {
        const ToDoEntry& entry = list.entries[static_cast<std::size_t>(i)];
        const std::u16string_view text = entry.item.Text();
        const int top = box.top() + i * sh + 1;
        surface.DrawTextIn(
            CornerBox(box.left() + 1, top, box.right() + 1, top + sh),
            ToDoBoxLine(entry.due, today, QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()))));
    }
}

}  // namespace dz
