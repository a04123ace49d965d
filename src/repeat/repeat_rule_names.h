#pragma once

#include "repeat/repeat_rule.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace dz {

// The words of a rule's text form, which the item text writes and the CSV
// import reads back. Each table is in set-bit order.

// By kind number; "無し" is the name of a kind that does not repeat.
inline constexpr std::array<std::u16string_view, 5> RepeatKindNames{u"無し", u"日間", u"週間", u"月間", u"年間"};

// Sunday first.
inline constexpr std::array<std::u16string_view, 7> WeekdayNames{u"日", u"月", u"火", u"水", u"木", u"金", u"土"};

// The first to the fifth week of a month.
inline constexpr std::array<std::u16string_view, 5> WeekNames{u"第1", u"第2", u"第3", u"第4", u"第5"};

inline constexpr std::array<std::u16string_view, 12> MonthNames{u"1月", u"2月", u"3月", u"4月",  u"5月",  u"6月",
                                                                u"7月", u"8月", u"9月", u"10月", u"11月", u"12月"};

// A kind byte outside the table (a damaged rule) repeats nothing, so it is
// named as no repeat.
constexpr std::u16string_view RepeatKindName(RepeatKind kind)
{
    const auto number = static_cast<std::size_t>(kind);
    return number < RepeatKindNames.size() ? RepeatKindNames[number] : RepeatKindNames[0];
}

}  // namespace dz
