// import-csv on files other programs write: what it takes, what it names,
// and that it never reports success when it read nothing.
#include "exchange/exchange_samples.h"
#include "fakes/scoped_environment.h"
#include "repeat/item_change_bench.h"
#include "tool/tool_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace dz {
namespace {

using namespace repeat_test;

// 表題,期日 in UTF-8.
constexpr const char* kUtf8Header = "\xE8\xA1\xA8\xE9\xA1\x8C,\xE6\x9C\x9F\xE6\x97\xA5\n";

// Each test starts from an empty schedule and points XDG_CONFIG_HOME at its own folder, so no user
// settings are read.
struct CsvRowsTool : testing::Test {
    CsvRowsTool() { bench.OpenSchedule(store_test::ScheduleOf({}, 1)); }

    std::string Schedule() const { return OnDisk(bench.Paths().schedule); }

    // Writes the bytes unchanged into in.csv, so line endings and encoding reach the importer as
    // given. Then it runs import-csv on that file with any options.
    int Import(const std::string& bytes, std::vector<std::string> options = {})
    {
        const std::string file = bench.temp.Path() + "in.csv";
        std::ofstream(file, std::ios::binary) << bytes;
        std::vector<std::string> words{"import-csv", Schedule(), file};
        words.insert(words.end(), options.begin(), options.end());
        out.str("");
        err.str("");
        return RunToolCommand(words, out, err);
    }

    std::string Listed()
    {
        std::ostringstream listed, listErr;
        RunToolCommand({"list", Schedule()}, listed, listErr);
        return listed.str();
    }

    ItemChangeBench bench{{Holding::Memory, Thread::Foreground}};
    ScopedEnvironment config{"XDG_CONFIG_HOME", bench.temp.Path()};
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CsvRowsTool, AnUndatedRowFallsOnTheDateGivenAndBadRowsAreNamedByLine)
{
    ASSERT_EQ(Import(std::string(kUtf8Header) + "undated\nbad,2025/13/45\ndated,2025/3/9\n", {"--date", "2025/3/4"}), 0)
        << err.str();
    EXPECT_EQ(out.str(), "2 items imported\n");
    EXPECT_NE(err.str().find("in.csv:3: not imported"), std::string::npos) << err.str();
    const std::string listed = Listed();
    EXPECT_NE(listed.find("2025/3/4\t"), std::string::npos) << listed;
    EXPECT_NE(listed.find("2025/3/9\t"), std::string::npos) << listed;
}

TEST_F(CsvRowsTool, NeverReportsSuccessWhenNothingWasRead)
{
    // An English header names none of the known fields and is refused. A known header whose rows
    // have an empty title or the date 2025/2/30 fails with no row read, and the schedule stays
    // empty.
    EXPECT_EQ(Import("Subject,Start Date\r\nLunch,1/5/2025\r\n"), 1);
    EXPECT_NE(err.str().find("names no field"), std::string::npos) << err.str();
    EXPECT_EQ(Import(std::string(kUtf8Header) + ",2025/1/5\nbad,2025/2/30\n"), 1);
    EXPECT_NE(err.str().find("no row could be read"), std::string::npos) << err.str();
    EXPECT_EQ(Listed(), "");
}

}  // namespace
}  // namespace dz
