// Writes the benchmarks' sample schedule of RECORDS records as a schedule
// file and the same appointments as a calcurse appointment file, so that a
// script can time whole processes on both; prints the day in the middle of
// the sample as Y/M/D and as MM/DD/YYYY.
//
//   sample_files RECORDS SCHEDULE.adb APTS

#include "sample_schedule.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace dz::bench {
namespace {

std::string CalcurseDate(PackedDate day)
{
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", MonthOf(day), DayOf(day), YearOf(day));
    return text;
}

std::string ClockTime(PackedTime time)
{
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d", time / 64, time % 64);
    return text;
}

// An untimed record is a day event, a timed one an appointment.
std::string CalcurseLine(const ItemRecord& item)
{
    const std::string date = CalcurseDate(item.KeyDate);
    if (!item.HasTime) return date + " [1] " + item.Title;
    return date + " @ " + ClockTime(item.StartTime) + " -> " + date + " @ " + ClockTime(item.EndTime) + " |" +
           item.Title;
}

int WriteSampleFiles(int records, const char* schedulePath, const char* aptsPath)
{
    const FileBytes& schedule = SampleSchedule(records);
    std::ofstream scheduleFile(schedulePath, std::ios::binary);
    scheduleFile.write(reinterpret_cast<const char*>(schedule.data()), static_cast<std::streamsize>(schedule.size()));

    std::ofstream apts(aptsPath);
    const std::vector<PackedDate> days = SampleDays(records);
    int left = records;
    for (const PackedDate day : days) {
        for (int slot = 0; slot < kRecordsPerDay && left > 0; ++slot, --left)
            apts << CalcurseLine(SampleItem(day, slot)) << '\n';
    }
    if (!scheduleFile || !apts) {
        std::cerr << "sample_files: cannot write the files\n";
        return 1;
    }
    const PackedDate middle = days[days.size() / 2];
    std::cout << YearOf(middle) << '/' << MonthOf(middle) << '/' << DayOf(middle) << ' ' << CalcurseDate(middle)
              << '\n';
    return 0;
}

}  // namespace
}  // namespace dz::bench

int main(int argc, char** argv)
{
    const int records = argc == 4 ? std::atoi(argv[1]) : 0;
    if (records <= 0) {
        std::cerr << "usage: sample_files RECORDS SCHEDULE.adb APTS\n";
        return 2;
    }
    return dz::bench::WriteSampleFiles(records, argv[2], argv[3]);
}
