/*
 * Runs the agenda command against a schedule file in a temporary folder and checks its printed
 * text and exit status. The fixture writes a sample schedule on construction. Run clears both
 * streams, then passes agenda, the file and the options to RunToolCommand. The cases show which
 * items are printed, in what form and over which days. They also show that bad options exit 2,
 * while unreadable or missing files exit 1.
 */
#include "calendar/packed_date.h"
#include "day_list/day_list_samples.h"
#include "fakes/temp_folder.h"
#include "platform/system_clock.h"
#include "tool/tool_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace dz {
namespace {

using store_test::Bytes;

// kBusyDay holds five of the sample items, and 2001/11/29 between these two days holds none.
constexpr PackedDate kBusyDay = MakePackedDate(2001, 11, 28);
constexpr PackedDate kLaterDay = MakePackedDate(2001, 11, 30);

// An item of the schedule view on that date, untimed unless a start is given.
ItemRecord ViewItem(PackedDate date, std::string_view title, std::uint32_t serial, PackedTime start = -1,
                    PackedTime end = -1)
{
    return day_list_test::At(day_list_test::DayItem(title, serial, start, end), date);
}

// Each item exercises one rule: untimed, timed with a location, secret, start only, hidden from
// the day view, ending past midnight as 25:00, and dated 2077/12/31.
std::vector<ItemRecord> SampleItems()
{
    // 会議 in the device code page.
    ItemRecord meeting = ViewItem(kBusyDay, "\x89\xEF\x8B\x63", 2, MakePackedTime(9, 0), MakePackedTime(10, 30));
    record_test::SetText(meeting.Location, "room 5");
    ItemRecord doctor = ViewItem(kBusyDay, "doctor", 3, MakePackedTime(12, 0), MakePackedTime(13, 0));
    doctor.Secret = 1;
    ItemRecord weekOnly = ViewItem(kBusyDay, "week only", 5, MakePackedTime(16, 0));
    // ShowInDay 0 keeps this item out of every agenda below, with or without --secret.
    weekOnly.ShowInDay = 0;
    return {ViewItem(kBusyDay, "all day", 1),
            meeting,
            doctor,
            ViewItem(kBusyDay, "call", 4, MakePackedTime(14, 0)),
            weekOnly,
            ViewItem(kLaterDay, "run", 6, MakePackedTime(8, 15), MakePackedTime(25, 0)),
            ViewItem(MakePackedDate(2077, 12, 31), "last", 7)};
}

class AgendaCommandTest : public testing::Test {
protected:
    // Every test starts from the sample schedule, written before the test body runs.
    AgendaCommandTest() { store_test::WriteFile(store_test::Wide(Path()), store_test::ScheduleOf(SampleItems())); }

    std::string Path() const { return temp.Path() + "plan.adb"; }

    int Run(std::vector<std::string> options)
    {
        std::vector<std::string> arguments{"agenda", Path()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        // Clearing both streams keeps each run's output apart when a test calls Run in a loop.
        out.str("");
        err.str("");
        return RunToolCommand(arguments, out, err);
    }

    TempFolder temp;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(AgendaCommandTest, PrintsTheDaysItemsInTheViewsOrder)
{
    struct Case {
        std::vector<std::string> options;
        std::string agenda;
    };
    // Without --secret the doctor is left out, and with it only secret items print. An untimed
    // item prints as None, and one with only a start shows that time twice, as 14:00-14:00. Days
    // with nothing print no heading, so four days from 11/27 show only 11/28 and 11/30, and three
    // days from 11/29 show only 11/30. Nine days from 2077/12/31 still exit 0.
    const std::vector<Case> cases{
        {{"--date", "2001/11/28"},
         "2001/11/28\n"
         "\tNone\tall day\n"
         "\t9:00-10:30\t会議 @room 5\n"
         "\t14:00-14:00\tcall\n"},
        {{"--date", "2001/11/28", "--secret"}, "2001/11/28\n\t12:00-13:00\tdoctor\n"},
        {{"--secret", "--date", "2001/11/30"}, ""},
        {{"--date", "2001/11/29"}, ""},  // kEmptyDay
        {{"--days", "3", "--date", "2001/11/29"}, "2001/11/30\n\t8:15-25:00\trun\n"},
        {{"--date", "2001/11/27", "--days", "4"},
         "2001/11/28\n"
         "\tNone\tall day\n"
         "\t9:00-10:30\t会議 @room 5\n"
         "\t14:00-14:00\tcall\n"
         "2001/11/30\n"
         "\t8:15-25:00\trun\n"},
        {{"--date", "2077/12/31", "--days", "9"}, "2077/12/31\n\tNone\tlast\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.options), 0) << err.str();
        EXPECT_EQ(out.str(), c.agenda) << testing::PrintToString(c.options);
    }
}

TEST_F(AgendaCommandTest, WithoutADateShowsToday)
{
    // The schedule is rewritten with one item on the clock's current date. The heading prints
    // month and day without leading zeros.
    const Today today = ReadToday(SystemClock());
    const PackedDate date = MakePackedDate(today.year, today.month, today.day);
    store_test::WriteFile(store_test::Wide(Path()), store_test::ScheduleOf({ViewItem(date, "today", 1)}));
    ASSERT_EQ(Run({}), 0) << err.str();
    EXPECT_EQ(out.str(), std::to_string(today.year) + "/" + std::to_string(today.month) + "/" +
                             std::to_string(today.day) + "\n\tNone\ttoday\n");
}

TEST_F(AgendaCommandTest, RefusesWrongOptionsAndBadFiles)
{
    // Each of these, from a missing value to an unknown option or a value given to --secret, exits
    // 2 and prints nothing.
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{{"--date"},
                                                                                         {"--date", "11/28"},
                                                                                         {"--date", "2001/2/30"},
                                                                                         {"--days", "0"},
                                                                                         {"--days", "2x"},
                                                                                         {"--days", "-1"},
                                                                                         {"--days"},
                                                                                         {"--since", "2001/1/1"},
                                                                                         {"--secret", "yes"}}) {
        EXPECT_EQ(Run(options), 2) << testing::PrintToString(options);
        EXPECT_EQ(out.str(), "");
    }

    // A six-byte file that is no whole schedule exits 1 with exactly one line of reason on the
    // error stream.
    store_test::WriteFile(store_test::Wide(Path()), Bytes{'P', 'e', 'l', 'r', 0, 0});
    EXPECT_EQ(Run({"--date", "2001/11/28"}), 1);
    const std::string reason = err.str();
    EXPECT_EQ(std::ranges::count(reason, '\n'), 1) << reason;

    std::ostringstream missingOut;
    std::ostringstream missingErr;
    // A missing schedule file exits 1, while leaving out the path altogether is a usage error and
    // exits 2.
    EXPECT_EQ(RunToolCommand({"agenda", temp.Path() + "none.adb"}, missingOut, missingErr), 1);
    EXPECT_EQ(RunToolCommand({"agenda"}, missingOut, missingErr), 2);
}

}  // namespace
}  // namespace dz
