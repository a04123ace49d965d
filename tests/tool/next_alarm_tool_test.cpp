/*
 * Tests the next-alarm command on a schedule file written into a fresh temporary folder. Run puts
 * the command name in front and clears both streams, so each case passes only the file and its
 * options. The cases check which alarm is printed for a given --now, that the clock is read when
 * --now is left out, and that an empty schedule prints nothing. They also check that a damaged
 * file fails with one error line and that a malformed command line is a usage error.
 */
#include "alarm/alarm_bench.h"
#include "fakes/temp_folder.h"
#include "tool/tool_commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace alarm_test;

// A schedule file in a folder of its own, and the tool run on it.
class NextAlarmTool : public testing::Test {
protected:
    std::string PathOf(const char* name) const { return temp_.Path() + name; }

    void Write(const std::vector<ItemRecord>& items)
    {
        // Always writes plan.adb, replacing whatever an earlier call wrote there.
        store_test::WriteFile(store_test::Wide(PathOf("plan.adb")), store_test::ScheduleOf(items));
    }

    int Run(std::vector<std::string> arguments)
    {
        out.str("");
        err.str("");
        arguments.insert(arguments.begin(), "next-alarm");
        return RunToolCommand(arguments, out, err);
    }

    std::ostringstream out;
    std::ostringstream err;

private:
    TempFolder temp_;
};

TEST_F(NextAlarmTool, PrintsTheNextAlarmOrNothing)
{
    const std::string meeting = "\x89\xEF\x8B\x63";  // 会議 in the device code page
    // Each alarm rings the given minutes before its time: 10:00 less 5 is 9:55, 10:30 less 60 is
    // 9:30, and tomorrow's 0:10 less 40 is 23:30 today.
    Write({Alarmed(kToday, 10, 0, 5, "A"), Alarmed(kToday, 10, 30, 60, meeting, "Room 1"),
           Alarmed(kTomorrow, 0, 10, 40, "late")});
    const std::string file = PathOf("plan.adb");
    struct Case {
        const char* now;
        const char* printed;
    };
    // An alarm at exactly --now is not printed: at 9:30 the 9:30 alarm is passed over for 9:55,
    // and at 23:30 nothing remains. A location follows the title after " @".
    const std::vector<Case> cases{
        {"2001/11/28 9:00", "2001/11/28\t9:30\t会議 @Room 1\n"},
        {"2001/11/28 9:30", "2001/11/28\t9:55\tA\n"},
        {"2001/11/28 9:55", "2001/11/28\t23:30\tlate\n"},
        {"2001/11/28 23:30", ""},
        {"2001/12/1 0:00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        ASSERT_EQ(Run({file, "--now", c.now}), kToolSuccess) << err.str();
        EXPECT_EQ(out.str(), c.printed);
        EXPECT_EQ(err.str(), "");
    }
}

TEST_F(NextAlarmTool, WithoutNowReadsTheClock)
{
    // One alarm long past and one far ahead, so any present clock reading between the two must
    // pick "far".
    Write(
        {Alarmed(MakePackedDate(1952, 1, 1), 9, 0, 0, "past"), Alarmed(MakePackedDate(2077, 12, 31), 23, 0, 0, "far")});
    ASSERT_EQ(Run({PathOf("plan.adb")}), kToolSuccess) << err.str();
    EXPECT_EQ(out.str(), "2077/12/31\t23:00\tfar\n");
}

TEST_F(NextAlarmTool, AnEmptyScheduleHasNone)
{
    Write({});
    EXPECT_EQ(Run({PathOf("plan.adb"), "--now", "2001/11/28 9:00"}), kToolSuccess);
    EXPECT_EQ(out.str(), "");
}

TEST_F(NextAlarmTool, FailsWithOneLineOnAMissingOrDamagedFile)
{
    EXPECT_EQ(Run({PathOf("none.adb")}), kToolFailure);
    EXPECT_EQ(err.str(), PathOf("none.adb") + ": not found, or not readable\n");

    store_test::Bytes file = store_test::ScheduleOf({Alarmed(kToday, 10, 0, 0, "one")});
    file[store_test::Number32At(file, kDataOffsetAt)] = 0xF0;  // a record longer than the area
    store_test::WriteFile(store_test::Wide(PathOf("plan.adb")), file);
    EXPECT_EQ(Run({PathOf("plan.adb"), "--now", "2001/11/28 9:00"}), kToolFailure);
    EXPECT_EQ(out.str(), "");
    const std::string reason = err.str();
    EXPECT_EQ(std::count(reason.begin(), reason.end(), '\n'), 1) << reason;
}

TEST_F(NextAlarmTool, RefusesAWrongCommandLine)
{
    Write({});
    const std::string file = PathOf("plan.adb");
    // Rejected inputs: no arguments, --now with no value, a date with no time, a missing or
    // one-digit minute, hour 24, minute 60, 30 February, a date with no year, a signed time, an
    // unknown option and a second file. "9:00" is accepted elsewhere, so a one-digit hour is
    // allowed.
    const std::vector<std::vector<std::string>> cases{
        {},
        {file, "--now"},
        {file, "--now", "2001/11/28"},
        {file, "--now", "2001/11/28 9"},
        {file, "--now", "2001/11/28 9:5"},
        {file, "--now", "2001/11/28 24:00"},
        {file, "--now", "2001/11/28 9:60"},
        {file, "--now", "2001/2/30 9:00"},
        {file, "--now", "11/28 9:00"},
        {file, "--now", "2001/11/28 +9:00"},
        {file, "--since", "2001/11/28 9:00"},
        {file, file},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(Run(arguments), kToolUsage);
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace dz
