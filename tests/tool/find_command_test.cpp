/*
 * Runs the tool's find command on a schedule of five stored items and checks the exit code, the
 * listed lines and the error stream. SetUp writes the schedule before every test. Run empties both
 * streams before each call, so every case compares only its own output. The cases cover matching
 * in title, location and memo, case-insensitive ASCII, the --from bound, a missing or damaged
 * file, and malformed command lines.
 */
#include "calendar/packed_date.h"
#include "platform/iconv_code_page.h"
#include "store/store_bench.h"
#include "tool/tool_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace dz {
namespace {

using store_test::Item;
using store_test::ScheduleOf;
using store_test::StoreBench;

// Three item dates: from 2001/11/29 only kDec3 and kDec24 remain, and from 2001/12/4 only kDec24
// does.
constexpr std::uint16_t kNov28 = MakePackedDate(2001, 11, 28);
constexpr std::uint16_t kDec3 = MakePackedDate(2001, 12, 3);
constexpr std::uint16_t kDec24 = MakePackedDate(2001, 12, 24);

// Texts in the device code page, as the program stores them.
ItemRecord Stored(std::uint16_t date, std::u16string_view title, std::u16string_view location, std::u16string_view memo,
                  std::uint32_t serial)
{
    // Titles, locations and memos are written in multibyte form, so finding 議 or 本社 below depends
    // on how these texts are stored.
    const IconvCodePage codePage;
    // The serial given here is the third column of each listed line, for example 3 for Lunch.
    ItemRecord item = Item(date, codePage.ToMultiByte(title), 0, 0, serial);
    record_test::SetText(item.Location, codePage.ToMultiByte(location));
    record_test::SetMemo(item.Memo, codePage.ToMultiByte(memo));
    return item;
}

class FindCommandTest : public testing::Test {
protected:
    // The schedule is rewritten before every test, so the damaged file written in one test never
    // reaches the next.
    void SetUp() override
    {
        // Lunch holds "dent" only in its memo and 歯医者 holds it only in its location, so the first
        // case shows that all three fields are searched.
        store_test::WriteFile(bench.Paths().schedule,
                              ScheduleOf({
                                  Stored(kNov28, u"Dentist", u"", u"<col#001>", 1),
                                  Stored(kNov28, u"歯医者", u"Dental clinic", u"", 2),
                                  Stored(kDec3, u"Lunch", u"", u"ask about the DENTAL bill<col#000>", 3),
                                  Stored(kDec3, u"定例会議", u"本社", u"議事録を送る", 4),
                                  Stored(kDec24, u"Party", u"Hall", u"", 5),
                              }));
    }

    // Both streams are emptied first because the test loops call Run several times and compare
    // each stream's whole text.
    int Run(std::vector<std::string> arguments)
    {
        out.str("");
        err.str("");
        return RunToolCommand(arguments, out, err);
    }

    std::string Schedule() const { return OnDisk(bench.Paths().schedule); }

    StoreBench bench;
    std::ostringstream out;
    std::ostringstream err;
};

// One find run: the words that follow the schedule path, and the exact expected listing, one
// tab-separated line per item in date order.
struct FindCase {
    std::vector<std::string> words;  // after FILE
    std::string listed;
};

TEST_F(FindCommandTest, ListsTheItemsWhoseTitleLocationOrMemoHoldTheText)
{
    // "DENTIST" misses the Lunch memo, which holds DENTAL. The full-width "Ｄｅｎｔ" and the over-long
    // "dentistry" match nothing, yet those runs still succeed with an empty listing.
    const FindCase cases[] = {
        {{"dent"},
         "2001/11/28\tNone\t1\tDentist\n"
         "2001/11/28\tNone\t2\t歯医者\n"
         "2001/12/3\tNone\t3\tLunch\n"},
        {{"DENTIST"}, "2001/11/28\tNone\t1\tDentist\n"},
        {{"議"}, "2001/12/3\tNone\t4\t定例会議\n"},
        {{"本社"}, "2001/12/3\tNone\t4\t定例会議\n"},
        {{"hall"}, "2001/12/24\tNone\t5\tParty\n"},
        {{"dent", "--from", "2001/11/29"}, "2001/12/3\tNone\t3\tLunch\n"},
        {{"dent", "--from", "2001/12/4"}, ""},
        {{"Ｄｅｎｔ"}, ""},
        {{"dentistry"}, ""},
    };
    for (const FindCase& c : cases) {
        // The trace shows only the first word, so the cases that share "dent" are told apart by
        // the values in the failing expectation.
        SCOPED_TRACE(c.words[0]);
        std::vector<std::string> arguments{"find", Schedule()};
        arguments.insert(arguments.end(), c.words.begin(), c.words.end());
        ASSERT_EQ(Run(arguments), kToolSuccess) << err.str();
        EXPECT_EQ(out.str(), c.listed);
        EXPECT_EQ(err.str(), "");
    }
}

TEST_F(FindCommandTest, AMissingOrDamagedScheduleFailsWithOneLine)
{
    // A missing path fails with the path followed by one fixed reason.
    EXPECT_EQ(Run({"find", Schedule() + ".none", "dent"}), kToolFailure);
    EXPECT_EQ(err.str(), Schedule() + ".none: not found, or not readable\n");

    store_test::Bytes damaged = bench.Schedule();
    // The first record runs past the record area.
    PutLittleEndian(std::span(damaged).subspan(store_test::Number32At(damaged, kDataOffsetAt), 2), 0x7FFF);
    // This overwrites the schedule that SetUp wrote; the next test gets a fresh one.
    store_test::WriteFile(bench.Paths().schedule, damaged);
    EXPECT_EQ(Run({"find", Schedule(), "dent"}), kToolFailure);
    EXPECT_EQ(out.str(), "");
    const std::string reason = err.str();
    // Only the count of lines is fixed here, not the wording of the reason.
    EXPECT_EQ(std::count(reason.begin(), reason.end(), '\n'), 1) << reason;
}

TEST_F(FindCommandTest, WrongUsage)
{
    // No words, an empty word, --from with no date or a date without a year, and the unknown --to
    // option all end as usage errors with nothing printed.
    const std::vector<std::vector<std::string>> cases = {
        {"find"},
        {"find", Schedule()},
        {"find", Schedule(), ""},
        {"find", Schedule(), "dent", "--from"},
        {"find", Schedule(), "dent", "--from", "11/28"},
        {"find", Schedule(), "dent", "--to", "2001/12/1"},
    };
    for (const auto& arguments : cases) {
        EXPECT_EQ(Run(arguments), kToolUsage) << arguments.size();
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace dz
