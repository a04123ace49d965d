#pragma once

#include "calendar/packed_date.h"
#include "schedule_on_disk.h"
#include "store/item_record.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace dz::bench {

// A busy diary: every day from the first on holds an untimed record, one
// at 9:00 and one at 14:30.
inline constexpr int kRecordsPerDay = 3;
inline constexpr PackedDate kFirstDay = MakePackedDate(1951, 1, 1);
inline constexpr std::uint32_t kSampleSerial = 1;

// `count` consecutive days from `first` on.
inline std::vector<PackedDate> DaysFrom(PackedDate first, int count)
{
    std::vector<PackedDate> days;
    for (PackedDate day = first; static_cast<int>(days.size()) < count; NextDay(day)) days.push_back(day);
    return days;
}

// The days a sample schedule of `records` records has records on.
inline std::vector<PackedDate> SampleDays(int records)
{
    return DaysFrom(kFirstDay, (records + kRecordsPerDay - 1) / kRecordsPerDay);
}

// The record of `slot` (0 .. kRecordsPerDay - 1) on `day`.
inline ItemRecord SampleItem(PackedDate day, int slot)
{
    constexpr std::array<PackedTime, kRecordsPerDay> kStartTimes{0, MakePackedTime(9, 0), MakePackedTime(14, 30)};
    ItemRecord item;
    std::snprintf(item.Title, sizeof item.Title, "Appointment %d/%d/%d #%d", YearOf(day), MonthOf(day), DayOf(day),
                  slot);
    if (slot > 0) std::strcpy(item.Location, "Meeting room 2");
    item.HasTime = slot > 0 ? 1 : 0;
    item.StartTime = static_cast<std::uint16_t>(kStartTimes[slot]);
    item.EndTime = item.HasTime ? static_cast<std::uint16_t>(AddTimes(kStartTimes[slot], MakePackedTime(1, 0))) : 0;
    item.ItemDate = day;
    item.KeyDate = day;
    item.ConsecutiveDays = 1;
    item.ShowInMonth = 1;
    item.ShowInWeek = 1;
    item.ShowInDay = 1;
    item.Serial = kSampleSerial;
    return item;
}

// The file of a sample schedule of `records` records. Each size is built
// once per program, the way the program itself would: every record
// inserted into one working copy in memory, committed once.
inline const FileBytes& SampleSchedule(int records)
{
    static std::map<int, FileBytes> built;
    if (const auto found = built.find(records); found != built.end()) return found->second;
    ScheduleOnDisk schedule;
    Require(schedule.main.OpenStore(schedule.Paths().schedule, OpenMode::New), "create a schedule");
    Require(schedule.working.PrepareWorkingCopy(true), "prepare the working copy");
    int left = records;
    for (const PackedDate day : SampleDays(records)) {
        for (int slot = 0; slot < kRecordsPerDay && left > 0; ++slot, --left) {
            schedule.InsertItem(SampleItem(day, slot));
        }
    }
    Require(schedule.working.CommitWorkingCopy(), "commit the sample records");
    return built.emplace(records, schedule.Bytes()).first->second;
}

}  // namespace dz::bench
