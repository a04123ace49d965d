/*
 * Builds the week view's header texts: the month title in the corner, each day's column head, and
 * the wider head of the cursor day when the time column floats beside it. The day heads are framed
 * by Framed, with today's marks or with blanks.
 */
#include "views/week/week_texts.h"

#include "views/schedule_texts.h"

namespace dz {

namespace {

// The month number followed by 月, with no padding.
QString JapaneseMonthName(int month) { return QString::number(month) + u'月'; }

QChar Mark(bool today, bool opening)
{
    if (!today) return u' ';
    return opening ? u'<' : u'>';
}

QString Framed(const QString& text, bool today) { return Mark(today, true) + text + Mark(today, false); }

}  // namespace

QString WeekMonthTitle(int year, int month, int dateFormat)
{
    // year % 100 is printed with two digits, so 2001 gives '01 and 2005 gives '05.
    if (dateFormat != 0) return JapaneseMonthName(month) + QString::asprintf(" '%2.2d", year % 100);
    return QString::asprintf("%d/%d", year, month);
}

QString WeekDayHeader(PackedDate date, bool today, int dateFormat)
{
    const QString weekday = CalendarWeekdayHead(DayOfWeek(date));
    if (dateFormat != 0) return Framed(weekday + QString::asprintf(" %d", DayOf(date)), today);
    return Framed(QString::asprintf("%d/%d ", MonthOf(date), DayOf(date)) + weekday, today);
}

QString WeekCursorDayHeader(PackedDate date, bool today, int dateFormat, bool withWeekday)
{
    const QString weekday = withWeekday ? CalendarWeekdayHead(DayOfWeek(date)) : QString();
    if (dateFormat != 0) {
        const QString day =
            JapaneseMonthName(MonthOf(date)) + QString::asprintf(" %d,%2.2d", DayOf(date), YearOf(date) % 100);
        return Framed(withWeekday ? weekday + u' ' + day : day, today);
    }
    const QString day = QString::asprintf("%d/%d/%d", YearOf(date), MonthOf(date), DayOf(date));
    return Framed(withWeekday ? day + u' ' + weekday : day, today);
}

}  // namespace dz
