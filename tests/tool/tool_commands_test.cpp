/*
 * Tests the reading commands new, check and list against schedule files assembled byte by byte
 * here, without the tool's own writer. Put16 and Put32 append little-endian integers. Record
 * builds one length-prefixed record, and ForeignScheduleOf lays out the header, a schema block,
 * the record area ended by a zero length, and a date index that points into the area. Further
 * tests feed damaged files, a large index with one misordered entry, and bad arguments, checking
 * the exit code and the single error line.
 */
#include "tool/tool_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace tool_test;

class ToolCommandsTest : public ToolFixture {};

// The low byte goes first, so Put16 of 0x1234 appends 0x34 then 0x12. Only the low 16 bits of
// value are kept.
void Put16(Bytes& bytes, unsigned value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& bytes, std::uint32_t value)
{
    // The low half goes first, so the four bytes run from least to most significant.
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

// An untimed or timed one-day record in the stored layout, shown in every
// view, without location, memo, alarm or rule.
Bytes Record(const Bytes& title, unsigned date, int hasTime, unsigned startTime, std::uint32_t serial)
{
    // The body opens with the title's length in one byte, then the title bytes.
    Bytes body{static_cast<std::uint8_t>(title.size())};
    body.insert(body.end(), title.begin(), title.end());
    Put16(body, startTime);
    Put16(body, 0);                      // end time
    body.insert(body.end(), {0, 0, 0});  // location, alarm flag, lead time
    Put16(body, 0);                      // memo
    Put16(body, date);                   // item date
    // The fourth of these bytes carries hasTime, which decides between None and a start time in
    // the listing.
    body.insert(body.end(), {1, 0, 7, static_cast<std::uint8_t>(hasTime)});
    Put16(body, date);  // key date
    Put32(body, serial);
    Bytes record;
    // The 16-bit prefix counts the body only, not its own two bytes.
    Put16(record, static_cast<unsigned>(body.size()));
    record.insert(record.end(), body.begin(), body.end());
    return record;
}

// A schedule as another program may write it: taken from the byte layout
// alone, with a schema block that describes no fields at all. `dates` are
// the index's dates, each with its first record's place among `records`.
Bytes ForeignScheduleOf(const std::vector<Bytes>& records, const std::vector<std::pair<unsigned, std::size_t>>& dates)
{
    // The schema block is 8 reserved bytes, 4 bytes of generation and 13 fixed bytes, 25 in all.
    // So the record area starts at 16 + 25 = 41, the place the damage test writes to.
    Bytes schema(8, 0);  // reserved
    Put32(schema, 7);    // generation
    schema.insert(schema.end(), {1, 4, 35, 34, 3, 36, 0, 0, 0, 0, 0, 0, 0});

    Bytes area;
    std::vector<std::uint32_t> offsets;
    for (const Bytes& record : records) {
        // Offsets are counted from the start of the record area, not from the start of the file,
        // and the index stores them as they are.
        offsets.push_back(static_cast<std::uint32_t>(area.size()));
        area.insert(area.end(), record.begin(), record.end());
    }
    Put16(area, 0);  // terminator

    const std::uint32_t dataOffset = 16 + static_cast<std::uint32_t>(schema.size());
    const std::uint32_t indexOffset = dataOffset + static_cast<std::uint32_t>(area.size());
    // After the four magic bytes come three 32-bit values: 16, which equals the header's own
    // length, then the data offset and the index offset.
    Bytes file{'P', 'e', 'l', 'r'};
    Put32(file, 16);
    Put32(file, dataOffset);
    Put32(file, indexOffset);
    file.insert(file.end(), schema.begin(), schema.end());
    file.insert(file.end(), area.begin(), area.end());
    // The index is a 16-bit count followed by, for each date, the date and the area offset of its
    // first record.
    Put16(file, static_cast<unsigned>(dates.size()));
    for (const auto& [date, first] : dates) {
        Put32(file, date);
        Put32(file, offsets[first]);
    }
    return file;
}

Bytes ForeignSchedule()
{
    // The first date holds an untimed record and a timed one whose start is hours times 64 plus
    // minutes, so 670 lists as 10:30. The second date holds one untimed record. The index points
    // the first date at record 0 and the second at record 2.
    return ForeignScheduleOf(
        {Record({'A'}, 0x677C, 0, 0, 1), Record({0x89, 0xEF, 0x8B, 0x63}, 0x677C, 1, 10 * 64 + 30, 2),  // 会議
         Record({'B'}, 0x6783, 0, 0, 3)},
        {{0x677C, 0}, {0x6783, 2}});
}

TEST_F(ToolCommandsTest, NewMakesAnEmptyScheduleThatChecksAndListsNothing)
{
    ASSERT_EQ(Run({"new", PathOf("plan.adb")}), kToolSuccess) << err.str();
    // 507 bytes is the size of an empty schedule as new writes it.
    EXPECT_EQ(fs::file_size(PathOf("plan.adb")), 507u);
    EXPECT_EQ(Run({"check", PathOf("plan.adb")}), kToolSuccess) << err.str();
    EXPECT_EQ(out.str(), "0 records\n");
    EXPECT_EQ(Run({"list", PathOf("plan.adb")}), kToolSuccess);
    EXPECT_EQ(out.str(), "");
}

TEST_F(ToolCommandsTest, ListsAScheduleWrittenFromTheByteLayoutAlone)
{
    WriteFile("foreign.adb", ForeignSchedule());
    ASSERT_EQ(Run({"list", PathOf("foreign.adb")}), kToolSuccess) << err.str();
    EXPECT_EQ(out.str(),
              "2001/11/28\tNone\t1\tA\n"
              "2001/11/28\t10:30\t2\t会議\n"
              "2001/12/3\tNone\t3\tB\n");
    EXPECT_EQ(Run({"check", PathOf("foreign.adb")}), kToolSuccess) << err.str();
    EXPECT_EQ(out.str(), "3 records\n");
}

TEST_F(ToolCommandsTest, ListKeepsToTheGivenDays)
{
    WriteFile("foreign.adb", ForeignSchedule());
    struct Case {
        std::vector<std::string> range;
        std::string titles;
    };
    const Case cases[] = {
        {{"--from", "2001/11/29"}, "B"},
        {{"--to", "2001/11/28"}, "A会議"},
        {{"--from", "2001/11/28", "--to", "2001/11/28"}, "A会議"},
        {{"--from", "2001/12/4"}, ""},
        {{"--to", "2001/11/27"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"list", PathOf("foreign.adb")};
        arguments.insert(arguments.end(), c.range.begin(), c.range.end());
        ASSERT_EQ(Run(arguments), kToolSuccess);
        std::string titles;
        std::istringstream lines(out.str());
        // Each title is the text after the last tab of its line, and the titles are joined, so
        // "A会議" means the two records of 2001/11/28 in order.
        for (std::string line; std::getline(lines, line);) titles += line.substr(line.rfind('\t') + 1);
        // c.range[1] is the first date given, which labels a failing case.
        EXPECT_EQ(titles, c.titles) << c.range[1];
    }
}

TEST_F(ToolCommandsTest, CheckRejectsDamagedFilesWithOneLine)
{
    const Bytes sound = ForeignSchedule();
    Bytes notSchedule = sound;
    notSchedule[0] = 'X';
    // Dropping the last three bytes cuts into the final index entry.
    const Bytes cutInIndex(sound.begin(), sound.end() - 3);
    Bytes recordPastArea = sound;
    // Offset 41, after the 16-byte header and the 25-byte schema block, is the low byte of the
    // first record's length. 0xFF there makes the record claim more bytes than the area holds.
    // Only the line count is checked for this case.
    recordPastArea[16 + 25] = 0xFF;  // the first record's length, after header and schema block

    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"magic.adb", notSchedule, ": not a schedule file"},
        {"index.adb", cutInIndex, ": damaged, it does not read as a whole"},
    };
    for (const Case& c : cases) {
        WriteFile(c.name, c.bytes);
        EXPECT_EQ(Run({"check", PathOf(c.name)}), kToolFailure) << c.name;
        EXPECT_EQ(err.str(), PathOf(c.name) + c.reason + "\n");
    }
    WriteFile("record.adb", recordPastArea);
    EXPECT_EQ(Run({"check", PathOf("record.adb")}), kToolFailure);
    const std::string reason = err.str();
    EXPECT_EQ(std::count(reason.begin(), reason.end(), '\n'), 1) << reason;
}

// A large index is read a page at a time where a list leads; check reads
// all of it, and finds damage far from every date that was read.
TEST_F(ToolCommandsTest, CheckFindsDamageInsideALargeIndex)
{
    // There are 1600 consecutive days with one record each.
    constexpr unsigned kDays = 1600;
    std::vector<Bytes> records;
    std::vector<std::pair<unsigned, std::size_t>> dates;
    for (unsigned day = 0; day < kDays; ++day) {
        records.push_back(Record({'D'}, 0x677C + day, 0, 0, day + 1));
        dates.emplace_back(0x677C + day, day);
    }
    // Swapping index entries 1300 and 1301 puts two dates out of order in the index. A one-day
    // list still works, but check, which reads the whole index, must fail.
    std::swap(dates[1300], dates[1301]);  // in a page that neither the opening nor a search of the first day reads
    WriteFile("large.adb", ForeignScheduleOf(records, dates));
    EXPECT_EQ(Run({"list", PathOf("large.adb"), "--from", "2001/11/28", "--to", "2001/11/28"}), kToolSuccess)
        << err.str();
    EXPECT_EQ(out.str(), "2001/11/28\tNone\t1\tD\n");
    EXPECT_EQ(Run({"check", PathOf("large.adb")}), kToolFailure);
    EXPECT_EQ(err.str(), "the schedule: cannot be read\n");
}

TEST_F(ToolCommandsTest, MissingFileIsAFailure)
{
    EXPECT_EQ(Run({"check", PathOf("none.adb")}), kToolFailure);
    EXPECT_EQ(err.str(), PathOf("none.adb") + ": not found, or not readable\n");
}

TEST_F(ToolCommandsTest, WrongUsage)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"check"},
        {"frobnicate", "x.adb"},
        {"new", "x.adb", "extra"},
        {"list", "x.adb", "--from"},
        {"list", "x.adb", "--from", "2001/2/30"},
        {"list", "x.adb", "--from", "11/28"},
        {"list", "x.adb", "--since", "2001/1/1"},
    };
    for (const auto& arguments : cases) EXPECT_EQ(Run(arguments), kToolUsage);
    // None of the refused commands may create x.adb.
    EXPECT_FALSE(fs::exists(PathOf("x.adb")));
}

// A value that is no date is named, with the option it was given to, on the
// line before the usage text.
TEST_F(ToolCommandsTest, ABadDateIsNamedWithItsOption)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"list", "x.adb", "--from", "2001/2/30"}, "--from: \"2001/2/30\""},
        {{"list", "x.adb", "--to", "yesterday"}, "--to: \"yesterday\""},
        {{"list", "x.adb", "--from", "2001/1/1", "--to", "2078/1/1"}, "--to: \"2078/1/1\""},
        {{"agenda", "x.adb", "--date", "2001/11/31"}, "--date: \"2001/11/31\""},
        {{"add", "x.adb", "--date", "soon"}, "--date: \"soon\""},
        {{"export-csv", "x.adb", "out.csv", "--from", "2001/13/1"}, "--from: \"2001/13/1\""},
    };
    for (const auto& [arguments, named] : cases) {
        EXPECT_EQ(Run(arguments), kToolUsage);
        // rfind with position 0 tests that the error starts with the option and its quoted value.
        // 2078/1/1 is a real calendar date but lies past the accepted range.
        EXPECT_EQ(err.str().rfind(named + " is not a date from 1951/1/1 to 2077/12/31", 0), 0u) << err.str();
        EXPECT_NE(err.str().find("usage:"), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace dz
