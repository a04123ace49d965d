// Feeds arbitrary bytes to the store as a schedule file: opens it, seeks and
// reads it through, and inserts and deletes in a working copy held in memory,
// never committing. Whatever the bytes, nothing may crash or read or write
// outside its buffers.

#include "platform/iconv_code_page.h"
#include "platform/posix_file_system.h"
#include "seams/file_dialogs.h"
#include "seams/ui.h"
#include "store/record_codec.h"
#include "store/schedule_store.h"
#include "store/working_copy.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace dz;

// Answers every box with its most cautious button, so that a read the file
// cannot satisfy is never retried.
class SilentUi final : public Ui {
public:
    MessageAnswer MessageBox(std::u16string_view, std::u16string_view, MessageButtons buttons, MessageIcon) override
    {
        // Boxes offering only OK are answered OK; boxes offering any other set of buttons are
        // answered Cancel.
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
    void Beep(BeepKind) override {}
    void SetWaitCursor(bool) override {}
};

// Each dialog reports that the user cancelled, so no path in the store can go on with a file name
// chosen by a person.
class NoDialogs final : public FileDialogs {
public:
    std::optional<std::u16string> ChooseFileToOpen(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::u16string> ChooseFileToSave(const FileDialogRequest&) override { return std::nullopt; }
};

// Caps how many indexed dates are seeked, so a file whose index lists many dates still runs
// quickly for one input.
constexpr std::size_t kMostSeekedDates = 16;

// SeekKey takes no arguments, so the key is set through the item bound to the store: the given
// date, untimed, serial 0. The loop then reads every record from there until ReadNext returns
// false.
void SeekAndReadThrough(ScheduleStore& store, ItemRecord& item, std::uint16_t date)
{
    item.KeyDate = date;
    item.HasTime = 0;
    item.StartTime = 0;
    item.Serial = 0;
    store.SeekKey();
    // The loop has no count of its own and ends only when the store stops returning records.
    while (store.ReadNext()) {}
}

// Inserts one timed item with serial 7 on the given date into the working copy, deletes it by the
// same key, then deletes an untimed serial 1 key on that date, which may or may not exist in the
// file.
void InsertAndDelete(ScheduleStore& main, WorkingCopy& working, ScanRecord& scan, std::uint16_t date)
{
    // Nothing is done unless the store is open and the working copy can be prepared.
    if (!main.IsOpen() || !working.PrepareWorkingCopy(true)) return;
    ItemRecord added;
    // A one-character title, so the item is not blank.
    added.Title[0] = 'x';
    added.KeyDate = date;
    added.ItemDate = date;
    added.HasTime = 1;
    added.StartTime = 9 * 64;
    added.Serial = 7;
    // The encoded item goes into the store's record buffer, which InsertRecord writes.
    main.RecordBuffer() = EncodeRecord(added);
    // The scan record the working copy was built with carries the key for the insert and the
    // delete. It is set to the same date, time and serial as the added item, so the first delete
    // aims at the record just inserted.
    scan.KeyDate = date;
    scan.HasTime = 1;
    scan.StartTime = 9 * 64;
    scan.Serial = 7;
    // If the insert fails, neither delete is tried.
    if (!working.InsertRecord()) return;
    working.DeleteRecord();
    // The second key differs in time and serial, which exercises a delete of a key the working
    // copy may not hold.
    scan.HasTime = 0;
    scan.StartTime = 0;
    scan.Serial = 1;
    working.DeleteRecord();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // mkdtemp replaces the trailing XXXXXX in place, so afterwards pattern names the folder it
    // made.
    std::string pattern = (std::filesystem::temp_directory_path() / "dz-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 0;
    // Each byte is widened to one char16_t, which keeps an ASCII path unchanged.
    std::u16string folder(pattern.begin(), pattern.end());
    folder += u'/';
    std::u16string name = u"fuzz.adb";
    {
        // The temporary stream is closed at the end of the statement, so the whole input is on
        // disk before the store opens it.
        std::ofstream(pattern + "/fuzz.adb", std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        // The store and working copy are destroyed at the end of this block, before remove_all
        // runs on their folder.
        PosixFileSystem files;
        SilentUi ui;
        NoDialogs dialogs;
        IconvCodePage codePage;
        ItemRecord item;
        ScanRecord scan;
        ScheduleStore main({files, ui, dialogs}, BoundRecord(item, codePage), folder, name);
        WorkingCopy working(main, scan);
        if (main.OpenStore(folder + name, OpenMode::Open)) {
            const RecordIndex* whole = main.WholeIndex();
            // The index is copied, or left empty when WholeIndex returns null.
            const RecordIndex index = whole ? *whole : RecordIndex{};
            for (std::size_t i = 0; i < index.size() && i < kMostSeekedDates; ++i) {
                SeekAndReadThrough(main, item, static_cast<std::uint16_t>(index[i].key));
            }
            // Also seeks the lowest and highest 16-bit keys and 0x677C, whatever dates the file
            // holds.
            for (const std::uint16_t date : {std::uint16_t{0}, std::uint16_t{0x677C}, std::uint16_t{0xFFFF}}) {
                SeekAndReadThrough(main, item, date);
            }
            // With an index, the insert goes on the first indexed date, among records the file
            // already has.
            const std::uint16_t date = index.empty() ? 0x677C : static_cast<std::uint16_t>(index.front().key);
            InsertAndDelete(main, working, scan, date);
        }
    }
    // Errors from the cleanup are collected and ignored, so a leftover folder doesn't stop the
    // run.
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return 0;
}
