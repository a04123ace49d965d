#pragma once

// What the view benchmarks share: a GUI application for the fonts, a
// program over an open sample schedule, and busy days to draw.

#include "platform/system_clock.h"
#include "sample_schedule.h"
#include "tool/headless_seams.h"
#include "views/program.h"

#include <QGuiApplication>

#include <cstdlib>
#include <optional>

namespace dz::bench {

// Fonts need an application object; this one draws offscreen.
class OffscreenApplication {
public:
    OffscreenApplication() : application_((setenv("QT_QPA_PLATFORM", "offscreen", 0), argc_), argv_) {}

private:
    int argc_ = 1;
    char name_[16] = "view_bench";
    char* argv_[2] = {name_, nullptr};
    QGuiApplication application_;
};

// The system's clock, or one standing at a chosen moment.
class BenchClock final : public Clock {
public:
    explicit BenchClock(std::optional<LocalTime> now) : now_(now) {}
    LocalTime Now() const override { return now_ ? *now_ : system_.Now(); }
    std::uint64_t TickCount() const override { return system_.TickCount(); }

private:
    SystemClock system_;
    std::optional<LocalTime> now_;
};

// The program with the schedule open as its main store, its clock at `now`
// when one is given.
class ProgramOnSchedule {
public:
    explicit ProgramOnSchedule(ScheduleOnDisk& schedule, std::optional<LocalTime> now = std::nullopt)
        : clock_(now),
          program{
              {clock_, schedule.ui, settingsBackend_, schedule.codePage, schedule.files, schedule.dialogs, clipboard_}}
    {
        program.settings.AppFileDir = schedule.folder;
        program.settings.AppFileName = schedule.name;
        Require(program.store.OpenStore(schedule.Paths().schedule, OpenMode::Open), "open the schedule");
    }

private:
    BenchClock clock_;
    NoSettingsBackend settingsBackend_;
    NoClipboard clipboard_;

public:
    Program program;
};

// Fills a day up to the day list's 128 entries: an item every seven
// minutes from midnight, each an hour long, with serials from `firstSerial`.
inline constexpr int kBusyItems = 128;
inline void AddBusyDay(ScheduleOnDisk& schedule, PackedDate day, std::uint32_t firstSerial)
{
    Require(schedule.working.PrepareWorkingCopy(true), "prepare the working copy");
    for (int i = 0; i < kBusyItems; ++i) {
        ItemRecord item = SampleItem(day, 1);
        item.StartTime = static_cast<std::uint16_t>(MinutesToTime(7 * i));
        item.EndTime = static_cast<std::uint16_t>(MinutesToTime(7 * i + 60));
        item.Serial = firstSerial + static_cast<std::uint32_t>(i);
        schedule.InsertItem(item);
    }
    Require(schedule.working.CommitWorkingCopy(), "commit the busy day");
}

}  // namespace dz::bench
