#pragma once

#include "store/item_record.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace dz::record_test {

template <std::size_t N>
void SetText(char (&field)[N], std::string_view text)
{
    const std::size_t kept = std::min(text.size(), N - 1);
    std::copy_n(text.begin(), kept, field);
    field[kept] = '\0';
}

inline void SetMemo(LongText& memo, std::string_view text)
{
    std::copy(text.begin(), text.end(), memo.bytes);
    memo.bytes[text.size()] = '\0';
    memo.length = static_cast<std::uint16_t>(text.size());
}

// The untimed one-day item of 2001/11/28 titled "A": no location, alarm or
// repeat rule, a memo holding only the colour tag of category 0, shown in
// the month, week and day views, written by the save of serial 1.
inline ItemRecord ExampleItem()
{
    ItemRecord item;
    SetText(item.Title, "A");
    SetMemo(item.Memo, "<col#000>");
    item.ItemDate = 0x677C;
    item.ConsecutiveDays = 1;
    item.ShowInMonth = 1;
    item.ShowInWeek = 1;
    item.ShowInDay = 1;
    item.KeyDate = 0x677C;
    item.Serial = 1;
    return item;
}

// ExampleItem as the file stores it, its 2-byte length first.
inline const std::vector<std::uint8_t> kExampleRecordInFile{
    0x20, 0x00, 0x01, 0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x00, 0x3C, 0x63, 0x6F, 0x6C,
    0x23, 0x30, 0x30, 0x30, 0x3E, 0x7C, 0x67, 0x01, 0x00, 0x07, 0x00, 0x7C, 0x67, 0x01, 0x00, 0x00, 0x00};

inline std::vector<std::uint8_t> ExampleBody()
{
    return {kExampleRecordInFile.begin() + 2, kExampleRecordInFile.end()};
}

// An item with every field set, every text and blob at its full size and
// the memo ending with both tags.
inline ItemRecord FullItem()
{
    ItemRecord item;
    SetText(item.Title, std::string(kTitleSize, 'T'));
    item.StartTime = 9 * 64 + 30;
    item.EndTime = 25 * 64 + 15;
    SetText(item.Location, std::string(kLocationSize, 'L'));
    item.AlarmEnabled = 1;
    item.LeadTime = 15;
    std::string memo(kMemoSize, 'm');
    memo.replace(kMemoSize - 18, 18, "<icn#031><col#007>");
    SetMemo(item.Memo, memo);
    item.ItemDate = 0x6761;
    item.ConsecutiveDays = 3;
    item.RepeatRule.length = 13;
    for (std::uint8_t i = 0; i < 13; ++i) item.RepeatRule.bytes[i] = static_cast<std::uint8_t>(0xA0 + i);
    item.ShowInMonth = 1;
    item.ShowInDay = 1;
    item.Gray = 1;
    item.Secret = 1;
    item.HasTime = 1;
    item.KeyDate = 0x6762;
    item.Serial = 0x89ABCDEF;
    item.ItemColor = 7;
    item.ItemIcon = 31;
    return item;
}

// Every value of an item in one comparable, printable piece.
inline auto AllValues(const ItemRecord& item)
{
    return std::tuple(std::string(item.Title), item.StartTime, item.EndTime, std::string(item.Location),
                      item.AlarmEnabled, item.LeadTime, std::string(item.Memo.bytes, item.Memo.length), item.ItemDate,
                      item.ConsecutiveDays,
                      std::vector<int>(item.RepeatRule.bytes, item.RepeatRule.bytes + item.RepeatRule.length),
                      item.ShowInMonth, item.ShowInWeek, item.ShowInDay, item.Gray, item.ToDo, item.Secret,
                      item.HasTime, item.KeyDate, item.Serial, item.ItemColor, item.ItemIcon);
}

}  // namespace dz::record_test
