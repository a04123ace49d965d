// The calendar file the export writes, expanded by a reader that is not
// ours (python3-icalendar with recurring-ical-events), holds the very days
// the tool lists.
#include "calendar/date_text.h"
#include "calendar/text_pieces.h"
#include "fakes/scoped_environment.h"
#include "repeat/item_change_bench.h"
#include "tool/calendar/calendar_commands.h"
#include "tool/command_output.h"
#include "tool/tool_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace repeat_test;

constexpr const char* kFrom = "2025/1/1";
constexpr const char* kTo = "2027/1/1";  // two years, the last day excluded

// Keeps the non-empty lines and sorts them, so that two outputs can be compared as sorted ranges
// with set_difference.
std::vector<std::string> SortedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    std::ranges::sort(lines);
    return lines;
}

// A line of `list` ("date, time, serial, title") as the calendar file has
// it: a time past 24:00 on the following day.
std::string AsCalendarHasIt(const std::string& line)
{
    // Splits on tabs and keeps a trailing empty field. Traced for "a\tb\t": the fields are "a",
    // then "b", then "", because the loop runs once more when from equals size().
    std::vector<std::string> fields;
    for (std::size_t from = 0; from <= line.size();) {
        const std::size_t tab = std::min(line.find('\t', from), line.size());
        fields.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
    // A line that is not made of date, time, serial and title passes through unchanged and so
    // shows up in the comparison as it is.
    if (fields.size() != 4) return line;
    const std::string& date = fields[0];
    const std::string& time = fields[1];
    const std::string& title = fields[3];
    // An untimed item keeps "None". The serial is dropped, leaving the date, time and title that
    // the comparison uses.
    if (time == "None") return date + "\tNone\t" + title;
    // A date that does not parse falls back to 0 instead of throwing.
    PackedDate day = ParseDate(WidenAscii(date)).value_or(0);
    int hour = std::stoi(time.substr(0, time.find(':')));
    const std::string minute = time.substr(time.find(':') + 1);
    // Example: 2025/2/8 at 25:00 becomes 2025/2/9 at 1:00, with the minute text kept as it was.
    // Only one day is added.
    if (hour >= 24) {
        NextDay(day);
        hour -= 24;
    }
    // FormatDate returns UTF-16. Copying its units into bytes keeps the text because a date holds
    // only digits and slashes.
    std::u16string dayText = FormatDate(day);
    return std::string(dayText.begin(), dayText.end()) + '\t' + std::to_string(hour) + ':' + minute + '\t' + title;
}

struct IndependentReader : testing::Test {
    // Every test starts from an empty schedule, so only the items stored below appear in the
    // export and the listing.
    IndependentReader() { bench.OpenSchedule(store_test::ScheduleOf({}, 1)); }

    // A present repeat rule is restarted at the item's date, so the series begins on the day given
    // to SeriesItem. Items with no rule are stored unchanged.
    void Store(ItemRecord item)
    {
        RepeatRule rule = DecodeRepeatRule(item.RepeatRule);
        if (rule.present) {
            rule.start = item.ItemDate;
            item.RepeatRule = EncodeRepeatRule(rule);
        }
        ASSERT_TRUE(bench.Store(item, BeforeCopy{}, Occurrences::All)) << item.Title;
    }

    ItemChangeBench bench{{Holding::Memory, Thread::Foreground}};
    // Sets XDG_CONFIG_HOME to the bench's temporary folder for the fixture's lifetime, so any
    // configuration the commands read comes from there.
    ScopedEnvironment config{"XDG_CONFIG_HOME", bench.temp.Path()};
};

TEST_F(IndependentReader, FindsEveryDayTheToolListsAndNoOther)
{
    const std::string reader = std::string(DZ_FIXTURE_DIR) + "/exchange/expand_calendar.py";
    // The test is skipped, not failed, when Python cannot import both modules that the expanding
    // script needs.
    if (tool_test::CommandOutput("/usr/bin/python3 -c 'import icalendar, recurring_ical_events' 2>&1").second != 0)
        GTEST_SKIP() << "python3-icalendar and python3-recurring-ical-events are not installed";

    // Each item is a case where two readers could disagree. They are a secret item, to-dos with
    // and without times, times past 24:00, multi-day items, and daily, weekly, monthly and yearly
    // rules, including the 31st, the 30th, a fifth Friday, a first Monday and a 29 February start.
    ItemRecord secret = Timed(SeriesItem("secret", Date(2025, 2, 3), 1), 10, 0);
    secret.Secret = 1;
    ItemRecord toDo = SeriesItem("todo", Date(2025, 2, 5), 1);
    toDo.ToDo = 1;
    ItemRecord timedToDo = Timed(SeriesItem("timed todo", Date(2025, 2, 6), 1), 9, 0);
    timedToDo.EndTime = MakePackedTime(10, 0);
    timedToDo.ToDo = 1;
    ItemRecord late = Timed(SeriesItem("late", Date(2025, 2, 7), 1), 23, 0);
    late.EndTime = MakePackedTime(25, 30);
    // Starting at 25:00, the item's listed line is moved by AsCalendarHasIt to 2025/2/9 at 1:00.
    ItemRecord afterMidnight = Timed(SeriesItem("after midnight", Date(2025, 2, 8), 1), 25, 0);
    afterMidnight.EndTime = MakePackedTime(26, 0);
    ItemRecord nights = Timed(SeriesItem("nights", Date(2025, 2, 10), 2), 22, 0);
    nights.EndTime = MakePackedTime(25, 30);
    ItemRecord camp = Timed(SeriesItem("camp", Date(2025, 3, 1), 3), 9, 0);
    camp.EndTime = MakePackedTime(17, 0);
    ItemRecord weeklyNights =
        Timed(SeriesItem("weekly nights", Date(2025, 1, 3), 2, Weekly(1, Date(2025, 12, 31), Friday)), 23, 0);
    weeklyNights.EndTime = MakePackedTime(25, 0);
    const std::vector<ItemRecord> items{
        secret,
        toDo,
        timedToDo,
        late,
        afterMidnight,
        nights,
        camp,
        SeriesItem("holiday", Date(2025, 4, 28), 4),
        Timed(SeriesItem("daily", Date(2025, 1, 3), 1, Daily(3, Date(2025, 6, 30))), 7, 30),
        Timed(SeriesItem("weekly", Date(2025, 1, 6), 1, Weekly(1, Date(2026, 12, 31), Monday | Thursday)), 12, 0),
        SeriesItem("weekend", Date(2025, 1, 11), 1, Weekly(2, Date(2026, 6, 30), Saturday | Sunday)),
        SeriesItem("last day", Date(2025, 1, 31), 1, MonthlyByDate(1, Date(2026, 12, 31), 31)),
        Timed(SeriesItem("thirtieth", Date(2025, 1, 30), 1, MonthlyByDate(1, Date(2026, 12, 31), 30)), 8, 0),
        SeriesItem("fifth friday", Date(2025, 1, 31), 1, MonthlyByPosition(2, Date(2026, 12, 31), FifthWeek, Friday)),
        SeriesItem("first monday", Date(2025, 1, 6), 2, MonthlyByPosition(1, Date(2026, 12, 31), FirstWeek, Monday)),
        SeriesItem("leap day", Date(2024, 2, 29), 1, YearlyByDate(1, Date(2030, 12, 31), 2, 29)),
        SeriesItem("thanksgiving", Date(2025, 11, 27), 1,
                   YearlyByPosition(1, Date(2030, 12, 31), Month(11), FourthWeek, Thursday)),
        weeklyNights,
    };
    for (const ItemRecord& item : items) Store(item);

    const std::string schedule = OnDisk(bench.Paths().schedule);
    const std::string calendar = bench.temp.Path() + "out.ics";
    std::ostringstream out, err;
    // Exports the stored schedule. The tool's list and the external reader then both cover kFrom
    // up to, but not including, kTo.
    ASSERT_EQ(RunCalendarCommand({"export-ics", schedule, calendar}, out, err), 0) << err.str();

    const auto [expanded, status] =
        tool_test::CommandOutput("/usr/bin/python3 '" + reader + "' '" + calendar + "' " + kFrom + " " + kTo);
    ASSERT_EQ(status, 0) << expanded;
    std::ostringstream listed, listErr;
    ASSERT_EQ(RunToolCommand({"list", schedule, "--from", kFrom, "--to", kTo}, listed, listErr), 0) << listErr.str();
    std::vector<std::string> fromTheTool;
    // The tool's lines are rewritten into the reader's shape and sorted again, because moving a
    // time past 24:00 to the next day can change their order, and set_difference needs sorted
    // input.
    for (const std::string& line : SortedLines(listed.str())) fromTheTool.push_back(AsCalendarHasIt(line));
    std::ranges::sort(fromTheTool);
    const std::vector<std::string> found = SortedLines(expanded);
    std::vector<std::string> onlyFound, onlyListed;
    // Each direction collects the lines that only one side has, counting repeats, so two empty
    // results mean the two day lists are equal.
    std::ranges::set_difference(found, fromTheTool, std::back_inserter(onlyFound));
    std::ranges::set_difference(fromTheTool, found, std::back_inserter(onlyListed));
    EXPECT_EQ(onlyFound, std::vector<std::string>{}) << "days only the other reader finds";
    EXPECT_EQ(onlyListed, std::vector<std::string>{}) << "days only the tool lists";
    // Guards against both sides being empty or nearly so: over the two years the rules above give
    // more than 300 days.
    EXPECT_GT(found.size(), 300u);
}

// Rules whose expansion libical is known to get wrong sometimes: each event
// is stored on the very days the other reader finds, or on its first day
// alone; never on a day the rule does not give.
TEST_F(IndependentReader, ImportsTheDaysTheOtherReaderFindsOrTheFirstDayAlone)
{
    const std::string reader = std::string(DZ_FIXTURE_DIR) + "/exchange/expand_calendar.py";
    if (tool_test::CommandOutput("/usr/bin/python3 -c 'import icalendar, recurring_ical_events' 2>&1").second != 0)
        GTEST_SKIP() << "python3-icalendar and python3-recurring-ical-events are not installed";
    // A fixture calendar is imported here, so this test checks the import direction rather than
    // the export.
    const std::string calendar = std::string(DZ_FIXTURE_DIR) + "/exchange/calendars/libical_weak_rules.ics";
    const std::string schedule = OnDisk(bench.Paths().schedule);
    std::ostringstream out, err;
    ASSERT_EQ(RunCalendarCommand({"import-ics", schedule, calendar}, out, err), 0) << err.str();

    const auto [expanded, status] =
        tool_test::CommandOutput("/usr/bin/python3 '" + reader + "' '" + calendar + "' 2002/1/1 2006/1/1");
    ASSERT_EQ(status, 0) << expanded;
    std::ostringstream listed, listErr;
    ASSERT_EQ(RunToolCommand({"list", schedule, "--from", "2002/1/1", "--to", "2006/1/1"}, listed, listErr), 0)
        << listErr.str();
    // The days of each title, as "date time" lines in order.
    const auto byTitle = [](const std::vector<std::string>& lines) {
        std::map<std::string, std::vector<std::string>> days;
        for (const std::string& line : lines) {
            const std::size_t title = line.rfind('\t');
            days[line.substr(title + 1)].push_back(line.substr(0, title));
        }
        return days;
    };
    std::vector<std::string> fromTheTool;
    for (const std::string& line : SortedLines(listed.str())) fromTheTool.push_back(AsCalendarHasIt(line));
    // Not const: found[title] below adds an empty list for any title only the tool has, and the
    // checks on that title then fail.
    std::map<std::string, std::vector<std::string>> found = byTitle(SortedLines(expanded));
    const std::map<std::string, std::vector<std::string>> stored = byTitle(fromTheTool);
    // The fixture calendar yields eight titled events in the range.
    ASSERT_EQ(found.size(), 8u) << expanded;
    int whole = 0;
    for (const auto& [title, days] : stored) {
        const std::vector<std::string>& given = found[title];
        // Counts the titles whose days match in full. Every other title must have been imported as
        // a single day that is among the reader's days.
        if (days == given) {
            ++whole;
            continue;
        }
        EXPECT_EQ(days.size(), 1u) << title;
        EXPECT_NE(std::ranges::find(given, days.front()), given.end()) << title << " " << days.front();
    }
    EXPECT_EQ(stored.size(), found.size());
    // At least four of the eight titles must import whole, so the single-day fallback cannot stand
    // in for every rule.
    EXPECT_GE(whole, 4) << out.str();
}

}  // namespace
}  // namespace dz
