#pragma once

#include "calendar/packed_date.h"
#include "store/item_record.h"
#include "store/record_samples.h"

namespace dz::exchange_test {

using record_test::SetMemo;
using record_test::SetText;

// Meeting on 2001/11/28 from 10:00 to 11:00 in Room 3, alarm 15 minutes
// before, memo "Bring notes" with colour 2 and no icon, one day, no repeat,
// shown in all three views, neither ToDo nor secret.
// The DTSTAMP every exported calendar of the tests carries.
inline constexpr const char* kExportStamp = "20261216T120000Z";

inline ItemRecord MeetingItem()
{
    ItemRecord item;
    SetText(item.Title, "Meeting");
    item.StartTime = MakePackedTime(10, 0);
    item.EndTime = MakePackedTime(11, 0);
    SetText(item.Location, "Room 3");
    item.AlarmEnabled = 1;
    item.LeadTime = 15;
    SetMemo(item.Memo, "Bring notes<col#002>");
    item.ItemDate = MakePackedDate(2001, 11, 28);
    item.ConsecutiveDays = 1;
    item.ShowInMonth = 1;
    item.ShowInWeek = 1;
    item.ShowInDay = 1;
    item.HasTime = 1;
    item.KeyDate = item.ItemDate;
    item.Serial = 7;
    item.ItemColor = 2;
    return item;
}

// The Meeting item's clipboard text in the 24-hour style.
inline constexpr std::u16string_view kMeetingItemText =
    u"表題:Meeting\r\n"
    u"開始:10:00\r\n"
    u"終了:11:00\r\n"
    u"場所:Room 3\r\n"
    u"有効:1\r\n"
    u"事前:15\r\n"
    u"ﾒﾓ:Bring notes<col#002>\r\n"
    u"期日:2001/11/28\r\n"
    u"連続:1\r\n"
    u"詳細:None\r\n"
    u"月:1\r\n"
    u"週:1\r\n"
    u"日:1\r\n"
    u"To:0\r\n"
    u"秘:0\r\n";

}  // namespace dz::exchange_test
