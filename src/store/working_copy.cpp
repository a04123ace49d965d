/*
 * Builds a changed copy of a schedule as a store of its own, one record insert or delete at a
 * time, while the main store holds the change begun. PrepareWorkingCopy starts either a memory
 * copy (a SplicedFile over the schedule's record area) or a file copy (a working file duplicated
 * from the schedule and opened). Each insert or delete finds its position and builds an AreaChange
 * carrying the index as it will be afterwards. Apply then splices that change in memory, or writes
 * it into a scratch file that is renamed over the working file.
 */
#include "store/working_copy.h"

#include "seams/file_system.h"
#include "store/area_change.h"
#include "store/change_lock.h"
#include "store/file_copy.h"
#include "store/little_endian.h"
#include "store/record_index.h"
#include "store/schema_block.h"
#include "store/spliced_file.h"
#include "store/store_error.h"
#include "store/working_files.h"

#include <new>

namespace dz {

namespace {

// Offsets in a file are 32-bit: a record area of this size still leaves
// room for any head and index.
constexpr std::uint64_t kMaxDataSize = 0x7FFFFFFF;

}  // namespace

WorkingCopy::WorkingCopy(ScheduleStore& main, ScanRecord& scan) : ScheduleStore(main, BoundRecord(scan)), main_(main) {}

bool WorkingCopy::PrepareWorkingCopy(bool memoryMode)
{
    CloseStore();
    // A change already begun on the main store is joined rather than begun again.
    if (!main_.ChangeBegun() && !main_.BeginChange()) return false;
    memoryMode_ = memoryMode;
    reservedSerials_ = 0;
    target_ = TargetPathsOf(Files(), Paths());
    targetAccess_ = Files().Status(OnDisk(target_.schedule));
    targetHead_.clear();
    workingPath_.clear();
    // Failed abandons the copy and returns false, so a failed preparation leaves no working file
    // and ends the change.
    return (memoryMode ? PrepareInMemory() : PrepareAsFile()) || Failed();
}

void WorkingCopy::Abandon()
{
    CloseStore();
    targetHead_.clear();
    // Only the file copy has a working path; the memory copy leaves nothing on disk.
    if (!workingPath_.empty()) Files().Remove(workingPath_);
    workingPath_.clear();
    main_.EndChange();
}

bool WorkingCopy::Failed()
{
    Abandon();
    return false;
}

bool WorkingCopy::InsertRecord()
{
    // Without an encoded record there is nothing the file could hold.
    const std::vector<std::uint8_t>& record = main_.RecordBuffer();
    // An empty or overlong encoded record is reported as a failure to get memory.
    if (record.empty() || record.size() > kMaxRecordLength) {
        ReportNoMemory(Messages());
        return false;
    }
    if (!Prepared()) return false;
    const std::optional<SeekOutcome> found = Locate();
    if (!found) return false;
    // The area grows by the length field plus the body: with a 2-byte length, a 30-byte record
    // adds 32.
    const auto growth = static_cast<std::uint32_t>(kRecordLengthSize + record.size());
    // The sum is taken in 64 bits, so it cannot wrap before it is compared with the limit.
    if (Head().DataSize() + std::uint64_t{growth} > kMaxDataSize) {
        ReportNoMemory(Messages());
        return false;
    }
    const RecordIndex* index = WholeIndex();
    if (!index) return false;
    AreaChange change;
    change.position = found->position;
    AppendLittleEndian(change.inserted, record.size(), kRecordLengthSize);
    change.inserted.insert(change.inserted.end(), record.begin(), record.end());
    // In memory the index is handed on rather than copied, so that a change
    // of many inserts stays linear; a failed insert ends the change anyway.
    change.index = IndexAfterInsert(memoryMode_ ? TakeIndex() : *index, BoundKey().keyDate, found->position, growth,
                                    found->matched == 0);
    return Apply(std::move(change));
}

bool WorkingCopy::DeleteRecord()
{
    if (!Prepared()) return false;
    const std::optional<SeekOutcome> found = Locate();
    if (!found) return false;
    // When no record matches on every key field there is nothing to delete, and that counts as
    // success.
    if (found->matched != kAllKeyFieldsMatch) return true;
    const RecordIndex* whole = WholeIndex();
    if (!whole) return false;
    AreaChange change;
    change.position = found->position;
    change.removed = kRecordLengthSize + found->recordLength;
    std::optional<RecordIndex> index = IndexAfterDelete(*whole, change.position, change.removed, Terminator());
    if (!index) {
        ReadFailed();
        return false;
    }
    change.index = std::move(*index);
    return Apply(std::move(change));
}

// The copy starts as the schedule's record area, read where it lies: only
// what the change inserts is held in memory.
bool WorkingCopy::PrepareInMemory()
{
    const ScheduleHead& head = main_.Head();
    try {
        // targetHead_ receives the schedule's head: the bytes before its record area.
        targetHead_.resize(head.dataOffset);
    } catch (const std::bad_alloc&) {
        ReportNoMemory(Messages());
        return false;
    }
    const RecordIndex* index = main_.WholeIndex();
    if (!index) return false;
    // A schedule whose name no longer leads to a file cannot be replaced.
    std::unique_ptr<File> schedule = targetAccess_ ? main_.OpenAgain(OnDisk(target_.schedule)) : nullptr;
    if (!schedule || !main_.ReadBytes(0, targetHead_)) {
        ReportNoMemory(Messages());
        main_.CloseStore();
        return false;
    }
    // The spliced file starts at dataOffset, so the area lies at 0 in it: with dataOffset 256 and
    // DataSize 10000, it is 10000 bytes long and the terminator sits at 10000 - kTerminatorSize.
    Adopt(std::make_unique<SplicedFile>(std::move(schedule), head.dataOffset, head.DataSize()),
          {{0, head.DataSize(), head.values}, StoredIndex(*index, head.DataSize() - kTerminatorSize)});
    return true;
}

bool WorkingCopy::PrepareAsFile()
{
    WorkingFile working = CreateWorkingFile(Files(), target_, WorkingKind::Working, targetAccess_);
    // The path is kept even when creation fails, so that Abandon can remove whatever was made.
    workingPath_ = working.path;
    if (!working.file || !CopyContent(Files(), OnDisk(target_.schedule), *working.file)) {
        StoreError(Messages(), Utf8ToUtf16(workingPath_), StoreMessage::CantCreate, StoreCaption::TempFile);
        return false;
    }
    working.file.reset();
    return OpenStore(Utf8ToUtf16(workingPath_), OpenMode::Open);
}

// A copy that was never prepared, or that a failure has closed, can take no
// more changes.
bool WorkingCopy::Prepared()
{
    if (IsOpen()) return true;
    StoreError(Messages(), u"Temp File", StoreMessage::CantRead, StoreCaption::TempFile);
    return false;
}

bool WorkingCopy::Apply(AreaChange change)
{
    return memoryMode_ ? ApplyInMemory(std::move(change)) : RewriteWorkingFile(change);
}

bool WorkingCopy::ApplyInMemory(AreaChange change)
{
    // While the copy is held in memory its file is the SplicedFile that
    // PrepareInMemory gave it.
    auto& area = static_cast<SplicedFile&>(OpenFile());
    try {
        area.Splice(change.position, change.removed, change.inserted);
    } catch (const std::bad_alloc&) {
        ReportNoMemory(Messages());
        return false;
    }
    // After the splice, the spliced file's size is the new area size, and the layout is rebuilt
    // around it with the index the change carries.
    const auto size = static_cast<std::uint32_t>(area.Size());
    Relayout({{0, size, Head().values}, StoredIndex(std::move(change.index), size - kTerminatorSize)});
    return true;
}

bool WorkingCopy::RewriteWorkingFile(const AreaChange& change)
{
    WorkingFile scratch = CreateWorkingFile(Files(), target_, WorkingKind::Scratch, targetAccess_);
    if (!WriteScratchFile(scratch, change)) {
        // The scratch file is closed before it is removed, and the working file is left untouched.
        scratch.file.reset();
        Files().Remove(scratch.path);
        return false;
    }
    scratch.file.reset();
    // Both handles are closed before the rename replaces the working file the store had open. A
    // failed rename leaves the store closed, so Prepared turns later changes down.
    CloseStore();
    if (!Files().Rename(scratch.path, workingPath_)) {
        StoreError(Messages(), Utf8ToUtf16(workingPath_), StoreMessage::CantRename, StoreCaption::TempFile);
        return false;
    }
    return OpenStore(Utf8ToUtf16(workingPath_), OpenMode::Open);
}

bool WorkingCopy::WriteScratchFile(WorkingFile& scratch, const AreaChange& change)
{
    SchemaBlockValues values = Head().values;
    // The new head's generation is derived from the next generation and the serials reserved since
    // the last rewrite; the count then starts over.
    values.generation = GenerationAfter(NextGeneration(values.generation), reservedSerials_);
    reservedSerials_ = 0;
    const std::vector<std::uint8_t> head = FreshHead(values, change.SizeAfter(Head().DataSize()));
    if (!scratch.file || !scratch.file->Append(head.data(), head.size())) {
        StoreError(Messages(), Utf8ToUtf16(scratch.path), StoreMessage::CantCreate, StoreCaption::TempFile);
        return false;
    }
    // After the head comes the record area, copied from the open working file with the change
    // applied.
    switch (AppendChangedArea(*scratch.file, OpenFile(), Head().dataOffset, Head().DataSize(), change)) {
    case CopyFault::None: return true;
    case CopyFault::Read:
        StoreError(Messages(), u"Temp File", StoreMessage::CantRead, StoreCaption::TempFile);
        return false;
    case CopyFault::Write: break;
    }
    StoreError(Messages(), u"Temp File", StoreMessage::CantWrite, StoreCaption::TempFile);
    return false;
}

}  // namespace dz
