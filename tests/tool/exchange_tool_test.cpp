/*
 * Runs the CSV and calendar-file commands on a schedule holding one sample meeting. It checks the
 * files they write, the items they store, and the text and status they report. RunIn calls
 * RunToolCommand or RunCalendarCommand with fresh streams and gathers status, output and error
 * into a ToolRun. XDG_CONFIG_HOME points at the bench's temporary folder, so settings exist only
 * when a test writes them. The last test runs the built tool through a shell and inspects what it
 * links.
 */
#include "exchange/exchange_samples.h"
#include "fakes/scoped_environment.h"
#include "platform/iconv_code_page.h"
#include "repeat/item_change_bench.h"
#include "tool/calendar/calendar_commands.h"
#include "tool/command_output.h"
#include "tool/tool_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace dz {
namespace {

using namespace repeat_test;

// Reads in binary so that CR LF line ends and code-page bytes compare exactly.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ToolRun {
    int status = 0;
    std::string out;
    std::string err;
};

using RunCommand = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

// Both command runners share one signature, so either can be run and captured the same way.
ToolRun RunIn(RunCommand command, const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = command(arguments, out, err);
    return {status, out.str(), err.str()};
}

ToolRun RunTool(const std::vector<std::string>& arguments) { return RunIn(RunToolCommand, arguments); }

// Calendar files are the companion's: the tool hands these commands over
// with the same words.
ToolRun RunCalendar(const std::vector<std::string>& arguments) { return RunIn(RunCalendarCommand, arguments); }

struct ExchangeTool : testing::Test {
    // The user's settings are the test's own: none, until a test writes them.
    ExchangeTool() { bench.OpenSchedule(store_test::ScheduleOf({exchange_test::MeetingItem()}, 9)); }

    std::string Schedule() const { return OnDisk(bench.Paths().schedule); }
    std::string InFolder(const std::string& name) const { return bench.temp.Path() + name; }

    ItemChangeBench bench{{Holding::Memory, Thread::Foreground}};
    ScopedEnvironment config{"XDG_CONFIG_HOME", bench.temp.Path()};
};

TEST_F(ExchangeTool, ExportsTheScheduleAsTheProgramDoesInTheDefaultTwelveHourStyle)
{
    // With no settings the time style is twelve-hour, so 10:00 prints as 10:00am. The header is
    // encoded through the code page while the data row is plain ASCII, and every line ends with CR
    // LF.
    const ToolRun run = RunTool({"export-csv", Schedule(), InFolder("out.csv")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Contents(InFolder("out.csv")),
              IconvCodePage().ToMultiByte(u"\"表題\",\"開始\",\"終了\",\"場所\",\"有効\",\"事前\",\"ﾒﾓ\",\"期日\","
                                          u"\"連続\",\"詳細\",\"月\",\"週\",\"日\",\"To\",\"秘\"\r\n") +
                  "\"Meeting\",\"10:00am\",\"11:00am\",\"Room 3\",\"1\",\"15\",\"Bring notes<col#002>\","
                  "\"2001/11/28\",\"1\",\"None\",\"1\",\"1\",\"1\",\"0\",\"0\"\r\n");
}

TEST_F(ExchangeTool, ReadsTheUsersSettingsAsTheProgramDoes)
{
    std::filesystem::create_directories(InFolder("Pelrin"));
    // The written settings switch the export to 10:00 and 11:00 without am, and the settings file
    // is left exactly as written.
    std::ofstream(InFolder("Pelrin/Duzarodivaz.ini")) << "[General]\nTimeFormat=@ByteArray(\\x1\\0\\0\\0)\n";
    ASSERT_EQ(RunTool({"export-csv", Schedule(), InFolder("out.csv")}).status, 0);
    EXPECT_NE(Contents(InFolder("out.csv")).find("\"Meeting\",\"10:00\",\"11:00\""), std::string::npos);
    EXPECT_EQ(Contents(InFolder("Pelrin/Duzarodivaz.ini")), "[General]\nTimeFormat=@ByteArray(\\x1\\0\\0\\0)\n");
}

TEST_F(ExchangeTool, ImportsAnExportAsOneChangeThatTakingBackRemoves)
{
    // Exporting only November 2001 yields one row. The bytes from before the import are kept to
    // compare after the undo.
    ASSERT_EQ(
        RunTool({"export-csv", Schedule(), InFolder("out.csv"), "--from", "2001/11/1", "--to", "2001/12/1"}).status, 0);
    const store_test::Bytes before = bench.Schedule();

    const ToolRun run = RunTool({"import-csv", Schedule(), InFolder("out.csv"), "--secret", "swap", "--todo", "todo"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1 items imported\n");
    const std::vector<ItemRecord> records = bench.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Secret, 1);
    EXPECT_EQ(records[1].ToDo, 1);
    EXPECT_EQ(records[1].StartTime, MakePackedTime(10, 0));

    // One swap with the previous state restores the exact bytes, so the import was stored as a
    // single change.
    ASSERT_TRUE(bench.store.SwapWithPrevious());
    EXPECT_EQ(bench.Schedule(), before);
}

TEST_F(ExchangeTool, ARangeThatHoldsNothingExportsTheHeaderAlone)
{
    // The meeting falls on 2001/11/28, before the range, so only the header line is written.
    ASSERT_EQ(RunTool({"export-csv", Schedule(), InFolder("out.csv"), "--from", "2001/11/29"}).status, 0);
    const std::string exported = Contents(InFolder("out.csv"));
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 1);
}

TEST_F(ExchangeTool, FileErrorsEndWithTheFileAndTheReason)
{
    const ToolRun unread = RunTool({"import-csv", Schedule(), InFolder("missing.csv")});
    EXPECT_EQ(unread.status, 1);
    EXPECT_EQ(unread.err, InFolder("missing.csv") + ": not found, or not readable\n");

    const ToolRun unwritten = RunTool({"export-csv", Schedule(), InFolder("none/out.csv")});
    EXPECT_EQ(unwritten.status, 1);
    EXPECT_EQ(unwritten.err, InFolder("none/out.csv") + ": cannot be written\n");

    // Exporting onto the schedule's own path fails with 1 and leaves its one record in place.
    const ToolRun overSchedule = RunTool({"export-csv", Schedule(), Schedule()});
    EXPECT_EQ(overSchedule.status, 1);
    EXPECT_EQ(bench.Records().size(), 1u);
}

TEST_F(ExchangeTool, RefusesWordsItDoesNotKnow)
{
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"export-csv", Schedule()},
             {"export-csv", Schedule(), "out.csv", "--from"},
             {"export-csv", Schedule(), "out.csv", "--since", "2001/1/1"},
             {"export-csv", Schedule(), "out.csv", "--to", "1/1"},
             {"import-csv", Schedule(), "in.csv", "--secret", "hidden"},
             {"import-csv", Schedule(), "in.csv", "--todo"},
         })
        EXPECT_EQ(RunTool(words).status, 2) << words.back();
}

TEST_F(ExchangeTool, ExportsToACalendarFileTwiceWithoutDuplicatesAndImportsItBackOnce)
{
    const std::string calendar = InFolder("plan.ics");
    // --alarms writes the meeting's reminder as TRIGGER:-PT15M. A second export adds nothing,
    // since the file already holds the meeting.
    const ToolRun first = RunCalendar({"export-ics", Schedule(), calendar, "--alarms"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "1 appointments added\n");
    const std::string written = Contents(calendar);
    EXPECT_NE(written.find("SUMMARY:Meeting\r\n"), std::string::npos);
    EXPECT_NE(written.find("TRIGGER:-PT15M\r\n"), std::string::npos);
    EXPECT_EQ(RunCalendar({"export-ics", Schedule(), calendar}).out, "0 appointments added\n");

    // The schedule already has the meeting; a fresh one takes it in.
    EXPECT_EQ(RunCalendar({"import-ics", Schedule(), calendar}).out, "0 items imported, 1 already present\n");
    // A new, empty schedule takes the meeting in once, and list shows it at 10:00 on 2001/11/28.
    ASSERT_EQ(RunTool({"new", InFolder("fresh.adb")}).status, 0);
    const ToolRun imported = RunCalendar({"import-ics", InFolder("fresh.adb"), calendar});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "1 items imported, 0 already present\n");
    const ToolRun listed = RunTool({"list", InFolder("fresh.adb")});
    EXPECT_NE(listed.out.find("2001/11/28\t10:00\t"), std::string::npos) << listed.out;
}

TEST_F(ExchangeTool, RefusesACalendarFileThatIsNoneAndChangesNothing)
{
    // The file starts like a calendar component but is no calendar, and it is never ended.
    std::ofstream(InFolder("broken.ics")) << "BEGIN:VTODO\r\nnonsense\r\n";
    const store_test::Bytes before = bench.Schedule();
    const ToolRun imported = RunCalendar({"import-ics", Schedule(), InFolder("broken.ics")});
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.err, InFolder("broken.ics") + ": not a calendar file\n");
    // Export refuses the broken file too and leaves its bytes as they were, and neither command
    // changes the schedule.
    const ToolRun exported = RunCalendar({"export-ics", Schedule(), InFolder("broken.ics")});
    EXPECT_EQ(exported.status, 1);
    EXPECT_EQ(Contents(InFolder("broken.ics")), "BEGIN:VTODO\r\nnonsense\r\n");
    EXPECT_EQ(bench.Schedule(), before);
}

TEST_F(ExchangeTool, TheToolHandsCalendarFilesToItsCompanionAndLinksNoLibical)
{
    const std::string tool = DZ_TOOL_PATH;
    const std::string calendar = InFolder("plan.ics");
    // Paths are single-quoted for the shell, and standard error is folded into the captured
    // output.
    const auto [exported, status] =
        tool_test::CommandOutput(tool + " export-ics '" + Schedule() + "' '" + calendar + "' 2>&1");
    EXPECT_EQ(status, 0) << exported;
    EXPECT_EQ(exported, "1 appointments added\n");
    EXPECT_NE(Contents(calendar).find("SUMMARY:Meeting\r\n"), std::string::npos);

    // The companion names the bad date; the tool's usage text follows.
    const auto [refused, usageStatus] =
        tool_test::CommandOutput(tool + " export-ics '" + Schedule() + "' out.ics --alarms --to 1950/12/31 2>&1");
    EXPECT_EQ(usageStatus, 2);
    // rfind from position 0 matches only at the start, so the companion's message must begin the
    // output, with the usage text after it.
    EXPECT_EQ(refused.rfind("--to: \"1950/12/31\" is not a date from 1951/1/1 to 2077/12/31", 0), 0u) << refused;
    EXPECT_NE(refused.find("usage:"), std::string::npos) << refused;

    // ldd lists the libraries the tool loads: libc must be there, and libical and libicu must not.
    const auto [libraries, lddStatus] = tool_test::CommandOutput("ldd " + tool);
    ASSERT_EQ(lddStatus, 0);
    EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("libical"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("libicu"), std::string::npos) << libraries;
}

}  // namespace
}  // namespace dz
