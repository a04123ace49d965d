#include "views/todo/todo_texts.h"

namespace dz {

QString DueDateText(PackedDate date, int dateFormat)
{
    if (dateFormat != 0) return QString::asprintf("%d月 %d %d", MonthOf(date), DayOf(date), YearOf(date));
    return QString::asprintf("%d/%d/%d", YearOf(date), MonthOf(date), DayOf(date));
}

QString ToDoTimeText(PackedTime time, int timeFormat)
{
    // A packed time is hour * 64 + minute; e.g. 837 gives hour 13, minute 5.
    const int hour = time / 64;
    const int minute = time % 64;
    if (timeFormat != 0) return QString::asprintf("%2d:%2.2d", hour, minute);
    // In 12-hour text, hours up to 12 keep "a", hours from 25 drop 24 and take "m", the rest drop
    // 12 and take "p"; e.g. 25:30 shows " 1:30m".
    if (hour < 13) return QString::asprintf("%2d:%2.2da", hour, minute);
    if (hour >= 25) return QString::asprintf("%2d:%2.2dm", hour - 24, minute);
    return QString::asprintf("%2d:%2.2dp", hour - 12, minute);
}

}  // namespace dz
