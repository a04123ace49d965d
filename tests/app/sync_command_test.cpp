/*
 * Drives the sync command and the automatic syncs of a main window built over the fixture's fakes.
 * SetUp gives every test the same start: a fixed clock, an empty folder named as the sync folder,
 * and a two-item schedule opened through the Open command. Each test seeds the folder, the options
 * or a fake vdirsyncer, starts a sync through AwaitSync, and then checks the finished line, the
 * message boxes, the folder's files and the store's titles read back through Stored. SetOptions
 * must run after the window exists, since it tells the window's sync shell to reread what it
 * wrote.
 */
#include "app/item_changes.h"
#include "app/shell_fixture.h"
#include "app/sync_shell.h"
#include "calendar/packed_date.h"
#include "program/command_ids.h"
#include "repeat/item_occurrences.h"
#include "settings/sync_options.h"
#include "store/store_bench.h"
#include "store/store_paths.h"

#include <QSignalSpy>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dz {
namespace {

namespace fs = std::filesystem;

constexpr PackedDate kFirst = MakePackedDate(2001, 11, 29);
constexpr PackedDate kSecond = MakePackedDate(2001, 12, 3);

// An event another program (or the server, through vdirsyncer) put into
// the folder.
constexpr const char* kParty =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\n"
    "UID:party@example\r\nDTSTAMP:20011101T000000Z\r\nDTSTART:20011130T190000\r\n"
    "DTEND:20011130T210000\r\nSUMMARY:party\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// Binary mode keeps the CRLF line ends of the calendar text as written.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file. A missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The PATH the sync looks for vdirsyncer on, given back at the end.
class SearchPath {
public:
    // An unset PATH is saved as empty, so the destructor then leaves PATH set to an empty string.
    explicit SearchPath(const std::string& path) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        setenv("PATH", path.c_str(), 1);
    }
    ~SearchPath() { setenv("PATH", saved_.c_str(), 1); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

private:
    std::string saved_;
};

// 同期 and the automatic syncs in a window over fakes, with a schedule of
// two items and an empty folder to sync with.
class SyncCommandTest : public ShellFixture {
protected:
    void SetUp() override
    {
        program.settings.Background = 0;
        // The clock stands a day before kFirst, so both items lie ahead of "now".
        clock.now = {2001, 11, 28, 9, 0, 0};
        fs::create_directory(Vdir());
        // The folder is put straight into the settings backend, so the window reads it as its sync
        // folder when it is made on the next lines.
        backend.PutString("SyncFolder", Utf8ToUtf16(Vdir()));
        const std::u16string schedule = PathOf("plan.adb");
        store_test::WriteFile(
            schedule, store_test::ScheduleOf({store_test::Item(kFirst, "lunch", 1, MakePackedTime(12, 0), 1),
                                              store_test::Item(kSecond, "dentist", 1, MakePackedTime(15, 0), 2)}));
        window = MakeWindow();
        // The answer is queued before the Open command because the command takes it from the fake
        // file dialog.
        fileDialogs.answers.push_back(schedule);
        window->OnCommand(cmd::Open);
        ASSERT_TRUE(program.store.IsOpen());
    }

    std::string Vdir() const { return Utf16ToUtf8(PathOf("vdir")); }
    std::string Bin() const { return Utf16ToUtf8(PathOf("bin")); }

    std::vector<std::string> VdirFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Vdir())) names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    // The titles the window's store reads, in key order.
    std::vector<std::string> Stored()
    {
        std::vector<std::string> titles;
        ItemRecord& item = program.item;
        // ReadNext fills program.item, which is the record this reference names. Clearing it first
        // keeps an earlier read from showing through.
        item = ItemRecord{};
        program.store.SeekKey();
        while (program.store.ReadNext()) titles.emplace_back(item.Title);
        return titles;
    }

    void SetOptions(const SyncOptions& options)
    {
        WriteSyncOptions(backend, options);
        // Without this reread the shell keeps the options it read when the window was made.
        window->Sync().ReadOptions();
    }

    // Starts a sync and waits for its end; what it said it moved.
    template <typename Start>
    std::u16string AwaitSync(Start start)
    {
        // The spy is made before start() so that a finish signalled during start() is still
        // caught.
        QSignalSpy ended(&window->Sync(), &SyncShell::finished);
        start();
        // wait() only returns on a new signal, so a finish already caught is checked first.
        EXPECT_TRUE(!ended.isEmpty() || ended.wait(60000));
        // The first argument of the first finish is the line it reports. On a timeout an empty
        // string comes back.
        return ended.isEmpty() ? std::u16string() : ended.front().front().toString().toStdU16String();
    }

    // A fake vdirsyncer on the PATH that writes its words into "args" and
    // then runs `then`.
    void FakeVdirsyncer(const std::string& then)
    {
        fs::create_directory(Bin());
        const std::string script = Bin() + "/vdirsyncer";
        // The script writes each argument on its own line, so "sync personal" reads back as
        // "sync\npersonal\n".
        WriteText(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + Bin() + "/args'\n" + then + "\n");
        // owner_all includes the execute bit that the shell needs to run the script.
        fs::permissions(script, fs::perms::owner_all);
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(SyncCommandTest, SyncSendsTheSchedulesItemsTakesTheFoldersAndSaysWhatMoved)
{
    WriteText(Vdir() + "/party.ics", kParty);
    const std::u16string line = AwaitSync([this] { window->OnCommand(cmd::Sync); });
    // The two items go out and the one event in the folder comes in: 2, 1 and 0.
    EXPECT_EQ(line, u"2 件送信, 1 件受信, 衝突 0");
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().text, u"2 件送信, 1 件受信, 衝突 0");
    EXPECT_EQ(ui.boxes.back().caption, u"同期");
    // The folder holds party.ics and one file for each of the two sent items.
    EXPECT_EQ(VdirFiles().size(), 3u);
    // The window shows what came in without waiting for its next look.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"lunch", "party", "dentist"}));

    // Everything is already in step, so the second sync moves nothing.
    EXPECT_EQ(AwaitSync([this] { window->OnCommand(cmd::Sync); }), u"0 件送信, 0 件受信, 衝突 0");
    EXPECT_FALSE(window->Sync().Running());
}

TEST_F(SyncCommandTest, ASyncAskedForWhileOneRunsFollowsIt)
{
    WriteText(Vdir() + "/party.ics", kParty);
    QSignalSpy ended(&window->Sync(), &SyncShell::finished);
    window->OnCommand(cmd::Sync);
    // The command returns while its sync runs.
    EXPECT_TRUE(window->Sync().Running());
    window->OnCommand(cmd::Sync);
    // Waits for both finishes. A timed-out wait returns false and ends the loop early.
    while (ended.size() < 2 && ended.wait(60000)) {}
    ASSERT_EQ(ended.size(), 2);
    // The queued second sync runs after the first has brought everything into step, so it moves
    // nothing.
    EXPECT_EQ(ended[0].front().toString(), QStringLiteral("2 件送信, 1 件受信, 衝突 0"));
    EXPECT_EQ(ended[1].front().toString(), QStringLiteral("0 件送信, 0 件受信, 衝突 0"));
    // One box for each sync asked for through the command.
    EXPECT_EQ(ui.boxes.size(), 2u);
}

TEST_F(SyncCommandTest, AScheduleLockedTooLongIsToldAndNothingChanges)
{
    WriteText(Vdir() + "/party.ics", kParty);
    // Holding the store's lock for the whole test keeps the sync from ever getting it.
    const LockAttempt held = files.TryLock(OnDisk(program.store.Paths().lock));
    ASSERT_EQ(held.state, LockState::Held);
    const std::u16string line = AwaitSync([this] { window->OnCommand(cmd::Sync); });
    EXPECT_TRUE(line.starts_with(u"同期できませんでした。\r\n")) << Utf16ToUtf8(line);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().text, line);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"lunch", "dentist"}));
    // Nothing was sent, so the folder still holds only what was put there.
    EXPECT_EQ(VdirFiles(), std::vector<std::string>{"party.ics"});
}

TEST_F(SyncCommandTest, FilesThatDoNotReadAreNamedAfterTheLine)
{
    WriteText(Vdir() + "/broken.ics", "not a calendar");
    AwaitSync([this] { window->OnCommand(cmd::Sync); });
    ASSERT_FALSE(ui.boxes.empty());
    const std::u16string& text = ui.boxes.back().text;
    // The counts come first, then a blank line and a list headed by the unreadable files, each
    // with its name and a reason.
    EXPECT_TRUE(text.starts_with(u"2 件送信, 0 件受信, 衝突 0\r\n\r\n読めなかったﾌｧｲﾙ (そのままです):\r\nbroken.ics: "))
        << Utf16ToUtf8(text);
    // The unreadable file is left exactly as it was.
    EXPECT_EQ(ReadText(Vdir() + "/broken.ics"), "not a calendar");
}

TEST_F(SyncCommandTest, WithoutAFolderSyncSaysWhereToSetOne)
{
    // Empty options leave no folder, so the command answers at once and starts nothing.
    SetOptions({});
    window->OnCommand(cmd::Sync);
    EXPECT_FALSE(window->Sync().Running());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"同期するｶﾚﾝﾀﾞｰのﾌｫﾙﾀﾞが決まっていません。\r\nｵﾌﾟｼｮﾝの同期で選んでください。");
    EXPECT_EQ(ui.boxes[0].caption, u"同期");
}

TEST_F(SyncCommandTest, AFolderThatIsNotThereIsToldAsAFailure)
{
    // Positional options, as used throughout: folder, pair name, sync on change, and minutes
    // between syncs.
    SetOptions({Utf8ToUtf16(Vdir() + "/missing"), u"", false, 0});
    const std::u16string line = AwaitSync([this] { window->OnCommand(cmd::Sync); });
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().text, line);
    EXPECT_TRUE(line.starts_with(u"同期できませんでした。\r\n")) << Utf16ToUtf8(line);
    EXPECT_EQ(ui.boxes.back().icon, MessageIcon::Warning);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"lunch", "dentist"}));
}

TEST_F(SyncCommandTest, WithAPairVdirsyncerRunsBetweenTwoSyncsWithTheFolder)
{
    const std::string server = Utf16ToUtf8(PathOf("server.ics"));
    WriteText(server, kParty);
    // This fake vdirsyncer copies a "server" event into the folder, standing in for a pull.
    FakeVdirsyncer("cp '" + server + "' '" + Vdir() + "/party.ics'");
    // The fake's directory goes before the rest of PATH so that it is the one found.
    SearchPath path(Bin() + ":" + std::getenv("PATH"));
    SetOptions({Utf8ToUtf16(Vdir()), u"personal", false, 0});
    // What vdirsyncer brought in arrives in the same 同期.
    EXPECT_EQ(AwaitSync([this] { window->OnCommand(cmd::Sync); }), u"2 件送信, 1 件受信, 衝突 0");
    // The fake recorded that it was run as "sync" with the pair name.
    EXPECT_EQ(ReadText(Bin() + "/args"), "sync\npersonal\n");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"lunch", "party", "dentist"}));
}

TEST_F(SyncCommandTest, AVdirsyncerThatFailsOrIsMissingIsToldWithWhatMovedBefore)
{
    struct Case {
        bool present;
        std::u16string start;
    };
    const Case cases[] = {
        {true, u"vdirsyncer sync personal が失敗しました (終了コード 3)。\r\nno such pair\r\n2 件送信"},
        {false, u"vdirsyncer が見つかりません。"},
    };
    // This fake writes to stderr and exits with 3. The expected text holds both, followed by the
    // counts already moved.
    FakeVdirsyncer("echo 'no such pair' >&2\nexit 3");
    SetOptions({Utf8ToUtf16(Vdir()), u"personal", false, 0});
    for (const Case& c : cases) {
        // In the second case PATH names only a directory that was never made, so vdirsyncer cannot
        // be found.
        SearchPath path(c.present ? Bin() : Utf16ToUtf8(PathOf("nowhere")));
        ui.boxes.clear();
        AwaitSync([this] { window->OnCommand(cmd::Sync); });
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_TRUE(ui.boxes[0].text.starts_with(c.start)) << Utf16ToUtf8(ui.boxes[0].text);
        EXPECT_EQ(ui.boxes[0].icon, MessageIcon::Warning);
    }
}

TEST_F(SyncCommandTest, AChangeInTheWindowIsSyncedOnItsOwnButASyncsOwnWriteIsNot)
{
    WriteText(Vdir() + "/party.ics", kParty);
    SetOptions({Utf8ToUtf16(Vdir()), u"", true, 0});
    // A zero delay lets a change start its sync without waiting.
    window->Sync().SetChangeDelay(std::chrono::milliseconds(0));
    EXPECT_EQ(AwaitSync([this] { window->OnCommand(cmd::Sync); }), u"2 件送信, 1 件受信, 衝突 0");
    // The sync rewrote the schedule, which the window read again: no
    // change of the window's own, so no sync follows.
    QSignalSpy followed(&window->Sync(), &SyncShell::finished);
    // The ticks and event passes give any automatic sync that was wrongly set off a chance to
    // start.
    for (int tick = 0; tick < 10; ++tick) {
        window->OnTimerTick();
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(window->Sync().Running());
    EXPECT_TRUE(followed.isEmpty());

    ui.boxes.clear();
    ItemRecord added = store_test::Item(kSecond, "concert", 1, MakePackedTime(19, 0));
    const std::u16string line = AwaitSync([&] {
        // A new item saved the way the window saves it counts as a change of the window's own and
        // starts a sync by itself.
        ASSERT_TRUE(StoreItemWithOccurrences(ItemChangesOf(program, *window), added, {}, Occurrences::All,
                                             SaveStyle::Interactive));
    });
    EXPECT_EQ(line, u"1 件送信, 0 件受信, 衝突 0");
    // The one sent item adds a fourth file.
    EXPECT_EQ(VdirFiles().size(), 4u);
    // An automatic sync that went well shows no box.
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SyncCommandTest, AnAutomaticSyncThatKeepsAnItemTwiceSaysSo)
{
    SetOptions({Utf8ToUtf16(Vdir()), u"", true, 0});
    window->Sync().SetChangeDelay(std::chrono::milliseconds(0));
    AwaitSync([this] { window->OnCommand(cmd::Sync); });
    // Another program retitles lunch in the folder while the window does too.
    for (const std::string& name : VdirFiles()) {
        std::string text = ReadText(Vdir() + "/" + name);
        const std::size_t at = text.find("SUMMARY:lunch");
        if (at == std::string::npos) continue;
        text.insert(at + std::strlen("SUMMARY:lunch"), " at noon");
        WriteText(Vdir() + "/" + name, text);
    }
    ItemRecord& lunch = program.item;
    lunch = ItemRecord{};
    program.store.SeekKey();
    ASSERT_TRUE(program.store.ReadNext());
    ASSERT_STREQ(lunch.Title, "lunch");
    ItemRecord edited = lunch;
    // The before-copy is taken ahead of the retitle so the save sees lunch as changed.
    const BeforeCopy before = BeforeCopyOf(edited);
    std::strcpy(edited.Title, "lunch with Ann");
    ui.boxes.clear();
    const std::u16string line = AwaitSync([&] {
        ASSERT_TRUE(StoreItemWithOccurrences(ItemChangesOf(program, *window), edited, before, Occurrences::All,
                                             SaveStyle::Interactive));
    });
    EXPECT_EQ(line, u"1 件送信, 0 件受信, 衝突 1");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, line);
    // Both versions of lunch are kept, so the store holds three records.
    EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(SyncCommandTest, EveryFewMinutesFollowsTheOptions)
{
    SetOptions({Utf8ToUtf16(Vdir()), u"", false, 15});
    // 15 minutes turns the periodic sync on, and 0 turns it off again.
    EXPECT_TRUE(window->Sync().PeriodicActive());
    EXPECT_EQ(window->Sync().PeriodicInterval(), std::chrono::minutes(15));
    SetOptions({Utf8ToUtf16(Vdir()), u"", false, 0});
    EXPECT_FALSE(window->Sync().PeriodicActive());
}

}  // namespace
}  // namespace dz
