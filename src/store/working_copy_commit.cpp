#include "store/working_copy.h"

#include "seams/file_system.h"
#include "store/area_change.h"
#include "store/change_lock.h"
#include "store/little_endian.h"
#include "store/schedule_replacement.h"
#include "store/store_error.h"
#include "store/working_files.h"

namespace dz {

bool WorkingCopy::CommitWorkingCopy()
{
    if (!Prepared()) return Failed();
    const bool written = memoryMode_ ? WriteWorkingFile() : SyncWorkingFile();
    CloseStore();
    targetHead_.clear();
    if (!written) return Failed();
    const bool reopen = MainShowsTarget();
    if (reopen) main_.CloseStore();
    main_.RecordBuffer().clear();
    if (!ReplaceKeepingPrevious(Files(), target_, workingPath_)) {
        StoreError(Messages(), target_.schedule, StoreMessage::CantRename, StoreCaption::TempFile);
        return Failed();
    }
    workingPath_.clear();
    const bool reopened = !reopen || main_.OpenStore(main_.Paths().schedule, OpenMode::Open);
    main_.EndChange();
    return reopened;
}

// A schedule opened, made or closed while the change ran is not the one the
// change replaces, and stays as the user left it.
bool WorkingCopy::MainShowsTarget() { return TargetPathsOf(Files(), main_.Paths()).schedule == target_.schedule; }

// The new schedule: the schedule's own header and schema block as prepared,
// with the new index offset and the next generation, then the record area
// and the index of the copy.
bool WorkingCopy::WriteWorkingFile()
{
    WorkingFile working = CreateWorkingFile(Files(), target_, WorkingKind::Working, targetAccess_);
    workingPath_ = working.path;
    if (!working.file) {
        StoreError(Messages(), Utf8ToUtf16(workingPath_), StoreMessage::CantCreate, StoreCaption::TempFile);
        return false;
    }
    return FillWorkingFile(*working.file);
}

bool WorkingCopy::FillWorkingFile(File& file)
{
    const std::span<std::uint8_t> indexOffset = std::span(targetHead_).subspan(kIndexOffsetAt, 4);
    const std::span<std::uint8_t> generation = std::span(targetHead_).subspan(kHeaderSize + kGenerationAt, 4);
    PutLittleEndian(indexOffset, std::uint64_t{targetHead_.size()} + Head().DataSize());
    PutLittleEndian(generation, GenerationAfter(NextGeneration(static_cast<std::uint32_t>(GetLittleEndian(generation))),
                                                reservedSerials_));
    const RecordIndex* index = WholeIndex();
    if (!index) return false;
    AreaChange unchanged;
    unchanged.index = *index;
    const bool written = file.Append(targetHead_.data(), targetHead_.size()) &&
                         AppendChangedArea(file, OpenFile(), 0, Head().DataSize(), unchanged) == CopyFault::None &&
                         file.Sync();
    if (!written) StoreError(Messages(), Utf8ToUtf16(workingPath_), StoreMessage::CantWrite, StoreCaption::TempFile);
    return written;
}

// Every change has already written the working file in full; it only has
// to reach the disk before it takes the schedule's name.
bool WorkingCopy::SyncWorkingFile()
{
    if (OpenFile().Sync()) return true;
    StoreError(Messages(), Utf8ToUtf16(workingPath_), StoreMessage::CantWrite, StoreCaption::TempFile);
    return false;
}

}  // namespace dz
