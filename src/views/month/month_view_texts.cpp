/*
 * Holds the month view's fixed texts: the weekday names from Sunday on, and the formatters for the
 * title and the day numbers.
 */
#include "views/month/month_view_texts.h"

namespace dz {

namespace {

constexpr std::array<const char*, 12> kEnglishMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace

const std::array<QString, GridColumns> kMonthWeekdayNames = {
    QStringLiteral("日曜"), QStringLiteral("月曜"), QStringLiteral("火曜"), QStringLiteral("水曜"),
    QStringLiteral("木曜"), QStringLiteral("金曜"), QStringLiteral("土曜")};

QString MonthViewTitle(GridMonth month)
{
    // A month outside 1 to 12 gets an empty name but still shows its numbers; month 3 gives
    // "March", then the year twice and the 3.
    const char* name = month.month >= 1 && month.month <= 12 ? kEnglishMonthNames[month.month - 1] : "";
    return QString::asprintf("%s %d (%d / %d)", name, month.year, month.year, month.month);
}

QString MonthDayNumber(int day)
{
    // Pads to two characters, so day 7 becomes " 7".
    return QString::asprintf("%2d", day);
}

}  // namespace dz
