/*
 * Checks two wake-up services through recording fakes. SystemdWakeUpService turns each
 * registration into a systemctl stop of the program's earlier timers, followed by a systemd-run
 * transient timer. FallbackWakeUpService tries its first service and turns to the second only when
 * the first refuses. RecordingProcesses records each command as bracketed arguments, so the tests
 * compare exact argument lists, even where one argument holds a space.
 */
#include "platform/systemd_wake_up_service.h"
#include "fakes/recording_processes.h"
#include "fakes/recording_wake_up_service.h"
#include "platform/fallback_wake_up_service.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace dz {
namespace {

// The space in the path shows that the program travels as a single bracketed argument after --.
const std::u16string kProgram = u"/home/me/my programs/duzarodivaz";
// The fields are read as year, month, day, hour, minute, second, as the expected unit name
// 200111290003 and the calendar 2001-11-29 00:03:00 below show.
constexpr LocalTime kMoment{2001, 11, 29, 0, 3, 0};

TEST(SystemdWakeUpService, RegistersATransientPersistentTimerFromAnArgumentList)
{
    RecordingProcesses processes;
    SystemdWakeUpService service(processes, {"DISPLAY=:1", "LANG=ja_JP.UTF-8"});
    ASSERT_TRUE(service.Register(kProgram, kMoment));

    const std::string prefix = SystemdWakeUpService::UnitPrefix(kProgram);
    // The unit name is the prefix, then the moment as 200111290003, then this process's id, then a
    // count that is 1 for the service's first registration.
    const std::string unit = prefix + "-200111290003-" + std::to_string(getpid()) + "-1";
    ASSERT_EQ(processes.ran.size(), 2u);
    // The stop of every timer matching prefix-* comes first, so an earlier registration's timer is
    // removed before the new one is made.
    EXPECT_EQ(processes.ran[0], "[systemctl] [--user] [stop] [" + prefix + "-*.timer]");
    // Persistent=true lets systemd fire a timer that was missed while the machine was off once it
    // is back; each environment pair given to the constructor becomes its own --setenv, in order.
    EXPECT_EQ(processes.ran[1], "[systemd-run] [--user] [--quiet] [--collect] [--unit=" + unit +
                                    "] [--on-calendar=2001-11-29 00:03:00] [--timer-property=Persistent=true]"
                                    " [--timer-property=AccuracySec=1s] [--setenv=DISPLAY=:1]"
                                    " [--setenv=LANG=ja_JP.UTF-8] [--] [/home/me/my programs/duzarodivaz]"
                                    " [AppRunAtTime]");
    // Both commands go through ran, none through started.
    EXPECT_TRUE(processes.started.empty());

    // The next registration has a name of its own: the program the first
    // one started may still be running under it.
    ASSERT_TRUE(service.Register(kProgram, kMoment));
    // ran[2] is the second stop and ran[3] the second systemd-run, whose unit ends in -2.
    EXPECT_NE(processes.ran[3].find(prefix + "-200111290003-" + std::to_string(getpid()) + "-2]"), std::string::npos);
}

TEST(SystemdWakeUpService, ClearsByTheProgramsPrefixAndReportsAFailedRegistration)
{
    RecordingProcesses processes;
    // Every recorded command now reports status 1, so systemd-run's failure makes Register return
    // false.
    processes.runStatus = 1;
    SystemdWakeUpService service(processes, {});
    EXPECT_FALSE(service.Register(kProgram, kMoment));
    // Clear issues the same stop pattern as the first step of Register.
    service.Clear(kProgram);
    EXPECT_EQ(processes.ran.back(),
              "[systemctl] [--user] [stop] [" + SystemdWakeUpService::UnitPrefix(kProgram) + "-*.timer]");

    const std::string prefix = SystemdWakeUpService::UnitPrefix(kProgram);
    // The prefix depends only on the program path: the same path gives the same prefix, another
    // path gives another, and it holds only lowercase letters, digits and hyphens.
    EXPECT_EQ(prefix, SystemdWakeUpService::UnitPrefix(kProgram));
    EXPECT_NE(prefix, SystemdWakeUpService::UnitPrefix(u"/usr/bin/duzarodivaz"));
    EXPECT_EQ(prefix.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos);
}

TEST(FallbackWakeUpService, UsesTheSecondServiceOnlyWhereTheFirstCannotRegister)
{
    RecordingWakeUpService first;
    RecordingWakeUpService second;
    FallbackWakeUpService service(first, second);

    // A moment left on the second service is cleared when the first service accepts the
    // registration.
    second.registered = kMoment;
    ASSERT_TRUE(service.Register(kProgram, kMoment));
    EXPECT_TRUE(first.registered);
    EXPECT_FALSE(second.registered);

    // Once the first service refuses, the second one takes the registration.
    first.accepts = false;
    ASSERT_TRUE(service.Register(kProgram, kMoment));
    EXPECT_TRUE(second.registered);

    // Clear reaches both services, whichever one holds the registration.
    service.Clear(kProgram);
    EXPECT_FALSE(first.registered);
    EXPECT_FALSE(second.registered);

    second.accepts = false;
    // With both services refusing, Register reports failure.
    EXPECT_FALSE(service.Register(kProgram, kMoment));
}

}  // namespace
}  // namespace dz
