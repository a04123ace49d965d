/*
 * Builds the list header from the cursor date and its weekday heading: a two-digit-year form when
 * dateFormat is non-zero, else year/month/day with the full year.
 */
#include "views/three_month/three_month_texts.h"

#include "views/schedule_texts.h"

namespace dz {

QString ThreeMonthDateTitle(PackedDate date, int dateFormat)
{
    const QString weekday = CalendarWeekdayHead(DayOfWeek(date));
    if (dateFormat != 0)
        return QString::asprintf("%2.2d年 %d月 %d日(", YearOf(date) % 100, MonthOf(date), DayOf(date)) + weekday + u')';
    return QString::asprintf("%d/%d/%d (", YearOf(date), MonthOf(date), DayOf(date)) + weekday + u')';
}

}  // namespace dz
