/*
 * Checks what the tool says and where it says it. Help and version go to standard output. A usage
 * error puts a reason line and a usage line on standard error. A schedule that doesn't read, an
 * item text that doesn't parse, and an import that isn't CSV each fail with one sentence. SetUp
 * makes a fresh schedule with "new" before each test. The last test runs the built program as its
 * own process.
 */
#include "tool/command_output.h"
#include "tool/tool_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace tool_test;

class ToolMessagesTest : public ToolFixture {
protected:
    // ASSERT in SetUp stops the test when the schedule cannot be made, and err shows why.
    void SetUp() override { ASSERT_EQ(Run({"new", Plan()}), kToolSuccess) << err.str(); }

    std::string Plan() const { return PathOf("plan.adb"); }

    // Splits on '\n' and drops the newlines; a trailing newline adds no empty line, because the
    // loop stops once at reaches the end. E.g. "a\nb\n" gives {"a", "b"} and "a\n\nb" gives {"a",
    // "", "b"}; with no newline left, end is npos, substr takes the rest and at jumps to the end.
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end - at));
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return lines;
    }
};

TEST_F(ToolMessagesTest, HelpAndVersionGoToStandardOutputAndSucceed)
{
    ASSERT_EQ(Run({"--help"}), kToolSuccess);
    EXPECT_EQ(err.str(), "");
    const std::string help = out.str();
    // The help must open with the general usage line and contain each of these pieces somewhere.
    EXPECT_TRUE(help.starts_with("usage: duzarodivaz-tool COMMAND FILE")) << help;
    for (const char* named :
         {"  duzarodivaz-tool agenda FILE", "  duzarodivaz-tool render month", "24-hour", "Exit status"}) {
        EXPECT_NE(help.find(named), std::string::npos) << named;
    }

    ASSERT_EQ(Run({"agenda", "--help"}), kToolSuccess);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str(), "usage: duzarodivaz-tool agenda FILE [--date Y/M/D] [--days N] [--secret]\n");

    ASSERT_EQ(Run({"--version"}), kToolSuccess);
    EXPECT_EQ(err.str(), "");
    // DZ_TEST_VERSION is supplied by the build, so the expected text follows the version being
    // built.
    EXPECT_EQ(out.str(), std::string("duzarodivaz-tool ") + DZ_TEST_VERSION + "\n");
}

// Each wrong command line: its reason on one line, then the one usage line
// of the command (or, without a command, the short list of commands);
// nothing on standard output.
TEST_F(ToolMessagesTest, AUsageErrorSaysWhyInOneLineAndShowsTheShortUsage)
{
    const std::string plan = Plan();
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "no command given"},
        {{"frobnicate", plan}, "\"frobnicate\" is not a command"},
        {{"-h"}, "\"-h\" is not a command"},
        {{"check"}, "FILE is missing"},
        {{"check", plan, "extra"}, "\"extra\" is one word too many"},
        {{"new", plan, "--forced"}, "\"--forced\" is not an option of this command"},
        {{"list", plan, "--since", "2001/1/1"}, "\"--since\" is not an option of this command"},
        {{"list", plan, "--from"}, "--from needs a date after it"},
        {{"find", plan}, "TEXT is missing"},
        {{"agenda", plan, "--days", "-3"}, "--days: \"-3\" is not a number of days from 1 to 46752"},
        {{"agenda", plan, "--days", "abc"}, "--days: \"abc\" is not a number of days from 1 to 46752"},
        {{"agenda", plan, "--days"}, "--days needs a number of days after it"},
        {{"next-alarm", plan, "--now", "2001/11/28"},
         "--now: \"2001/11/28\" is not a minute written \"Y/M/D H:MM\" (24-hour, quoted as one word)"},
        {{"add", plan, "--when", "2001/2/3"}, "\"--when\" is not an option of this command"},
        {{"copy", plan}, "DEST is missing"},
        {{"export-csv", plan}, "OUT.csv is missing"},
        {{"import-csv", plan, "in.csv", "--secret", "hidden"},
         "--secret: \"hidden\" is not one of original, normal, secret or swap"},
        {{"import-csv", plan, "in.csv", "--todo"}, "--todo needs original, appointment, todo or swap after it"},
    };
    for (const auto& [arguments, reason] : cases) {
        // Names the failing argument list in any message from this iteration.
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(Run(arguments), kToolUsage);
        EXPECT_EQ(out.str(), "");
        const std::vector<std::string> lines = Lines(err.str());
        // At least a reason line and a usage line; ASSERT avoids indexing past the end below.
        ASSERT_GE(lines.size(), 2u) << err.str();
        EXPECT_EQ(lines[0], reason);
        EXPECT_TRUE(lines[1].starts_with("usage: duzarodivaz-tool ")) << lines[1];
        // Without a known command ("-h" counts as unknown, unlike "--help") the general usage with
        // the COMMAND placeholder is expected. It has three lines, the extra one being the short
        // list of commands. A known command shows its own usage, e.g. {"check"} expects "usage:
        // duzarodivaz-tool check " and exactly two lines.
        const bool known = !arguments.empty() && arguments[0] != "frobnicate" && arguments[0] != "-h";
        const std::string command = known ? arguments[0] : "COMMAND";
        EXPECT_TRUE(lines[1].starts_with("usage: duzarodivaz-tool " + command + ' ')) << lines[1];
        EXPECT_EQ(lines.size(), command == "COMMAND" ? 3u : 2u) << err.str();
    }
}

TEST_F(ToolMessagesTest, AFileThatIsNotAScheduleIsSaidInASentence)
{
    // Six bytes of plain text; every command that reads a schedule must refuse it in one sentence
    // naming the file.
    WriteFile("notes.adb", {'h', 'e', 'l', 'l', 'o', '\n'});
    for (const char* command : {"check", "list", "agenda", "next-alarm", "undo"}) {
        EXPECT_EQ(Run({command, PathOf("notes.adb")}), kToolFailure) << command;
        EXPECT_EQ(err.str(), PathOf("notes.adb") + ": not a schedule file\n") << command;
    }
}

TEST_F(ToolMessagesTest, AddNamesTheScheduleWhenTheItemDoesNotRead)
{
    // Three item texts that must each be refused; the second has a start minute of 77. The message
    // names the schedule, says nothing was added and ends in its only newline.
    for (const char* text : {"開始:9:00\n", "表題:Late\n開始:9:77\n", "表題:Undated\n期日:11/28\n"}) {
        EXPECT_EQ(RunWithInput({"add", Plan()}, text), kToolFailure) << text;
        const std::string said = err.str();
        EXPECT_TRUE(said.starts_with(Plan() + ": nothing added: ")) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// A file that gives no item is refused and the schedule keeps its state; a
// CSV file of captions alone (an export of an empty range) imports nothing.
TEST_F(ToolMessagesTest, ImportOfAFileThatIsNotCsvSaysSoAndFails)
{
    // Kept to show that the refused import leaves the schedule file byte for byte as it was.
    const Bytes before = FileBytes("plan.adb");
    WriteFile("notes.txt", {'B', 'u', 'y', ' ', 'm', 'i', 'l', 'k', '\n', 'C', 'a', 'l', 'l', '\n'});
    EXPECT_EQ(Run({"import-csv", Plan(), PathOf("notes.txt")}), kToolFailure);
    EXPECT_EQ(out.str(), "");
    const std::string said = err.str();
    EXPECT_TRUE(said.starts_with(PathOf("notes.txt") + ": not a CSV file of items")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(FileBytes("plan.adb"), before);

    // Only the caption row, ended by CRLF: it still counts as CSV and imports zero items
    // successfully.
    const std::string header = "\"表題\",\"開始\"\r\n";
    WriteFile("empty.csv", Bytes(header.begin(), header.end()));
    EXPECT_EQ(Run({"import-csv", Plan(), PathOf("empty.csv")}), kToolSuccess) << err.str();
    EXPECT_EQ(out.str(), "0 items imported\n");
}

// Run from cron, without a runtime folder, the drawing companion says
// nothing when it succeeds.
TEST_F(ToolMessagesTest, RenderWithoutARuntimeFolderPrintsNothing)
{
    // Runs the built program through the shell with XDG_RUNTIME_DIR removed from its environment.
    // Standard error is merged into standard output, so a warning on either stream lands in said.
    // The paths are single-quoted as one shell word each.
    const auto [said, status] =
        CommandOutput("env -u XDG_RUNTIME_DIR " + std::string(DZ_TOOL_PATH) + " render month --date 2001/11/14 '" +
                      Plan() + "' '" + PathOf("month.png") + "' 2>&1");
    EXPECT_EQ(status, kToolSuccess);
    EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace dz
