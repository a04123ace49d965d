/*
 * Tests the import, export, range delete, calendar (.ics) exchange and memo text commands by
 * driving the main window through OnCommand with scripted file, range and option dialogs. Results
 * are checked by reading the store back, inspecting the files written, and looking at message
 * boxes, beeps and the alarm registered with the recording wake-up service. SetUp builds the
 * window, installs the views, attaches the alarm shell, then creates the ExchangeCommands object
 * and hands it to the window. Each test first opens or creates a schedule through a queued file
 * answer, because the commands act on the open store. Every answer a command needs is pushed
 * before that command runs.
 */
#include "app/exchange_commands.h"
#include "alarm/alarm_bench.h"
#include "app/alarm_shell.h"
#include "app/scripted_exchange_dialogs.h"
#include "app/shell_fixture.h"
#include "app/view_setup.h"
#include "fakes/fake_sound.h"
#include "fakes/recording_processes.h"
#include "platform/iconv_code_page.h"
#include "program/command_ids.h"
#include "seams/desktop_notifications.h"

#include <QPlainTextEdit>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace alarm_test;

// Notification sink that drops every call, so registering alarms needs no desktop notification
// service.
class SilentNotifications final : public DesktopNotifications {
public:
    void Notify(const std::u16string&, const std::u16string&) override {}
    void Close() override {}
};

// A missing bound is left unchecked with date 0, and a present one is checked with its date.
// ComputeInterval then fills whatever the filter derives from these four fields, so the result can
// be handed to the scripted range dialog as it stands.
RangeFilter Range(std::optional<PackedDate> after, std::optional<PackedDate> before)
{
    RangeFilter filter;
    filter.afterChecked = after.has_value();
    filter.afterDate = after.value_or(0);
    filter.beforeChecked = before.has_value();
    filter.beforeDate = before.value_or(0);
    ComputeInterval(filter);
    return filter;
}

// A lower bound of 1951/1/1, far before the test clock, and no upper bound, so every item the
// tests store falls inside it; tests use it as the range answer meaning everything.
const RangeFilter kEverything = Range(MakePackedDate(1951, 1, 1), std::nullopt);

// Reads the whole file as raw bytes through a UTF-8 path; a missing file gives an empty string
// because the stream simply fails.
std::string FileText(const std::u16string& path)
{
    std::ifstream in(Utf16ToUtf8(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes in binary so the "\r\n" line ends of the test texts reach the file unchanged, replacing
// any earlier content.
void WriteText(const std::u16string& path, const std::string& text)
{
    std::ofstream(Utf16ToUtf8(path), std::ios::binary) << text;
}

// The search restarts one character past each match, so overlapping matches are counted too; for
// example, three CSV lines each ending in "\r\n" give 3.
std::size_t Count(const std::string& text, const std::string& piece)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

// The real views and input screen in a window over fakes, with the exchange
// commands answering from scripted dialogs and alarms registered with a
// recording service; texts in the device code page, the clock at 2001/11/28
// 9:00.
class ExchangeCommandsTest : public ShellFixtureIn<IconvCodePage> {
protected:
    void SetUp() override
    {
        program.settings.Background = 0;
        program.settings.TimeFormat = 1;
        program.settings.ExecuteName = u"/opt/duzarodivaz";
        // The 9:00 clock puts today's 10:00 item with its 15 in Alarmed at 9:45, which is still
        // ahead of this clock, so that alarm gets registered.
        clock.now = {2001, 11, 28, 9, 0, 0};
        window = MakeWindow();
        InstallViews(*window, program);
        window->SetAlarms(&alarms);
        // The calendar path is fixed here; the calendar export test reads calendar.ics without
        // queuing any file answer, so the export writes to this path without asking.
        exchange = std::make_unique<ExchangeCommands>(program, *window, dialogs, PathOf("calendar.ics"));
        window->SetExchange(exchange.get());
    }

    // The grid is moved to kToday after opening, so commands that take the cursor day, such as
    // export with its cursorDay, see today.
    void OpenSchedule(const std::vector<ItemRecord>& items, const std::string& name = "plan.adb")
    {
        const std::u16string path = PathOf(name);
        store_test::WriteFile(path, store_test::ScheduleOf(items));
        fileDialogs.answers.push_back(path);
        window->OnCommand(cmd::Open);
        ASSERT_TRUE(program.store.IsOpen());
        program.grid.SetGridPackedDate(kToday, ShownRows::Five);
    }

    // Replaces whatever schedule was open with a new empty one through the New command and its
    // queued file answer.
    void NewSchedule(const std::string& name)
    {
        fileDialogs.answers.push_back(PathOf(name));
        window->OnCommand(cmd::New);
        ASSERT_TRUE(program.store.IsOpen());
    }

    // "y/m/d title" of every stored record, in key order.
    std::vector<std::string> Stored()
    {
        std::vector<std::string> lines;
        // Reading goes through program.item, the record that the store's ReadNext fills, so a
        // listing overwrites whatever the current item held.
        ItemRecord& item = program.item;
        item = ItemRecord{};
        program.store.SeekKey();
        while (program.store.ReadNext()) lines.push_back(Utf16ToUtf8(FormatDate(item.KeyDate)) + " " + item.Title);
        return lines;
    }

    // The moment last registered with the recording wake-up service, or "none" once nothing is
    // registered, as after the only alarmed item is deleted.
    std::string Registered() const { return wakeUps.registered ? MomentText(*wakeUps.registered) : "none"; }

    RecordingWakeUpService wakeUps;
    FakeSound sound;
    RecordingProcesses processes;
    SilentNotifications notifications;
    // Built from the four fakes declared just above, which are constructed first because members
    // are initialised in declaration order.
    AlarmShell alarms{program, {wakeUps, sound, processes, notifications}};
    ScriptedExchangeDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ExchangeCommands> exchange;
};

// Only "meet" carries an alarm, so 9:45 on the 28th is the only registration the tests expect;
// "plan" lies on the next day.
const std::vector<ItemRecord> kTwoItems{Alarmed(kToday, 10, 0, 15, "meet", "room 2", 1),
                                        store_test::Item(kTomorrow, "plan", 0, 0, 2)};

TEST_F(ExchangeCommandsTest, ExportedItemsImportIntoANewScheduleAndRegisterTheirAlarm)
{
    OpenSchedule(kTwoItems);
    fileDialogs.answers.push_back(PathOf("out.csv"));
    dialogs.ranges.push_back(kEverything);
    window->OnCommand(cmd::Export);
    ASSERT_EQ(dialogs.rangesAsked.size(), 1u);
    EXPECT_EQ(dialogs.rangesAsked[0].kind, RangeDialogKind::Kinds);
    EXPECT_EQ(dialogs.rangesAsked[0].cursorDay, kToday);
    // shown[0] is the open dialog used by OpenSchedule, so the export's save dialog is the second
    // one shown.
    ASSERT_EQ(fileDialogs.shown.size(), 2u);
    EXPECT_EQ(fileDialogs.shown[1].kind, FakeFileDialogs::Kind::Save);
    EXPECT_EQ(fileDialogs.shown[1].request.pattern, u"*.csv");
    EXPECT_EQ(fileDialogs.shown[1].request.defaultExtension, u"csv");
    const std::string csv = FileText(PathOf("out.csv"));
    // Three line ends for two items: one header row, plus one row per item.
    EXPECT_EQ(Count(csv, "\r\n"), 3u) << csv;
    EXPECT_NE(csv.find("meet"), std::string::npos);

    // The new schedule starts with nothing registered, so the registration seen after the import
    // comes from the imported item.
    NewSchedule("copy.adb");
    EXPECT_EQ(Registered(), "none");
    fileDialogs.answers.push_back(PathOf("out.csv"));
    dialogs.importOptions.push_back(ImportOptions{});
    window->OnCommand(cmd::Import);
    EXPECT_EQ(fileDialogs.shown.back().kind, FakeFileDialogs::Kind::Open);
    EXPECT_TRUE(fileDialogs.shown.back().request.mustExist);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"2001/11/28 meet", "2001/11/29 plan"}));
    EXPECT_EQ(Registered(), "2001/11/28 9:45");
    // The alarm text joins the item's title and its location with " @".
    EXPECT_EQ(program.settings.AlarmText, u"meet @room 2");
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(ui.waitCursor);
}

TEST_F(ExchangeCommandsTest, ImportThenUndoLeavesTheScheduleAsBefore)
{
    OpenSchedule({store_test::Item(kTomorrow, "plan", 0, 0, 2)});
    // The last line without its line end, as many editors write it.
    WriteText(PathOf("in.csv"), codePage.ToMultiByte(u"表題,期日\r\nnew,2001/11/30\r\nsecond,2001/12/1"));
    fileDialogs.answers.push_back(PathOf("in.csv"));
    dialogs.importOptions.push_back(ImportOptions{});
    window->OnCommand(cmd::Import);
    const std::vector<std::string> imported = Stored();
    // The last row, which has no line end, is still taken, and the new rows follow the existing
    // item in key order.
    ASSERT_EQ(imported, (std::vector<std::string>{"2001/11/29 plan", "2001/11/30 new", "2001/12/1 second"}));
    // The first Undo removes every imported row in one step, and the second reinstates them, so an
    // import is a single undoable change.
    window->OnCommand(cmd::Undo);
    EXPECT_EQ(Stored(), std::vector<std::string>{"2001/11/29 plan"});
    window->OnCommand(cmd::Undo);
    EXPECT_EQ(Stored(), imported);
}

TEST_F(ExchangeCommandsTest, ACancelledOrFailedImportChangesNothingAndNamesTheFile)
{
    OpenSchedule(kTwoItems);
    const std::vector<std::string> before = Stored();

    window->OnCommand(cmd::Import);  // the file dialog is cancelled
    EXPECT_EQ(dialogs.importOptionsAsked, 0);

    // This file exists and reads, so only the missing options answer stops the next import.
    WriteText(PathOf("in.csv"), codePage.ToMultiByte(u"表題\r\nnew\r\n"));
    fileDialogs.answers.push_back(PathOf("in.csv"));
    window->OnCommand(cmd::Import);  // the options are cancelled
    EXPECT_EQ(dialogs.importOptionsAsked, 1);
    EXPECT_EQ(Stored(), before);

    // A file that does not exist: the store stays as it was, and the box names the full path
    // followed by " Not Found".
    fileDialogs.answers.push_back(PathOf("gone.csv"));
    dialogs.importOptions.push_back(ImportOptions{});
    window->OnCommand(cmd::Import);
    EXPECT_EQ(Stored(), before);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, PathOf("gone.csv") + u" Not Found");
}

TEST_F(ExchangeCommandsTest, AnImportNamesEveryRowItCouldNotTakeAndSaysWhenItTookNothing)
{
    const std::u16string rows = u"表題,期日\r\ngood,2001/11/30\r\nbad,2025/13/45\r\n,2001/12/1\r\n";
    const std::u16string unreadable = u"表題,期日\r\nbad,2025/13/45\r\n";
    const std::u16string line = u": no title, or a date or time that does not read";
    struct Case {
        std::u16string text;
        std::vector<std::string> stored;
        std::u16string message;
    };
    // Mixed rows keep the good row and list each bad one. When every row is bad, the same list
    // ends with a sentence saying nothing was imported. A header the import does not recognise
    // gives the invalid-data message with no row list at all.
    const std::vector<Case> cases{
        {rows, {"2001/11/30 good"}, u"取り込めなかった行:\r\nline 3" + line + u"\r\nline 4" + line},
        {unreadable, {}, u"取り込めなかった行:\r\nline 2" + line + u"\r\nno row could be read; nothing was imported"},
        {u"alpha,beta\r\nx,y\r\n", {}, PathOf("in.csv") + u" contains Invalid Data"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Each case gets a fresh schedule, so rows imported by an earlier case do not show up in
        // its listing.
        NewSchedule("empty" + std::to_string(i) + ".adb");
        // Boxes are cleared so that each case checks exactly the one box its own import shows.
        ui.boxes.clear();
        WriteText(PathOf("in.csv"), codePage.ToMultiByte(c.text));
        fileDialogs.answers.push_back(PathOf("in.csv"));
        dialogs.importOptions.push_back(ImportOptions{});
        window->OnCommand(cmd::Import);
        EXPECT_EQ(Stored(), c.stored);
        ASSERT_EQ(ui.boxes.size(), 1u);
        // Compared as UTF-8 so that a failure prints the texts readably.
        EXPECT_EQ(Utf16ToUtf8(ui.boxes[0].text), Utf16ToUtf8(c.message));
    }
}

TEST_F(ExchangeCommandsTest, AnExportThatCannotBeWrittenSaysWhereAndWhy)
{
    OpenSchedule(kTwoItems);
    // A folder that does not exist, so the file cannot be opened for writing.
    const std::u16string unreachable = PathOf("no/such/folder/out.csv");
    fileDialogs.answers.push_back(unreachable);
    dialogs.ranges.push_back(kEverything);
    window->OnCommand(cmd::Export);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, unreachable + u" Can't Write");

    // Nor may the export replace the schedule itself.
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    // Naming the open schedule as the export target is refused with " Can't Create", and both
    // items stay stored.
    dialogs.ranges.push_back(kEverything);
    window->OnCommand(cmd::Export);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text, PathOf("plan.adb") + u" Can't Create");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"2001/11/28 meet", "2001/11/29 plan"}));
}

TEST_F(ExchangeCommandsTest, StoreChangingCommandsOnlyBeepWhileAChangeRuns)
{
    OpenSchedule(kTwoItems);
    const std::size_t dialogsShown = fileDialogs.shown.size();
    // SaveInProgress is forced on only around the four commands; each of them only beeps, showing
    // no file dialog and asking no range.
    program.runner.SaveInProgress = true;
    for (const int id : {cmd::Import, cmd::Export, cmd::DeleteRange, cmd::CalendarImport}) window->OnCommand(id);
    program.runner.SaveInProgress = false;
    EXPECT_EQ(ui.beeps.size(), 4u);
    EXPECT_EQ(fileDialogs.shown.size(), dialogsShown);
    EXPECT_TRUE(dialogs.rangesAsked.empty());
}

TEST_F(ExchangeCommandsTest, RangeDeleteRedrawsReschedulesAndUndoBringsTheItemsBack)
{
    OpenSchedule(kTwoItems);
    ASSERT_EQ(Registered(), "2001/11/28 9:45");
    const std::size_t callsBefore = wakeUps.calls.size();

    // With no range queued, the range dialog is cancelled. Even so, the alarms are scheduled
    // again, which shows up as more wake-up calls.
    window->OnCommand(cmd::DeleteRange);  // cancelled: nothing deleted, the alarm scheduled again
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_GT(wakeUps.calls.size(), callsBefore);
    EXPECT_EQ(Registered(), "2001/11/28 9:45");

    // With today as the after bound and tomorrow as the before bound, only today's "meet" is
    // deleted and tomorrow's "plan" is kept. The only alarmed item goes with it, so nothing stays
    // registered.
    dialogs.ranges.push_back(Range(kToday, kTomorrow));
    window->OnCommand(cmd::DeleteRange);
    EXPECT_EQ(Stored(), std::vector<std::string>{"2001/11/29 plan"});
    EXPECT_EQ(Registered(), "none");

    // Undo restores the deleted item without showing any message box.
    window->OnCommand(cmd::Undo);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"2001/11/28 meet", "2001/11/29 plan"}));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ExchangeCommandsTest, CalendarExportAddsEachItemOnceWithRemindersWhenAsked)
{
    OpenSchedule(kTwoItems);
    // exportAlarm asks for reminders, so the alarmed "meet" gets a VALARM and "plan" does not.
    RangeFilter withReminders = kEverything;
    withReminders.exportAlarm = true;
    dialogs.ranges.push_back(withReminders);
    window->OnCommand(cmd::OutlookExport);
    ASSERT_EQ(dialogs.rangesAsked.size(), 1u);
    // The calendar export asks with the Reminders kind of range dialog, where the CSV export asks
    // with the Kinds kind.
    EXPECT_EQ(dialogs.rangesAsked[0].kind, RangeDialogKind::Reminders);
    const std::string first = FileText(PathOf("calendar.ics"));
    EXPECT_EQ(Count(first, "BEGIN:VEVENT"), 2u);
    EXPECT_EQ(Count(first, "BEGIN:VALARM"), 1u);
    EXPECT_NE(first.find("SUMMARY:meet"), std::string::npos);

    // A second export into the same file still holds two events: items already in the calendar
    // file are not added again.
    dialogs.ranges.push_back(kEverything);
    window->OnCommand(cmd::OutlookExport);
    EXPECT_EQ(Count(FileText(PathOf("calendar.ics")), "BEGIN:VEVENT"), 2u);

    // On the input screen the item being edited stays untouched.
    window->OnCommand(cmd::Input);
    // On the input screen the command only beeps, so no third range is asked.
    window->OnCommand(cmd::OutlookExport);
    EXPECT_EQ(dialogs.rangesAsked.size(), 2u);
    EXPECT_EQ(ui.beeps.size(), 1u);
    window->OnCommand(cmd::MonthView);

    // A file that does not parse as a calendar is left byte for byte as it was, and the box names
    // it with " contains Invalid Data".
    WriteText(PathOf("calendar.ics"), "not a calendar");
    dialogs.ranges.push_back(kEverything);
    window->OnCommand(cmd::OutlookExport);
    EXPECT_EQ(FileText(PathOf("calendar.ics")), "not a calendar");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, PathOf("calendar.ics") + u" contains Invalid Data");
}

// Without a schedule there is nothing to export: the command is refused
// aloud instead of doing nothing.
TEST_F(ExchangeCommandsTest, CalendarExportWithoutAScheduleBeepsAndAsksNothing)
{
    // No schedule was opened in this test, so the command gives the refusal beep, asks no range,
    // and creates no calendar file.
    window->OnCommand(cmd::OutlookExport);
    EXPECT_TRUE(dialogs.rangesAsked.empty());
    EXPECT_EQ(ui.beeps, std::vector<BeepKind>{BeepKind::Refusal});
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(PathOf("calendar.ics"))));
}

TEST_F(ExchangeCommandsTest, CalendarImportStoresTheEventsAsOneChangeAndRefusesABrokenFile)
{
    OpenSchedule({});
    // One event at 10:00 on the 28th titled "talk", with a display alarm triggered 30 minutes
    // before it.
    WriteText(PathOf("other.ics"),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
              "BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20011101T000000Z\r\n"
              "DTSTART:20011128T100000\r\nDTEND:20011128T110000\r\nSUMMARY:talk\r\n"
              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:talk\r\nTRIGGER:-PT30M\r\n"
              "END:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    // Starts like a calendar but has nothing valid after the first line.
    WriteText(PathOf("broken.ics"), "BEGIN:VCALENDAR\r\nthis is no calendar");
    // An event with a start but no SUMMARY, which cannot become an item.
    WriteText(PathOf("untitled.ics"),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
              "BEGIN:VEVENT\r\nUID:2\r\nDTSTAMP:20011101T000000Z\r\n"
              "DTSTART:20011129T100000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    // The broken file is tried first; nothing is stored, and a single invalid-data box names it.
    fileDialogs.answers.push_back(PathOf("broken.ics"));
    window->OnCommand(cmd::CalendarImport);
    EXPECT_TRUE(Stored().empty());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, PathOf("broken.ics") + u" contains Invalid Data");

    fileDialogs.answers.push_back(PathOf("other.ics"));
    window->OnCommand(cmd::CalendarImport);
    EXPECT_EQ(fileDialogs.shown.back().request.pattern, u"*.ics");
    // The event is stored on its start date under its summary, and the trigger of -PT30M before
    // 10:00 registers 9:30.
    EXPECT_EQ(Stored(), std::vector<std::string>{"2001/11/28 talk"});
    EXPECT_EQ(Registered(), "2001/11/28 9:30");

    // A second import finds the event present.
    fileDialogs.answers.push_back(PathOf("other.ics"));
    window->OnCommand(cmd::CalendarImport);
    EXPECT_EQ(Stored().size(), 1u);
    // A single Undo empties the schedule, so the import that found its event already present left
    // no change of its own ahead of the first import's.
    window->OnCommand(cmd::Undo);
    EXPECT_TRUE(Stored().empty());

    // An event that cannot become an item is named.
    fileDialogs.answers.push_back(PathOf("untitled.ics"));
    window->OnCommand(cmd::CalendarImport);
    EXPECT_TRUE(Stored().empty());
    ASSERT_EQ(ui.boxes.size(), 2u);
    // The box lists each event it could not take, with "(no summary)" standing in for the missing
    // title, under the import caption checked next.
    EXPECT_EQ(ui.boxes[1].text, u"取り込めなかった予定:\r\n(no summary)");
    EXPECT_EQ(ui.boxes[1].caption, u"ｲﾝﾎﾟｰﾄ");
}

TEST_F(ExchangeCommandsTest, MemoTextSavedByCtrlSComesBackByCtrlYOnlyInMemoMode)
{
    OpenSchedule({});
    window->OnCommand(cmd::SaveText);
    window->OnCommand(cmd::InsertText);
    // The count is taken after those two commands, so the check below counts only the dialog
    // opened by the memo-mode save.
    const std::size_t shownOutside = fileDialogs.shown.size();

    window->OnCommand(cmd::Memo);
    // The memo command switches to the input screen, where the memoPad editor is found by its
    // object name.
    ASSERT_EQ(program.shell.ViewMode, kInputScreen);
    auto* pad = window->findChild<QPlainTextEdit*>(QStringLiteral("memoPad"));
    ASSERT_NE(pad, nullptr);
    pad->setPlainText(QStringLiteral("first\nsecond"));
    fileDialogs.answers.push_back(PathOf("memo.txt"));
    window->OnCommand(cmd::SaveText);
    EXPECT_EQ(fileDialogs.shown.size(), shownOutside + 1);
    EXPECT_EQ(fileDialogs.shown.back().request.defaultExtension, u"txt");
    // Fourteen bytes: "first" (5), "\r\n" (2), "second" (6) and a NUL (1). The saved text has CRLF
    // line ends and a terminating zero byte.
    EXPECT_EQ(FileText(PathOf("memo.txt")), std::string("first\r\nsecond\0", 14));

    pad->setPlainText(QStringLiteral("other"));
    fileDialogs.answers.push_back(PathOf("memo.txt"));
    window->OnCommand(cmd::InsertText);
    // The inserted file replaces the pad's whole text, so "other" is gone, and its CRLF comes back
    // as "\n" without the trailing zero.
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("first\nsecond"));

    fileDialogs.answers.push_back(PathOf("missing.txt"));
    window->OnCommand(cmd::InsertText);
    // A missing file leaves the pad's text as it was, and the box names the path.
    EXPECT_EQ(pad->toPlainText(), QStringLiteral("first\nsecond"));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find(PathOf("missing.txt")), std::u16string::npos);
}

}  // namespace
}  // namespace dz
