/*
 * Reads the records of an open schedule file in key order. Locate jumps by the index to the sought
 * date's first record, then walks forward comparing keys. ReadNext and ReadNextWanted step on from
 * position_, an offset within the record area, and ReadRecordAt serves each record from the
 * read-ahead bytes or from the file. atEnd_ marks that the terminator was read. Any damaged record
 * or failed index read goes through ReadFailed, which reports it and closes the store.
 */
#include "store/schedule_store.h"

#include "seams/file_system.h"
#include "seams/ui.h"
#include "store/little_endian.h"
#include "store/record_codec.h"
#include "store/retry.h"
#include "store/store_error.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace dz {

namespace {

constexpr std::u16string_view kNotReadyText = u"ファイルが準備されていません!";
constexpr std::u16string_view kNotReadyCaption = u"Open Error";

// How many leading key fields a stored record shares with the sought key
// when it is not below it; nullopt while it is below and the walk goes on.
std::optional<int> MatchedKeyFields(const RecordKey& sought, const RecordKey& stored)
{
    // A different date ends the match at 1, since the walk starts at the index entry of the sought
    // date and the stored date can only be later.
    if (stored.keyDate != sought.keyDate) return 1;
    const std::array<std::pair<std::uint32_t, std::uint32_t>, 3> rest{{
        {stored.hasTime, sought.hasTime},
        {stored.startTime, sought.startTime},
        {stored.serial, sought.serial},
    }};
    // For example, if the sought key is {5,1,600,7} and the stored key is {5,1,600,9}, hasTime and
    // startTime are equal, then serial 9 > 7 returns 3. Four equal fields return 4.
    int matched = 1;
    for (const auto& [storedField, soughtField] : rest) {
        // A lower field met before any higher one means the stored record still sorts below the
        // sought key.
        if (storedField < soughtField) return std::nullopt;
        if (storedField > soughtField) return matched;
        ++matched;
    }
    return matched;
}

}  // namespace

ScheduleStore::ScheduleStore(StoreServices services, BoundRecord record, std::u16string& folder, std::u16string& name)
    : files_(&services.files),
      ui_(&services.ui),
      dialogs_(&services.dialogs),
      record_(record),
      folder_(folder),
      name_(name)
{}

// A sibling shares the services, folder and name of the first store but binds its own record.
ScheduleStore::ScheduleStore(ScheduleStore& sibling, BoundRecord record)
    : ScheduleStore({*sibling.files_, *sibling.ui_, *sibling.dialogs_}, record, sibling.folder_, sibling.name_)
{}

ScheduleStore::~ScheduleStore() = default;

// Drops the file and every view of it, so no stale offset, index or record body survives into the
// next open.
void ScheduleStore::CloseStore()
{
    file_.reset();
    ForgetWhatWasRead();
    head_ = {};
    index_ = {};
    position_ = 0;
    atEnd_ = false;
}

// Returns how many leading key fields matched, or 0 on failure. position_ moves only when Locate
// succeeds.
int ScheduleStore::SeekKey()
{
    atEnd_ = false;
    const std::optional<SeekOutcome> found = Locate();
    if (!found) return 0;
    position_ = found->position;
    atEnd_ = found->atEnd;
    return found->matched;
}

bool ScheduleStore::ReadNext()
{
    // Once the terminator has been read, further calls return false without touching the file.
    if (!IsOpen() || atEnd_) return false;
    switch (ReadRecordAt(position_)) {
    case RecordRead::End: atEnd_ = true; return false;
    case RecordRead::Damaged: ReadFailed(); return false;
    case RecordRead::Record: break;
    }
    return TakeRecord();
}

bool ScheduleStore::ReadNextWanted(const StoredRecordFilter& wanted, std::uint32_t stopKeyDate)
{
    if (!IsOpen() || atEnd_) return false;
    // Every record of a date at or past the stop lies at or past the index
    // entry of the first such date.
    const std::optional<IndexEntry> stopEntry = LookUpNotBelow(stopKeyDate);
    if (!stopEntry) return false;
    // kPastEveryKeyDate means no date reaches the stop. The stop then lies one past the
    // terminator, so the walk ends by reading the terminator as End.
    const std::uint32_t stop = stopEntry->key == kPastEveryKeyDate ? Terminator() + 1 : stopEntry->offset;
    while (position_ < stop) {
        // Turned-down records inside the read-ahead bytes are skipped in one walk, and only the
        // rest are read singly.
        position_ = PassKeptUnwanted(wanted, stop);
        if (position_ >= stop) break;
        switch (ReadRecordAt(position_)) {
        case RecordRead::End: atEnd_ = true; return false;
        case RecordRead::Damaged: ReadFailed(); return false;
        case RecordRead::Record: break;
        }
        if (wanted(body_)) return TakeRecord();
        // An unwanted record that was read singly is stepped over by its length prefix and body.
        position_ += kRecordLengthSize + static_cast<std::uint32_t>(body_.size());
    }
    return false;
}

// A scan of a large schedule turns most records down: those that lie wholly
// in the bytes read ahead are passed over in a walk that keeps nothing but
// where it is. It leaves every record it cannot pass, the wanted, the last
// and the damaged ones, to ReadRecordAt.
std::uint32_t ScheduleStore::PassKeptUnwanted(const StoredRecordFilter& wanted, std::uint32_t stop) const
{
    std::span<const std::uint8_t> kept = readAhead_.KeptFrom(std::uint64_t{head_.dataOffset} + position_);
    // A record reaching past the terminator is damaged; ReadRecordAt says so.
    kept = kept.first(std::min<std::size_t>(kept.size(), Terminator() - position_));
    // The limit stop - position_ keeps the walk from passing any record that starts at or past the
    // stop.
    return position_ + static_cast<std::uint32_t>(wanted.PassTurnedDown(kept, stop - position_));
}

bool ScheduleStore::TakeRecord()
{
    // position_ moves past a record only after it decodes.
    if (!record_.Decode(body_)) {
        ReadFailed();
        return false;
    }
    position_ += kRecordLengthSize + static_cast<std::uint32_t>(body_.size());
    return true;
}

// This is true only when every key field matches and that record is then read and decoded.
bool ScheduleStore::ReadExact() { return SeekKey() == kAllKeyFieldsMatch && ReadNext(); }

bool ScheduleStore::CheckPosition()
{
    if (!IsOpen()) return false;
    // Each round asks the file up to kFileTries times. The user may then retry, and a cancel
    // closes the store.
    while (!TryRepeatedly(*files_, [this] { return file_->Reachable(); })) {
        if (ui_->MessageBox(kNotReadyText, kNotReadyCaption, MessageButtons::RetryCancel) != MessageAnswer::Retry) {
            CloseStore();
            return false;
        }
    }
    return true;
}

bool ScheduleStore::EncodeRecordBuffer(const ItemRecord& item)
{
    try {
        // An allocation failure while encoding is reported to the user instead of escaping as an
        // exception.
        recordBuffer_ = EncodeRecord(item);
        return true;
    } catch (const std::bad_alloc&) {
        ReportNoMemory(*ui_);
        return false;
    }
}

bool ScheduleStore::ReadBytes(std::uint64_t offset, std::span<std::uint8_t> bytes)
{
    return IsOpen() && (bytes.empty() || file_->ReadAt(offset, bytes.data(), bytes.size()));
}

// The new handle is returned only when SameVersion holds for the statuses of both handles.
std::unique_ptr<File> ScheduleStore::OpenAgain(const std::string& path)
{
    if (!IsOpen()) return nullptr;
    std::unique_ptr<File> again = files_->OpenForReading(path);
    if (!again) return nullptr;
    const std::optional<FileStatus> open = file_->Status();
    const std::optional<FileStatus> reopened = again->Status();
    if (!open || !reopened || !SameVersion(*open, *reopened)) return nullptr;
    return again;
}

std::optional<ScheduleStore::SeekOutcome> ScheduleStore::Locate()
{
    if (!IsOpen() || !CheckPosition()) return std::nullopt;
    const RecordKey sought = record_.Key();
    const std::optional<IndexEntry> entry = LookUpNotBelow(sought.keyDate);
    if (!entry) return std::nullopt;
    // When no date at or past the sought one exists, the result is positioned at the terminator,
    // at the end, with 0 fields matched.
    if (entry->key == kPastEveryKeyDate) return SeekOutcome{0, Terminator(), true};
    // When a later date exists but not the sought one, the result is its first record with 0
    // fields matched.
    if (entry->key != sought.keyDate) return SeekOutcome{0, entry->offset, false};
    for (std::uint32_t position = entry->offset;;) {
        switch (ReadRecordAt(position)) {
        // If the sought date's records run out at the terminator, only the date counts as matched.
        case RecordRead::End: return SeekOutcome{1, position, true};
        case RecordRead::Damaged: ReadFailed(); return std::nullopt;
        case RecordRead::Record: break;
        }
        const std::optional<RecordKey> stored = ReadRecordKey(body_);
        if (!stored) {
            ReadFailed();
            return std::nullopt;
        }
        const auto length = static_cast<std::uint32_t>(body_.size());
        if (const std::optional<int> matched = MatchedKeyFields(sought, *stored)) {
            return SeekOutcome{*matched, position, false, length};
        }
        position += kRecordLengthSize + length;
    }
}

std::optional<IndexEntry> ScheduleStore::Found(std::optional<IndexEntry> entry)
{
    // A failed index lookup closes the store, and the caller still receives nullopt.
    if (!entry) ReadFailed();
    return entry;
}

std::optional<IndexEntry> ScheduleStore::LookUpNotBelow(std::uint32_t keyDate)
{
    return Found(index_.FirstNotBelow(*file_, keyDate));
}

std::optional<std::uint32_t> ScheduleStore::FirstIndexedDate(const std::function<bool(std::uint32_t keyDate)>& reached)
{
    if (!IsOpen()) return std::nullopt;
    const std::optional<IndexEntry> entry = Found(index_.FirstWhere(*file_, reached));
    if (!entry) return std::nullopt;
    return entry->key;
}

const RecordIndex* ScheduleStore::WholeIndex()
{
    if (!IsOpen()) return nullptr;
    const RecordIndex* whole = index_.Whole(*file_);
    if (!whole) ReadFailed();
    return whole;
}

// Takes a second handle to the other store's file and copies its head and index instead of reading
// them again. This store is closed only after that handle is opened.
bool ScheduleStore::FollowOpenSchedule(ScheduleStore& other)
{
    std::unique_ptr<File> again = other.OpenAgain(OnDisk(other.Paths().schedule));
    if (!again) return false;
    CloseStore();
    openedVersion_ = again->Status();
    file_ = std::move(again);
    head_ = other.head_;
    index_ = other.index_;
    ForgetWhatWasRead();
    return true;
}

void ScheduleStore::ReadFailed()
{
    StoreError(*ui_, u"Cash File", StoreMessage::CantRead, StoreCaption::FileRead);
    CloseStore();
}

void ScheduleStore::Adopt(std::unique_ptr<File> file, StoredLayout layout)
{
    file_ = std::move(file);
    Relayout(std::move(layout));
}

void ScheduleStore::Relayout(StoredLayout layout)
{
    head_ = std::move(layout.head);
    index_ = std::move(layout.index);
    ForgetWhatWasRead();
    position_ = 0;
    atEnd_ = false;
}

void ScheduleStore::ForgetWhatWasRead()
{
    // body_ points into the read-ahead bytes, so it is cleared together with them.
    ++layoutStamp_;
    readAhead_.Forget();
    body_ = {};
}

ScheduleStore::RecordRead ScheduleStore::ReadRecordAt(std::uint32_t position)
{
    // Clearing body_ first means no failed read leaves the previous record's bytes behind.
    body_ = {};
    if (position > Terminator()) return RecordRead::Damaged;
    const std::uint64_t areaEnd = std::uint64_t{head_.dataOffset} + head_.DataSize();
    const std::uint64_t start = std::uint64_t{head_.dataOffset} + position;
    // A record that lies wholly in the bytes read ahead is taken from there
    // at once: a walk through a block asks for nothing else.
    std::span<const std::uint8_t> kept = readAhead_.KeptFrom(start);
    // When even the length prefix is not kept, at least its two bytes are fetched, never past the
    // area's end.
    if (kept.size() < kRecordLengthSize) {
        if (!readAhead_.Bytes(*file_, start, kRecordLengthSize, areaEnd)) return RecordRead::Damaged;
        kept = readAhead_.KeptFrom(start);
    }
    const auto bodySize = static_cast<std::uint32_t>(GetLittleEndian(kept.first(kRecordLengthSize)));
    if (bodySize == 0) return RecordRead::End;
    const std::uint64_t bodyStart = std::uint64_t{position} + kRecordLengthSize;
    // For example, with the terminator at 100 and a record at 90 of length 9, the body would run
    // from 92 to 101, so it is Damaged. A length of 8 would end exactly at 100 and pass.
    if (bodyStart + bodySize > Terminator()) return RecordRead::Damaged;
    // A body already wholly kept is served without another read.
    if (kept.size() - kRecordLengthSize >= bodySize) {
        body_ = kept.subspan(kRecordLengthSize, bodySize);
        return RecordRead::Record;
    }
    const auto body = readAhead_.Bytes(*file_, start + kRecordLengthSize, bodySize, areaEnd);
    if (!body) return RecordRead::Damaged;
    body_ = *body;
    return RecordRead::Record;
}

}  // namespace dz
