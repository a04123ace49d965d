/*
 * Formats the schedule view's texts (the header date, the day-of-year count, row and graph time
 * labels, and the small calendars' titles and weekday heads) from packed dates and times and the
 * DateFormat and 12-hour settings.
 */
#include "views/schedule_texts.h"

#include "views/month_view_texts.h"

#include <array>

namespace dz {

namespace {

constexpr std::array<char16_t, 7> kWeekdayHeads = {u'日', u'月', u'火', u'水', u'木', u'金', u'土'};

}  // namespace

QString ScheduleDateTitle(PackedDate date, int dateFormat)
{
    const int weekday = DayOfWeek(date);
    if (dateFormat != 0) {
        return kMonthWeekdayNames[static_cast<std::size_t>(weekday)] +
               QString::asprintf(" %s %d, %d", EnglishMonthName(MonthOf(date)), DayOf(date), YearOf(date));
    }
    return QString::asprintf("%d / %d / %d (", YearOf(date), MonthOf(date), DayOf(date)) +
           CalendarWeekdayHead(weekday) + u')';
}

QString DayOfYearText(PackedDate date)
{
    const int year = YearOf(date);
    const int day = DayOfYear(year, MonthOf(date), DayOf(date));
    // A year divisible by 4 counts 366 days, so day 60 of such a year gives "60/306".
    const int daysInYear = year % 4 == 0 ? 366 : 365;
    return QString::asprintf("%d/%d", day, daysInYear - day);
}

QString RowTimeLabel(PackedTime time, bool twelveHour)
{
    int hour = time / 64;
    // In the 12-hour display hour 13 and hour 25 both become 1 and 12 stays; 14 * 64 + 5 gives "
    // 2:05".
    if (twelveHour && hour > 12) hour -= hour > 24 ? 24 : 12;
    return QString::asprintf("%2d:%2.2d", hour, time % 64);
}

QString GraphHourLabel(int hour, bool twelveHour)
{
    // Hour 0 shows "0", since only 12 and 24 map to 12.
    if (twelveHour) hour = hour == 12 || hour == 24 ? 12 : hour % 12;
    return QString::number(hour);
}

QString CalendarTitle(int year, int month, int dateFormat)
{
    if (dateFormat != 0) return QString::asprintf("%s %d", EnglishMonthName(month), year);
    return QString::asprintf("%d / %d", year, month);
}

QString CalendarWeekdayHead(int weekday)
{
    // A weekday outside 0 to 6 gives an empty string instead of reading past the table.
    return weekday >= 0 && weekday < 7 ? QString(QChar(kWeekdayHeads[static_cast<std::size_t>(weekday)])) : QString();
}

}  // namespace dz
