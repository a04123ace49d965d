#include "views/month/month_cell_items.h"

#include "calendar/text_convert.h"
#include "views/program.h"

#include <string_view>

namespace dz {

namespace {

constexpr PackedTime kNoon = MakePackedTime(12, 0);

QString MarkOf(const ItemRecord& item)
{
    if (item.HasTime == 0) return QStringLiteral("x");
    return item.StartTime >= kNoon ? QStringLiteral("+") : QStringLiteral(" ");
}

// The next record of the day that the month view would list, read into the
// current item; false once the day's records are used up.
bool ReadNextListed(Program& program, PackedDate date)
{
    while (program.store.ReadNext() && program.item.KeyDate == date) {
        if (ListedInMonth(program, program.item)) return true;
    }
    return false;
}

}  // namespace

bool ListedInMonth(const Program& program, const ItemRecord& item)
{
    if (program.runner.IsBusyWith(item.Serial)) return false;
    if (item.Secret != program.shell.SecretMode) return false;
    return item.ShowInMonth != 0;
}

MonthCellItems ReadMonthCellItems(Program& program, PackedDate date, int lineCount)
{
    ItemRecord& item = program.item;
    item.KeyDate = date;
    item.HasTime = 0;
    item.StartTime = 0;
    item.Serial = 0;
    MonthCellItems cell;
    if (lineCount <= 0) return cell;
    program.store.SeekKey();
    while (static_cast<int>(cell.lines.size()) < lineCount && ReadNextListed(program, date)) {
        // Looking ahead reads over the current item: take what the line needs first.
        const QString title =
            QString::fromStdU16String(ToWide(program.seams.codePage, std::string_view(item.Title, sizeof item.Title)));
        const QString mark = MarkOf(item);
        const int icon = item.ItemIcon;
        cell.color = item.ItemColor;
        const bool lastLine = static_cast<int>(cell.lines.size()) == lineCount - 1;
        const bool moreFollow = lastLine && ReadNextListed(program, date);
        cell.lines.push_back({(moreFollow ? QStringLiteral("...") : mark) + title, icon});
    }
    return cell;
}

}  // namespace dz
