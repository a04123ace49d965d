/*
 * Syncs two schedules, A and B, with one vdir folder of calendar files. It does this both through
 * the calendar companion's sync command and through the tool's own sync, which runs alone only
 * when no calendar file must be read or written. Helpers add items with the tool, edit titles
 * through a HeadlessChange as the window does, replace folder files whole, and compare each
 * schedule's listing sorted and without serials. Tests check the printed counts of sent, received
 * and conflicting items. They also check that folder edits and deletions reach the schedule, that
 * conflicts keep both versions, and that a second sync moves nothing.
 */
#include "fakes/scoped_environment.h"
#include "repeat/item_occurrences.h"
#include "sync/sync_run.h"
#include "tool/calendar/calendar_commands.h"
#include "tool/headless_change.h"
#include "tool/tool_fixture.h"
#include "tool/tool_sync.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

namespace dz::tool_test {
namespace {

// Two schedules, A and B, synced with one vdir folder, which stands for
// the calendar server both reach.
class SyncToolTest : public ToolFixture {
protected:
    // config_ is a member, so it is set before this body runs and both "new" commands already see
    // the test's own config folder.
    SyncToolTest()
    {
        fs::create_directory(Vdir());
        EXPECT_EQ(Run({"new", A()}), 0);
        EXPECT_EQ(Run({"new", B()}), 0);
    }

    std::string A() const { return PathOf("a.adb"); }
    std::string B() const { return PathOf("b.adb"); }
    std::string Vdir() const { return PathOf("vdir"); }

    void Add(const std::string& schedule, const std::string& item)
    {
        ASSERT_EQ(RunWithInput({"add", schedule}, item), 0) << err.str();
    }

    // The calendar companion's sync, as the tool hands it over.
    std::string Sync(const std::string& schedule, int status = 0)
    {
        // Both streams are cleared so the returned text holds only this sync's output. Callers
        // that expect a failure pass status 1.
        out.str("");
        err.str("");
        EXPECT_EQ(RunCalendarCommand({"sync", schedule, Vdir()}, out, err), status) << err.str();
        return out.str();
    }

    // The sync the tool runs itself: what it printed, or nothing when it
    // left the sync to the companion.
    std::optional<std::string> SyncWithoutFiles(const std::string& schedule)
    {
        out.str("");
        err.str("");
        // When the run would need calendar files, SyncWithoutCalendarFiles yields nothing, and
        // then nothing is reported or printed.
        ToolSync sync({schedule, Vdir()}, err);
        const std::optional<SyncResult> result = SyncWithoutCalendarFiles(sync.Request(), sync.Services());
        if (!result) return std::nullopt;
        EXPECT_EQ(sync.Report(*result, out, err), 0) << err.str();
        return out.str();
    }

    // Every file of the test's folder, the vdir's too, with its bytes.
    std::map<std::string, std::string> AllFiles() const
    {
        std::map<std::string, std::string> files;
        // The walk is recursive from the test folder, so schedules, hidden sync state and vdir
        // files all enter the snapshot, keyed by full path.
        for (const auto& entry : fs::recursive_directory_iterator(PathOf("")))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        return files;
    }

    // The schedule's list without its serials, which are each schedule's own.
    std::string Listed(const std::string& schedule)
    {
        EXPECT_EQ(Run({"list", schedule}), 0) << err.str();
        // The serial column is removed, so "2030/11/28\t9:00\t4\tmeeting" becomes
        // "2030/11/28\t9:00\tmeeting". Lines are sorted so that A and B compare equal even when
        // they hold items in a different order.
        std::string lines = std::regex_replace(out.str(), std::regex("\t[0-9]+\t"), "\t");
        std::istringstream in(lines);
        std::vector<std::string> sorted;
        for (std::string line; std::getline(in, line);) sorted.push_back(line);
        std::ranges::sort(sorted);
        std::string joined;
        for (const std::string& line : sorted) joined += line + '\n';
        return joined;
    }

    std::vector<std::string> VdirFiles() const
    {
        std::vector<std::string> names;
        // Names are sorted so two calls compare equal whenever the same files exist.
        for (const auto& entry : fs::directory_iterator(Vdir())) names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    std::string FileText(const std::string& name) const
    {
        std::ifstream in(Vdir() + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Another program writes the file whole.
    void ReplaceFile(const std::string& name, const std::string& text) const
    {
        // Writing to .new and then renaming replaces the target in one step, so a reader of the
        // folder sees either the old file or the new one.
        std::ofstream(Vdir() + "/.new", std::ios::binary) << text;
        fs::rename(Vdir() + "/.new", Vdir() + "/" + name);
    }

    // The window's edit of an item's title: the item is saved anew, with a
    // new serial.
    void EditTitle(const std::string& schedule, const char* from, const char* to)
    {
        HeadlessChange change;
        std::ostringstream errors;
        ASSERT_TRUE(change.schedule.Open(schedule, errors)) << errors.str();
        ItemRecord found;
        // ReadFrom visits items until the callback returns false, so `found` is the first item
        // whose title matches. ASSERT_STREQ catches the case where no item matched.
        ASSERT_TRUE(change.schedule.ReadFrom(0, [&](const ItemRecord& item) {
            if (std::strcmp(item.Title, from) != 0) return true;
            found = item;
            return false;
        }));
        ASSERT_STREQ(found.Title, from);
        // The item's state is captured before the title is changed, so the store can tell what it
        // replaces. strncpy with size minus one leaves the last byte of Title as it was.
        const BeforeCopy before = BeforeCopyOf(found);
        std::strncpy(found.Title, to, sizeof found.Title - 1);
        // All occurrences are stored in batch style. The item comes back with a new serial, which
        // the sync must still see as the same item changed.
        ASSERT_TRUE(StoreItemWithOccurrences(change.context, found, before, Occurrences::All, SaveStyle::Batch));
    }

private:
    ScopedEnvironment config_{"XDG_CONFIG_HOME", PathOf("config")};
};

constexpr const char* kMeeting = "表題:meeting\n開始:9:00\n終了:10:30\n場所:room 5\n期日:2030/11/28\n";
constexpr const char* kAllDay = "表題:休日\n開始:None0:00\n期日:2030/11/29\n";
constexpr const char* kWeekly =
    "表題:stand-up\n開始:8:15\n終了:8:30\n期日:2030/12/2\n詳細:週間 2030/12/2 2031/1/27 1 Date 12/2 月\n";

TEST_F(SyncToolTest, ItemsOfOneScheduleArriveInTheOtherAndASecondSyncMovesNothing)
{
    Add(A(), kMeeting);
    Add(A(), kAllDay);
    Add(A(), kWeekly);
    // The counts read sent, received, conflicts. A sends one file per item, three in all; B
    // receives the same three; then a second sync on either side moves nothing.
    EXPECT_EQ(Sync(A()), "3 件送信, 0 件受信, 衝突 0\n");
    EXPECT_EQ(VdirFiles().size(), 3u);
    EXPECT_EQ(Sync(B()), "0 件送信, 3 件受信, 衝突 0\n");
    EXPECT_EQ(Listed(B()), Listed(A()));
    EXPECT_EQ(Sync(A()), "0 件送信, 0 件受信, 衝突 0\n");
    EXPECT_EQ(Sync(B()), "0 件送信, 0 件受信, 衝突 0\n");
}

TEST_F(SyncToolTest, TheWholeSyncIsOneChangeThatUndoTakesBack)
{
    Add(A(), kMeeting);
    Add(A(), kWeekly);
    Sync(A());
    Sync(B());
    ASSERT_NE(Listed(B()), "");
    // A single undo of B after its sync empties it, so everything the sync brought in was one
    // commit.
    ASSERT_EQ(Run({"undo", B()}), 0) << err.str();
    EXPECT_EQ(Listed(B()), "");
}

TEST_F(SyncToolTest, AnEditInTheWindowIsAChangeNotADeleteAndAnAdd)
{
    Add(A(), kMeeting);
    Sync(A());
    const std::vector<std::string> files = VdirFiles();
    EditTitle(A(), "meeting", "team meeting");
    // Despite the new serial, the edit is sent as one item into the same file name, and that
    // file's SUMMARY changes rather than a file being added and another removed.
    EXPECT_EQ(Sync(A()), "1 件送信, 0 件受信, 衝突 0\n");
    EXPECT_EQ(VdirFiles(), files);
    EXPECT_NE(FileText(files.front()).find("SUMMARY:team meeting"), std::string::npos);
}

TEST_F(SyncToolTest, AnEditAndADeleteInTheFolderReachTheSchedule)
{
    Add(A(), kMeeting);
    Add(A(), kAllDay);
    Sync(A());
    // The all-day item's file is removed and the meeting's is rewritten. The next sync receives
    // both, leaving only the moved meeting in A.
    for (const std::string& name : VdirFiles()) {
        const std::string text = FileText(name);
        if (text.find("SUMMARY:休日") != std::string::npos) {
            fs::remove(Vdir() + "/" + name);
        } else {
            const std::string changed =
                std::regex_replace(text, std::regex("SUMMARY:meeting"), "SUMMARY:moved meeting");
            ReplaceFile(name, changed);
        }
    }
    EXPECT_EQ(Sync(A()), "0 件送信, 2 件受信, 衝突 0\n");
    EXPECT_EQ(Listed(A()), "2030/11/28\t9:00\tmoved meeting\n");
}

TEST_F(SyncToolTest, AFileReplacedRightAfterAQuietSyncIsSeen)
{
    Add(A(), kMeeting);
    Sync(A());
    // A sync that moves nothing comes just before the file is replaced, and the replacement must
    // still count as one received.
    EXPECT_EQ(Sync(A()), "0 件送信, 0 件受信, 衝突 0\n");
    const std::string name = VdirFiles().front();
    ReplaceFile(name, std::regex_replace(FileText(name), std::regex("SUMMARY:meeting"), "SUMMARY:later meeting"));
    EXPECT_EQ(Sync(A()), "0 件送信, 1 件受信, 衝突 0\n");
    EXPECT_EQ(Listed(A()), "2030/11/28\t9:00\tlater meeting\n");
}

TEST_F(SyncToolTest, ADeleteAndAChangeOfOneItemKeepTheChangedItem)
{
    Add(A(), kMeeting);
    Sync(A());
    Sync(B());
    EditTitle(B(), "meeting", "meeting 2");
    const std::string name = VdirFiles().front();
    fs::remove(Vdir() + "/" + name);  // as if A had deleted it meanwhile
    // B's edit meets the folder's deletion of the same item. The changed item is sent back under
    // the old file name instead of being deleted from B.
    EXPECT_EQ(Sync(B()), "1 件送信, 0 件受信, 衝突 0\n");
    EXPECT_EQ(VdirFiles(), std::vector<std::string>{name});
    EXPECT_EQ(Listed(B()), "2030/11/28\t9:00\tmeeting 2\n");
}

TEST_F(SyncToolTest, ChangesOnBothSidesKeepBothVersions)
{
    Add(A(), kMeeting);
    Sync(A());
    const std::string name = VdirFiles().front();
    ReplaceFile(name, std::regex_replace(FileText(name), std::regex("SUMMARY:meeting"), "SUMMARY:their meeting"));
    EditTitle(A(), "meeting", "our meeting");
    // The folder and A both changed the same item. A keeps its own version, the folder's comes in
    // as a second item with a conflict prefix on its title, the folder ends with two files, and B
    // receives both.
    EXPECT_EQ(Sync(A()), "1 件送信, 0 件受信, 衝突 1\n");
    EXPECT_EQ(Listed(A()), "2030/11/28\t9:00\tour meeting\n2030/11/28\t9:00\t衝突: their meeting\n");
    EXPECT_EQ(VdirFiles().size(), 2u);
    EXPECT_EQ(Sync(B()), "0 件送信, 2 件受信, 衝突 0\n");
    EXPECT_EQ(Listed(B()), Listed(A()));
}

TEST_F(SyncToolTest, AnOccurrenceDeletedInTheFolderLeavesTheRestOfTheSeries)
{
    Add(A(), kWeekly);
    Sync(A());
    const std::string name = VdirFiles().front();
    std::string text = FileText(name);
    // The EXDATE line goes just before the RRULE line and removes the 2030/12/9 8:15 occurrence.
    // After the sync, 12/9 is missing from the listing while 12/16 remains, and B gets the same
    // series.
    text.insert(text.find("RRULE:"), "EXDATE:20301209T081500\r\n");
    ReplaceFile(name, text);
    EXPECT_EQ(Sync(A()), "0 件送信, 1 件受信, 衝突 0\n");
    const std::string listed = Listed(A());
    EXPECT_EQ(listed.find("2030/12/9\t"), std::string::npos) << listed;
    EXPECT_NE(listed.find("2030/12/16\t8:15\tstand-up"), std::string::npos) << listed;
    Sync(B());
    EXPECT_EQ(Listed(B()), listed);
}

TEST_F(SyncToolTest, AFileThatDoesNotReadIsNamedAndLeftAlone)
{
    Add(A(), kMeeting);
    std::ofstream(Vdir() + "/broken.ics") << "not a calendar";
    // The unreadable file is named on its own line before the counts and kept byte for byte, while
    // the meeting is still sent.
    EXPECT_EQ(Sync(A()), "not synced: broken.ics: not a calendar file\n1 件送信, 0 件受信, 衝突 0\n");
    EXPECT_EQ(FileText("broken.ics"), "not a calendar");
}

// The tool runs a sync alone when no calendar file must be read or
// written; it leaves every other one, untouched, to the companion, whose
// sync then does what it always did.
TEST_F(SyncToolTest, TheToolSyncsAloneOnlyWhatNeedsNoCalendarFile)
{
    struct Case {
        const char* what;
        std::function<void()> change;
        bool alone;
        const char* printed;
    };
    // This picks the file whose SUMMARY is the meeting, or an empty name when there is none.
    const auto meetingFile = [this] {
        for (const std::string& name : VdirFiles())
            if (FileText(name).find("SUMMARY:meeting") != std::string::npos) return name;
        return std::string();
    };
    // Each case gives a change made after the first sync, whether the tool's own sync may run
    // alone, and the counts expected. Rewriting a file unchanged, removing a file and undoing an
    // item run alone. A changed file, an added file, and an item added or edited in the schedule
    // need calendar files.
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, true, "0 件送信, 0 件受信, 衝突 0\n"},
        {"a file written again as it was", [&] { ReplaceFile(meetingFile(), FileText(meetingFile())); }, true,
         "0 件送信, 0 件受信, 衝突 0\n"},
        {"a file removed", [&] { fs::remove(Vdir() + "/" + meetingFile()); }, true, "0 件送信, 1 件受信, 衝突 0\n"},
        {"an item taken back in the schedule",
         [&] {
             ASSERT_EQ(Run({"undo", A()}), 0) << err.str();
         },
         true, "1 件送信, 0 件受信, 衝突 0\n"},
        {"a file changed",
         [&] {
             const std::string name = meetingFile();
             ReplaceFile(name, std::regex_replace(FileText(name), std::regex("SUMMARY:meeting"), "SUMMARY:later"));
         },
         false, "0 件送信, 1 件受信, 衝突 0\n"},
        {"a file added",
         [&] { ReplaceFile("copy.ics", std::regex_replace(FileText(meetingFile()), std::regex("UID:"), "UID:copy-")); },
         false, "0 件送信, 1 件受信, 衝突 0\n"},
        {"an item added in the schedule", [&] { Add(A(), kWeekly); }, false, "1 件送信, 0 件受信, 衝突 0\n"},
        {"an item edited in the schedule", [&] { EditTitle(A(), "meeting", "our meeting"); }, false,
         "1 件送信, 0 件受信, 衝突 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts clean: an empty vdir, no hidden ".a.adb.sync" state files, an emptied
        // A, and two items sent.
        fs::remove_all(Vdir());
        fs::create_directory(Vdir());
        for (const auto& entry : fs::directory_iterator(PathOf("")))
            if (entry.path().filename().string().starts_with(".a.adb.sync")) fs::remove(entry.path());
        ASSERT_EQ(Run({"new", A(), "--force"}), 0) << err.str();
        Add(A(), kMeeting);
        Add(A(), kAllDay);
        ASSERT_EQ(Sync(A()), "2 件送信, 0 件受信, 衝突 0\n");
        c.change();
        // When the tool declines, every file, schedule and folder alike, must be unchanged byte
        // for byte, and the companion's sync then prints the expected counts.
        const std::map<std::string, std::string> before = AllFiles();
        const std::optional<std::string> alone = SyncWithoutFiles(A());
        EXPECT_EQ(alone.has_value(), c.alone);
        if (alone) {
            EXPECT_EQ(*alone, c.printed);
        } else {
            EXPECT_EQ(AllFiles(), before);
            EXPECT_EQ(Sync(A()), c.printed);
        }
        // Whichever sync ran, a following run by the tool alone finds nothing left to move.
        EXPECT_EQ(SyncWithoutFiles(A()), "0 件送信, 0 件受信, 衝突 0\n");
    }
}

TEST_F(SyncToolTest, WrongWordsAndMissingFoldersAreRefused)
{
    // A missing folder argument returns 2, a schedule that does not exist returns 1, and a folder
    // that does not exist returns 1 and is named in the error.
    EXPECT_EQ(RunCalendarCommand({"sync", A()}, out, err), 2);
    Sync(A() + ".missing", 1);
    out.str("");
    err.str("");
    EXPECT_EQ(RunCalendarCommand({"sync", A(), PathOf("nowhere")}, out, err), 1);
    EXPECT_NE(err.str().find("nowhere: not a folder"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace dz::tool_test
