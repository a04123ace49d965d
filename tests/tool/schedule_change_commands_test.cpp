/*
 * Exercises the tool's changing commands (new, add, undo and copy) on a schedule file in the
 * fixture's folder. Each test checks what list prints, the file's bytes, its previous version
 * plan.adb.prv, its permissions or the single error line. SetUp makes an empty plan.adb before
 * every test. Add pipes item text into "add" and asserts success, and Records runs "list" and
 * keeps date, time and title. Refused commands are checked by taking the file's bytes before and
 * comparing them after, which holds that a failure leaves the schedule as it was.
 */
#include "fakes/scoped_environment.h"
#include "platform/posix_file_system.h"
#include "tool/tool_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace tool_test;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kMeeting = "表題:Meeting\n開始:10:00\n期日:2001/11/28\n";
const std::string kLunch = "表題:Lunch\n開始:12:00\n期日:2001/11/29\n";

class ScheduleChangeCommands : public ToolFixture {
protected:
    // The fresh empty schedule is what later checks rely on. For example, its size is the 507
    // bytes the first test finds in the previous version, and undo finds no previous version.
    void SetUp() override { ASSERT_EQ(Run({"new", Plan()}), kToolSuccess) << err.str(); }

    std::string Plan() const { return PathOf("plan.adb"); }

    // Options go after the path, so {"--date", "2002/1/7"} gives add plan.adb --date 2002/1/7, and
    // the text arrives as standard input. ASSERT_EQ inside this void helper only returns from Add,
    // so the calling test goes on after a failed add, with the failure recorded.
    void Add(const std::string& text, std::vector<std::string> options = {})
    {
        std::vector<std::string> arguments{"add", Plan()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        ASSERT_EQ(RunWithInput(arguments, text), kToolSuccess) << err.str();
    }

    // "date time title" of every record, as list prints them.
    std::vector<std::string> Records(const std::string& path)
    {
        EXPECT_EQ(Run({"list", path}), kToolSuccess) << err.str();
        std::vector<std::string> records;
        std::istringstream lines(out.str());
        // Each list line holds date, time, serial and title separated by tabs, and the title takes
        // the rest of the line. The serial is dropped, so "2001/11/28\t10:00\t1\tMeeting" becomes
        // "2001/11/28 10:00 Meeting".
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string date, time, serial, title;
            std::getline(fields, date, '\t');
            std::getline(fields, time, '\t');
            std::getline(fields, serial, '\t');
            std::getline(fields, title);
            records.push_back(date + ' ' + time + ' ' + title);
        }
        return records;
    }

    std::vector<std::string> Records() { return Records(Plan()); }
};

TEST_F(ScheduleChangeCommands, AddStoresEveryDayOfEveryOccurrenceInOneCommit)
{
    // The rule's dates are 2001/11/29 and 2001/12/6, and each occurrence runs two days, so four
    // records are expected: 11/29, 11/30, 12/6 and 12/7.
    Add("表題:Camp\n開始:10:30\n期日:2001/11/29\n連続:2\n詳細:日間 2001/11/29 2001/12/6 7 Date 11/29\n");

    EXPECT_THAT(Records(), ElementsAre("2001/11/29 10:30 Camp", "2001/11/30 10:30 Camp", "2001/12/6 10:30 Camp",
                                       "2001/12/7 10:30 Camp"));
    // The previous version still holds the 507 bytes of the freshly made empty schedule. So all
    // four records went in with one commit, not one commit per record.
    EXPECT_EQ(FileBytes("plan.adb.prv").size(), 507u);
}

TEST_F(ScheduleChangeCommands, AMonthEndRuleFromAShortMonthKeepsItsDay)
{
    // The rule asks for day 31 starting from April, which has only 30 days. The expected rows show
    // May and July on the 31st and June on its 30th, so the short first month does not pin later
    // months to day 30. "None10:00" lists with no time.
    Add("表題:Rent\n期日:2001/4/30\n開始:None10:00\n詳細:月間 2001/4/30 2001/7/31 1 Date 4/31\n");

    EXPECT_THAT(Records(), ElementsAre("2001/4/30 None Rent", "2001/5/31 None Rent", "2001/6/30 None Rent",
                                       "2001/7/31 None Rent"));
}

TEST_F(ScheduleChangeCommands, AnItemWithoutADateFallsOnTheGivenDay)
{
    // --date only supplies a day to text that has none. Meeting's own date wins, which is why it
    // lists on 2001/11/28 and not on 2002/1/7.
    Add("表題:Call\n開始:9:15\n", {"--date", "2002/1/7"});
    Add(kMeeting, {"--date", "2002/1/7"});

    EXPECT_THAT(Records(), ElementsAre("2001/11/28 10:00 Meeting", "2002/1/7 9:15 Call"));
}

// A script's times mean the same on every machine: 24-hour whatever the
// window's time style, with am and pm still read.
TEST_F(ScheduleChangeCommands, AddReadsTimesInTwentyFourHoursWhateverTheTimeStyle)
{
    // The tool now reads the settings file written below, under this test's folder, for as long as
    // `configured` is in scope.
    const std::string config = PathOf("config");
    fs::create_directories(config + "/Pelrin");
    const ScopedEnvironment configured("XDG_CONFIG_HOME", config);
    struct Case {
        const char* written;
        const char* stored;
    };
    // Each case pairs the time as written with how list prints it: "8:15pm" is stored as 20:15,
    // and "None0:00" prints as None.
    const Case cases[] = {{"8:15", "8:15"},    {"0:30", "0:30"},   {"12:00", "12:00"},
                          {"8:15pm", "20:15"}, {"9:00am", "9:00"}, {"None0:00", "None"}};
    // Each TimeFormat value is written to the settings file before its pass, and every case runs
    // under both values.
    for (const char* style : {"\\0", "\\x1"}) {
        std::ofstream(config + "/Pelrin/Duzarodivaz.ini")
            << "[General]\nTimeFormat=@ByteArray(" << style << "\\0\\0\\0)\n";
        for (const Case& c : cases) {
            // --force empties the schedule before each case, so Records shows only the one item
            // just added.
            ASSERT_EQ(Run({"new", Plan(), "--force"}), kToolSuccess) << err.str();
            Add(std::string("表題:T\n開始:") + c.written + "\n期日:2001/11/28\n");
            EXPECT_THAT(Records(), ElementsAre(std::string("2001/11/28 ") + c.stored + " T")) << style << c.written;
        }
    }
}

TEST_F(ScheduleChangeCommands, TextThatDoesNotReadIsRefusedAndChangesNothing)
{
    Add(kMeeting);
    const Bytes before = FileBytes("plan.adb");
    // Each text fails in its own way: empty input, no title line, February 30, minute 99, a date
    // without its year, and raw bytes that are not text.
    const std::string texts[] = {
        "",
        "開始:10:00\n期日:2001/11/28\n",
        "表題:x\n期日:2001/2/30\n",
        "表題:x\n開始:10:99\n期日:2001/11/28\n",
        "表題:x\n期日:11/28\n",
        "\xFF\xFE\n",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(RunWithInput({"add", Plan()}, text), kToolFailure) << text;
        const std::string reason = err.str();
        // Whatever the cause, the reason must be exactly one line ending in a newline.
        EXPECT_EQ(std::count(reason.begin(), reason.end(), '\n'), 1) << text;
        EXPECT_TRUE(reason.ends_with('\n')) << text;
    }
    // This is compared once, after all six refusals, so none of them touched the file.
    EXPECT_EQ(FileBytes("plan.adb"), before);
}

TEST_F(ScheduleChangeCommands, UndoSwapsTheLastChangeBackAndForth)
{
    Add(kMeeting);
    Add(kLunch);

    // The first undo trades plan.adb with its previous version, which drops Lunch. The second
    // trades them back, so repeated undo toggles between two versions and never steps further
    // back.
    ASSERT_EQ(Run({"undo", Plan()}), kToolSuccess) << err.str();
    EXPECT_THAT(Records(), ElementsAre("2001/11/28 10:00 Meeting"));
    ASSERT_EQ(Run({"undo", Plan()}), kToolSuccess) << err.str();
    EXPECT_THAT(Records(), ElementsAre("2001/11/28 10:00 Meeting", "2001/11/29 12:00 Lunch"));
}

TEST_F(ScheduleChangeCommands, UndoWithoutAPreviousVersionFails)
{
    // A schedule made by new has had no commit yet, so there is no .prv to go back to.
    EXPECT_EQ(Run({"undo", Plan()}), kToolFailure);
    EXPECT_EQ(err.str(), Plan() + ": no previous version to go back to\n");
}

TEST_F(ScheduleChangeCommands, CopyWritesTheScheduleToANewFile)
{
    Add(kMeeting);

    ASSERT_EQ(Run({"copy", Plan(), PathOf("backup.adb")}), kToolSuccess) << err.str();

    EXPECT_EQ(FileBytes("backup.adb"), FileBytes("plan.adb"));
}

TEST_F(ScheduleChangeCommands, CopyOntoAnotherNameOfTheScheduleIsRefused)
{
    Add(kMeeting);
    const Bytes before = FileBytes("plan.adb");
    // These give three other names for the same file: a hard link, a path through a symlinked
    // folder, and a path with "./" in it. Copying onto any of them would overwrite the source, so
    // each must be refused with plan.adb unchanged.
    fs::create_hard_link(Plan(), PathOf("alias.adb"));
    fs::create_directory_symlink(PathOf(""), PathOf("linked"));
    const std::string aliases[] = {PathOf("alias.adb"), PathOf("linked/plan.adb"), PathOf("./plan.adb")};

    for (const std::string& alias : aliases) {
        EXPECT_EQ(Run({"copy", Plan(), alias}), kToolFailure) << alias;
        EXPECT_EQ(err.str(), alias + ": the schedule itself under another name; nothing copied\n");
        EXPECT_EQ(FileBytes("plan.adb"), before) << alias;
    }
}

// A crash of an undo or a commit can leave a working file as a second name
// of the schedule.
TEST_F(ScheduleChangeCommands, ALeftoverSecondNameOfTheScheduleIsNotWrittenThrough)
{
    // Each leftover is a hidden working-file name beside plan.adb, made a hard link of the current
    // schedule. A commit that wrote into it in place would also change plan.adb.
    for (const char* leftover : {".plan.adb.1-0.tmp", ".plan.adb.1-0.$$$"}) {
        SCOPED_TRACE(leftover);
        Add(kMeeting);
        const Bytes before = FileBytes("plan.adb");
        fs::create_hard_link(Plan(), PathOf(leftover));

        Add(kLunch);

        // The previous version equals the bytes taken before Lunch, so the old schedule was moved
        // aside intact and not written through the linked leftover.
        EXPECT_EQ(FileBytes("plan.adb.prv"), before);
        // IsSupersetOf is used because the second pass adds Meeting and Lunch again on top of the
        // first pass's records. The size check holds that the commit added exactly one record to
        // the previous version.
        EXPECT_THAT(Records(), testing::IsSupersetOf({"2001/11/28 10:00 Meeting", "2001/11/29 12:00 Lunch"}));
        EXPECT_EQ(Records().size(), Records(PathOf("plan.adb.prv")).size() + 1);
        EXPECT_FALSE(fs::exists(PathOf(leftover)));
    }
}

TEST_F(ScheduleChangeCommands, APrivateScheduleStaysPrivate)
{
    // The file is made owner read/write only before any change. The new schedule and its previous
    // version must both keep that mode through add and through undo.
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(Plan(), ownerOnly);

    Add(kMeeting);
    EXPECT_EQ(fs::status(Plan()).permissions(), ownerOnly);
    EXPECT_EQ(fs::status(PathOf("plan.adb.prv")).permissions(), ownerOnly);

    ASSERT_EQ(Run({"undo", Plan()}), kToolSuccess) << err.str();
    EXPECT_EQ(fs::status(Plan()).permissions(), ownerOnly);
    EXPECT_EQ(fs::status(PathOf("plan.adb.prv")).permissions(), ownerOnly);
}

TEST_F(ScheduleChangeCommands, NewKeepsAnExistingFileUnlessForced)
{
    Add(kMeeting);

    // Without --force, new refuses and Meeting stays. With --force, the schedule is replaced by an
    // empty one.
    EXPECT_EQ(Run({"new", Plan()}), kToolFailure);
    EXPECT_EQ(err.str(), Plan() + ": exists already; --force replaces it with an empty schedule\n");
    EXPECT_THAT(Records(), ElementsAre("2001/11/28 10:00 Meeting"));

    ASSERT_EQ(Run({"new", Plan(), "--force"}), kToolSuccess) << err.str();
    EXPECT_THAT(Records(), IsEmpty());
}

// As the input screen keeps them: a zero-day item is a one-day item, and an
// item given a start alone ends the default duration later.
TEST_F(ScheduleChangeCommands, AddKeepsAnItemInTheShapeTheInputScreenGivesIt)
{
    // The five items cover a zero-day run, a start with no end, a start late enough to pass
    // midnight, an end before the start, and an explicit end.
    Add("表題:Zero\n開始:9:00\n期日:2001/11/28\n連続:0\n");
    Add("表題:Start\n開始:10:00\n期日:2001/11/29\n");
    Add("表題:Late\n開始:23:30\n期日:2001/11/30\n");
    Add("表題:Backwards\n開始:15:00\n終了:14:00\n期日:2001/12/1\n");
    Add("表題:Given\n開始:15:00\n終了:17:45\n期日:2001/12/2\n");

    EXPECT_THAT(Records(), ElementsAre("2001/11/28 9:00 Zero", "2001/11/29 10:00 Start", "2001/11/30 23:30 Late",
                                       "2001/12/1 15:00 Backwards", "2001/12/2 15:00 Given"));
    // The agenda shows how each item's end was settled. Items without a usable end get one hour,
    // so 23:30 ends at 24:30 on the same day and 15:00 with an end of 14:00 becomes 15:00-16:00.
    // Only Given keeps its own end, 17:45.
    ASSERT_EQ(Run({"agenda", Plan(), "--date", "2001/11/28", "--days", "5"}), kToolSuccess) << err.str();
    EXPECT_EQ(out.str(),
              "2001/11/28\n\t9:00-10:00\tZero\n2001/11/29\n\t10:00-11:00\tStart\n2001/11/30\n\t23:30-24:30\tLate\n"
              "2001/12/1\n\t15:00-16:00\tBackwards\n2001/12/2\n\t15:00-17:45\tGiven\n");
}

TEST_F(ScheduleChangeCommands, UndoRefusesAPreviousVersionThatDoesNotOpen)
{
    Add(kMeeting);
    Add(kLunch);
    const Bytes current = FileBytes("plan.adb");
    Bytes truncated = FileBytes("plan.adb.prv");
    // Halving the previous version's bytes leaves it unreadable. Undo must find this before
    // trading, so both files stay byte for byte as they were and the error names the .prv path.
    truncated.resize(truncated.size() / 2);
    WriteFile("plan.adb.prv", truncated);

    EXPECT_EQ(Run({"undo", Plan()}), kToolFailure);

    EXPECT_EQ(err.str(), PathOf("plan.adb.prv") + ": damaged, it does not read as a whole\n");
    EXPECT_EQ(FileBytes("plan.adb"), current);
    EXPECT_EQ(FileBytes("plan.adb.prv"), truncated);
}

// Another program holding the schedule's lock: the add waits, says so,
// then gives up with the reason and leaves the schedule as it was.
TEST_F(ScheduleChangeCommands, AChangeWhileAnotherProgramChangesTheScheduleFailsWhole)
{
    Add(kMeeting);
    const Bytes before = FileBytes("plan.adb");
    // This holds the lock on the hidden lock file beside plan.adb, as another program would, while
    // `other` is in scope.
    PosixFileSystem files;
    const LockAttempt other = files.TryLock(PathOf(".plan.adb.lock"));
    ASSERT_EQ(other.state, LockState::Held);

    EXPECT_EQ(RunWithInput({"add", Plan()}, kLunch), kToolFailure);

    // Two lines are expected: the first is printed when the add starts to wait, and the second
    // when it gives up.
    EXPECT_EQ(err.str(), Plan() + " is being changed by another program; waiting\n" + Plan() +
                             " is being changed by another program\n");
    EXPECT_EQ(FileBytes("plan.adb"), before);
}

TEST_F(ScheduleChangeCommands, WrongUsage)
{
    // Every case is malformed: a missing path, an option without its value, an impossible date, an
    // unknown option, too few or too many paths, or a misspelt flag. Each must return the usage
    // code and leave plan.adb untouched, even with item text on the input.
    const std::vector<std::vector<std::string>> cases = {
        {"add"},
        {"add", Plan(), "--date"},
        {"add", Plan(), "--date", "2001/2/30"},
        {"add", Plan(), "--when", "2001/2/3"},
        {"undo"},
        {"undo", Plan(), "extra"},
        {"copy", Plan()},
        {"copy", Plan(), PathOf("a.adb"), PathOf("b.adb")},
        {"new", Plan(), "--forced"},
    };
    const Bytes before = FileBytes("plan.adb");
    for (const auto& arguments : cases) EXPECT_EQ(RunWithInput(arguments, kMeeting), kToolUsage);
    EXPECT_EQ(FileBytes("plan.adb"), before);
}

}  // namespace
}  // namespace dz
