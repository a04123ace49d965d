#pragma once

#include "seams/file_system.h"
#include "store/bound_record.h"
#include "store/read_ahead.h"
#include "store/schedule_layout.h"
#include "store/schedule_layout_reader.h"
#include "store/store_paths.h"
#include "store/stored_index.h"
#include "store/stored_record_filter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dz {

class FileDialogs;
class Ui;

// The world a store reaches: files, message boxes and the file dialogs.
struct StoreServices {
    FileSystem& files;
    Ui& ui;
    FileDialogs& dialogs;
};

enum class OpenMode {
    Open,  // open an existing schedule
    Copy,  // copy the open schedule to another file; the store stays as it is
    New,   // create an empty schedule and open it
};

// SeekKey's result when the record at the position has the sought key.
inline constexpr int kAllKeyFieldsMatch = 4;

// An open schedule file: its head, its index and a reading position. Every
// read begins with SeekKey, whose key comes from the bound record, and
// ReadNext decodes into that record. The store's folder and name are the
// caller's strings (the program's settings), written when a file is chosen
// in a dialog.
class ScheduleStore {
public:
    ScheduleStore(StoreServices services, BoundRecord record, std::u16string& folder, std::u16string& name);
    ScheduleStore(const ScheduleStore&) = delete;
    ScheduleStore& operator=(const ScheduleStore&) = delete;
    ~ScheduleStore();

    // Opens, copies or creates a schedule. Without a path the user picks one
    // in the open dialog (Open) or the save dialog (Copy, New), and the
    // store's folder and name then follow the choice; with a path they stay.
    // A file that is not a schedule leaves the open one open.
    bool OpenStore(std::optional<std::u16string> path, OpenMode mode);
    void CloseStore();

    // Positions before the first record whose key is not below the bound
    // record's. 0 when no record has the key's date; otherwise how many
    // leading key fields the record there matches (kAllKeyFieldsMatch for
    // all), or 1 when the date's records have all been passed.
    int SeekKey();
    // Decodes the record at the position into the bound record and moves
    // past it; false at the end or on a failure.
    bool ReadNext();
    // Reads on as ReadNext does, but passes over every record that `wanted`
    // turns down without decoding it, and stops before the records keyed on
    // `stopKeyDate` or later: false there, as at the end or on a failure.
    bool ReadNextWanted(const StoredRecordFilter& wanted, std::uint32_t stopKeyDate = kPastEveryKeyDate);
    // SeekKey, and ReadNext only when the key matched in full.
    bool ReadExact();
    // Makes sure the file can still be reached, asking the user to put the
    // card back while it cannot; a Cancel closes the store.
    bool CheckPosition();

    // Exchanges the schedule with its previous version (戻す), then reopens
    // it. Without a previous version nothing happens; nothing is shown. A
    // previous version that does not open as a schedule is refused with
    // the reason, and nothing changes.
    bool SwapWithPrevious();

    // Begins a change of the schedule: takes its lock, waiting a while when
    // another program holds it, removes what ended changes left beside it,
    // and reads the schedule afresh when it was replaced since it was
    // opened, so that the change is made on what is there now. False, after
    // telling the user why, when the lock or the schedule cannot be had.
    bool BeginChange();
    // Ends the change begun last: the lock is let go.
    void EndChange();
    bool ChangeBegun() const { return changeBegun_; }
    // Told once when a change begins to wait for another program's.
    void NoticeLockWait(std::function<void()> notice) { lockWaitNotice_ = std::move(notice); }

    // Whether the name of the open schedule now leads to another file, or
    // to the same one written since it was opened.
    bool ReplacedOnDisk();
    // Reads the schedule afresh when it was replaced; true when it was read.
    // A replacement that does not open is told once and the open schedule
    // stays.
    bool ReopenIfReplaced();

    // Encodes the item into the record buffer, which inserts then write.
    bool EncodeRecordBuffer(const ItemRecord& item);
    std::vector<std::uint8_t>& RecordBuffer() { return recordBuffer_; }

    bool IsOpen() const { return file_ != nullptr; }
    bool AtEnd() const { return atEnd_; }
    const ScheduleHead& Head() const { return head_; }
    // The first key date of the index from which `reached` holds, `reached`
    // being false for the dates before some point and true from there on;
    // kPastEveryKeyDate when it holds for none. Nothing when the index
    // could not be read (the user has been told, the store closed).
    std::optional<std::uint32_t> FirstIndexedDate(const std::function<bool(std::uint32_t keyDate)>& reached);
    // The whole index, read and checked once; nullptr when it could not be
    // read (the user has been told, the store closed).
    const RecordIndex* WholeIndex();
    std::uint32_t Generation() const { return head_.values.generation; }
    RelatedPaths Paths() const { return RelatedPathsOf(folder_, name_); }
    // Changes whenever the store closes or takes a file, a new head or a new
    // index (every commit and 戻す reopens the schedule): what a reader kept
    // from the records stays true while this stays the same.
    std::uint64_t LayoutStamp() const { return layoutStamp_; }

    // Bytes at an offset of the open file; false when they are not all there.
    bool ReadBytes(std::uint64_t offset, std::span<std::uint8_t> bytes);
    // The open file, opened once more under `path` for a reader that must
    // not depend on this store staying open; nothing when the path does not
    // lead to that file as it was, or that cannot be told.
    std::unique_ptr<File> OpenAgain(const std::string& path);

    // Where message boxes go: a store used on a second thread reports to a
    // relay rather than to the windows.
    void ReportTo(Ui& ui) { ui_ = &ui; }

protected:
    // A store that shares the services, folder and name of `sibling`.
    ScheduleStore(ScheduleStore& sibling, BoundRecord record);

    struct SeekOutcome {
        int matched = 0;
        std::uint32_t position = 0;
        bool atEnd = false;
        std::uint32_t recordLength = 0;  // of the record at the position, once read
    };

    // The position of the bound record's key. nullopt when the store is not
    // open or could not be read (the user has been told, the store closed).
    std::optional<SeekOutcome> Locate();
    // Tells the user that the records could not be read and closes.
    void ReadFailed();
    void Adopt(std::unique_ptr<File> file, StoredLayout layout);
    // New head and index for the same file; reading starts again from the
    // first record.
    void Relayout(StoredLayout layout);

    RecordKey BoundKey() const { return record_.Key(); }
    // The index that WholeIndex read, leaving the store without one until
    // the next Relayout; a copy while another store reads it as well.
    RecordIndex TakeIndex() { return index_.TakeWhole(); }
    // Reads the schedule that `other` has open through a file of its own,
    // sharing the head and index `other` read rather than reading them
    // again: false, with this store as it was, when `other` has nothing
    // open or its file is no longer the one at its path.
    bool FollowOpenSchedule(ScheduleStore& other);
    std::uint32_t Terminator() const { return head_.DataSize() - kTerminatorSize; }
    File& OpenFile() { return *file_; }
    FileSystem& Files() { return *files_; }
    Ui& Messages() { return *ui_; }

private:
    enum class RecordRead { Record, End, Damaged };

    // An entry the index gave; when it could not give one the user is told
    // and the store closes.
    std::optional<IndexEntry> Found(std::optional<IndexEntry> entry);
    // The first entry of the index whose key is not below the date, its
    // sentinel when there is none.
    std::optional<IndexEntry> LookUpNotBelow(std::uint32_t keyDate);

    // Reads the record at `position` of the record area into body_, which
    // holds it until the next read; never reads past the area's terminator.
    RecordRead ReadRecordAt(std::uint32_t position);
    // Where a walk from the position that `wanted` turns every record down
    // leaves the bytes read ahead, or reaches `stop`.
    std::uint32_t PassKeptUnwanted(const StoredRecordFilter& wanted, std::uint32_t stop) const;
    // Decodes the record read last into the bound record and moves past it.
    bool TakeRecord();
    // The file, head or index changes: bytes kept from it are stale.
    void ForgetWhatWasRead();
    struct LoadedSchedule {
        std::unique_ptr<File> file;
        StoredLayout layout;
    };

    std::optional<std::u16string> ChooseFile(OpenMode mode);
    bool CreateSchedule(const std::u16string& path);
    bool CopySchedule(const std::u16string& path);
    // The lock of the schedule at `path`, held while the result lives;
    // nothing, after telling the user, when another program held on.
    std::optional<LockAttempt> LockOf(const std::u16string& path);
    bool OpenExisting(const std::u16string& path);
    // Whether a schedule file whose head or index cannot be read closes the
    // open one (as opening it does) or leaves it open (as a look at it).
    enum class LoadFailure { Closes, KeepsOpen };
    // The file at `path` with its head and index read; nothing, after
    // telling the user why, when it is no schedule that can be read.
    std::optional<LoadedSchedule> LoadSchedule(const std::u16string& path, LoadFailure failure);
    bool SwapWhileLocked();
    bool FindPrevious(const RelatedPaths& target);

    FileSystem* files_;
    Ui* ui_;
    FileDialogs* dialogs_;
    BoundRecord record_;
    std::u16string& folder_;
    std::u16string& name_;

    std::unique_ptr<File> file_;
    ScheduleHead head_;
    // Read a page at a time where lookups lead, and never changed in place:
    // a store that follows another's open schedule shares what was read.
    StoredIndex index_;
    std::uint32_t position_ = 0;  // in the record area
    bool atEnd_ = false;
    std::uint64_t layoutStamp_ = 0;
    ReadAhead readAhead_;
    std::span<const std::uint8_t> body_;
    std::vector<std::uint8_t> recordBuffer_;

    // The file as it was when opened, to tell when it is replaced.
    std::optional<FileStatus> openedVersion_;
    std::unique_ptr<FileLock> changeLock_;
    bool changeBegun_ = false;
    std::function<void()> lockWaitNotice_;
};

}  // namespace dz
