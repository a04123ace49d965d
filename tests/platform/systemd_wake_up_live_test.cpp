#include "alarm/alarm_bench.h"
#include "platform/posix_processes.h"
#include "platform/system_clock.h"
#include "platform/systemd_wake_up_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace dz {
namespace {

using namespace alarm_test;

bool UserSystemdAnswers()
{
    PosixProcesses processes;
    return processes.Run("systemctl", {"--user", "show-environment"}) == 0;
}

// With the user's systemd, an item due two minutes ahead has the closed
// program started at its alarm moment with "AppRunAtTime". The program here
// is a probe that writes down how it was called.
TEST(SystemdWakeUpLive, StartsTheClosedProgramAtTheAlarmMoment)
{
    if (!UserSystemdAnswers())
        GTEST_SKIP() << "no user systemd answers here (systemctl --user show-environment fails); "
                        "the README tells how to check an alarm by hand";
    AlarmBench bench;
    const std::string marker = bench.temp.Path() + "called";
    const std::string probe = bench.temp.Path() + "probe";
    std::ofstream(probe) << "#!/bin/sh\necho \"$@\" > '" << marker << "'\n";
    std::filesystem::permissions(probe, std::filesystem::perms::owner_all);

    const SystemClock clock;
    const LocalTime now = clock.Now();
    const PackedDate today = MakePackedDate(now.year, now.month, now.day);
    const std::optional<AlarmMoment> due = MomentAfterMidnight(today, now.hour * 60 + now.minute + 2);
    ASSERT_TRUE(due);
    bench.OpenSchedule(store_test::ScheduleOf({Alarmed(due->date, due->time >> 6, due->time & 63, 0, "probe")}));
    bench.settings.ExecuteName = store_test::Wide(probe);

    PosixProcesses processes;
    SystemdWakeUpService wakeUps(processes, DesktopEnvironment());
    ScheduleNextAlarm(bench.scan,
                      {bench.settings, bench.journal, bench.backend, wakeUps, clock, bench.ui, bench.codePage});
    ASSERT_EQ(bench.settings.AlarmText, u"probe");

    // Up to three minutes: the moment is two minutes ahead at most.
    for (int second = 0; second < 180 && !std::filesystem::exists(marker); ++second)
        std::this_thread::sleep_for(std::chrono::seconds(1));
    ClearWakeUps(bench.settings, wakeUps);
    std::ifstream called(marker);
    std::stringstream text;
    text << called.rdbuf();
    EXPECT_EQ(text.str(), "AppRunAtTime\n");
}

}  // namespace
}  // namespace dz
