#include "store/working_copy.h"

#include "platform/file_system.h"
#include "store/area_change.h"
#include "store/fresh_file.h"
#include "store/little_endian.h"
#include "store/schedule_replacement.h"
#include "store/store_error.h"

namespace dz {

bool WorkingCopy::CommitWorkingCopy()
{
    if (!Prepared()) return false;
    const bool written = memoryMode_ ? WriteWorkingFile() : SyncWorkingFile();
    CloseStore();
    targetHead_.clear();
    if (!written) return false;
    const bool reopen = MainShowsTarget();
    if (reopen) main_.CloseStore();
    main_.RecordBuffer().clear();
    if (!ReplaceKeepingPrevious(Files(), target_)) {
        StoreError(Messages(), target_.schedule, StoreMessage::CantRename, StoreCaption::TempFile);
        return false;
    }
    return !reopen || main_.OpenStore(target_.schedule, OpenMode::Open);
}

// A schedule opened, made or closed while the change ran is not the one the
// change replaces, and stays as the user left it.
bool WorkingCopy::MainShowsTarget() const { return main_.Paths().schedule == target_.schedule; }

// The new schedule: the schedule's own header and schema block as prepared,
// with the new index offset and the next generation, then the record area
// and the index of the copy.
bool WorkingCopy::WriteWorkingFile()
{
    const std::string working = OnDisk(target_.working);
    std::unique_ptr<File> file = CreateFresh(Files(), working, targetAccess_);
    if (!file) {
        StoreError(Messages(), target_.working, StoreMessage::CantCreate, StoreCaption::TempFile);
        return false;
    }
    const bool filled = FillWorkingFile(*file);
    file.reset();
    if (!filled) Files().Remove(working);
    return filled;
}

bool WorkingCopy::FillWorkingFile(File& file)
{
    const std::span<std::uint8_t> indexOffset = std::span(targetHead_).subspan(kIndexOffsetAt, 4);
    const std::span<std::uint8_t> generation = std::span(targetHead_).subspan(kHeaderSize + kGenerationAt, 4);
    PutLittleEndian(indexOffset, std::uint64_t{targetHead_.size()} + Head().DataSize());
    PutLittleEndian(generation, GenerationAfter(NextGeneration(static_cast<std::uint32_t>(GetLittleEndian(generation))),
                                                reservedSerials_));
    AreaChange unchanged;
    unchanged.index = Index();
    const bool written = file.Append(targetHead_.data(), targetHead_.size()) &&
                         AppendChangedArea(file, OpenFile(), 0, Head().DataSize(), unchanged) == CopyFault::None &&
                         file.Sync();
    if (!written) StoreError(Messages(), target_.working, StoreMessage::CantWrite, StoreCaption::TempFile);
    return written;
}

// Every change has already written X.tmp in full; it only has to reach the
// disk before it takes the schedule's name.
bool WorkingCopy::SyncWorkingFile()
{
    if (OpenFile().Sync()) return true;
    StoreError(Messages(), target_.working, StoreMessage::CantWrite, StoreCaption::TempFile);
    return false;
}

}  // namespace dz
