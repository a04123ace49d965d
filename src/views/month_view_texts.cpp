/*
 * Month names, weekday heads and the number texts the month view draws.
 */
#include "views/month_view_texts.h"

namespace dz {

namespace {

constexpr std::array<const char*, 12> kEnglishMonthNames = {"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};

}  // namespace

const std::array<QString, GridColumns> kMonthWeekdayNames = {
    QStringLiteral("日曜"), QStringLiteral("月曜"), QStringLiteral("火曜"), QStringLiteral("水曜"),
    QStringLiteral("木曜"), QStringLiteral("金曜"), QStringLiteral("土曜")};

const char* EnglishMonthName(int month)
{
    // Months outside 1..12 give an empty name rather than reading past the table; month 1 reads
    // entry 0.
    return month >= 1 && month <= 12 ? kEnglishMonthNames[static_cast<std::size_t>(month - 1)] : "";
}

QString MonthViewTitle(GridMonth month)
{
    return QString::asprintf("%s %d (%d / %d)", EnglishMonthName(month.month), month.year, month.year, month.month);
}

// A day of three or more digits is not cut, so its text is longer.
QString MonthDayNumber(int day) { return QString::asprintf("%2d", day); }

}  // namespace dz
