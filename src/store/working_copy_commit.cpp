#include "store/working_copy.h"

#include "platform/file_system.h"
#include "store/area_change.h"
#include "store/little_endian.h"
#include "store/schedule_replacement.h"
#include "store/store_error.h"

#include <new>

namespace dz {

bool WorkingCopy::CommitWorkingCopy()
{
    if (!Prepared()) return false;
    const RelatedPaths paths = Paths();
    const bool written = memoryMode_ ? WriteWorkingFile(paths) : SyncWorkingFile(paths);
    CloseStore();
    if (!written) return false;
    main_.CloseStore();
    main_.RecordBuffer().clear();
    if (!ReplaceKeepingPrevious(Files(), paths)) {
        StoreError(Messages(), paths.schedule, StoreMessage::CantRename, StoreCaption::TempFile);
        return false;
    }
    return main_.OpenStore(paths.schedule, OpenMode::Open);
}

// The new schedule: the schedule's own header and schema block, with the
// new index offset and the next generation, then the record area and the
// index of the copy.
bool WorkingCopy::WriteWorkingFile(const RelatedPaths& paths)
{
    const std::string working = OnDisk(paths.working);
    std::unique_ptr<File> file = Files().Create(working);
    if (!file) {
        StoreError(Messages(), paths.working, StoreMessage::CantCreate, StoreCaption::TempFile);
        return false;
    }
    const bool filled = FillWorkingFile(*file, paths);
    file.reset();
    if (!filled) Files().Remove(working);
    return filled;
}

bool WorkingCopy::FillWorkingFile(File& file, const RelatedPaths& paths)
{
    std::vector<std::uint8_t> head;
    try {
        head.resize(main_.Head().dataOffset);
    } catch (const std::bad_alloc&) {
        ReportNoMemory(Messages());
        return false;
    }
    if (!main_.ReadBytes(0, head)) {
        StoreError(Messages(), paths.schedule, StoreMessage::CantRead, StoreCaption::TempFile);
        main_.CloseStore();
        return false;
    }
    const std::span<std::uint8_t> indexOffset = std::span(head).subspan(kIndexOffsetAt, 4);
    const std::span<std::uint8_t> generation = std::span(head).subspan(kHeaderSize + kGenerationAt, 4);
    PutLittleEndian(indexOffset, std::uint64_t{main_.Head().dataOffset} + Head().DataSize());
    PutLittleEndian(generation, GenerationAfter(NextGeneration(static_cast<std::uint32_t>(GetLittleEndian(generation))),
                                                reservedSerials_));
    AreaChange unchanged;
    unchanged.index = Index();
    const bool written = file.Append(head.data(), head.size()) &&
                         AppendChangedArea(file, OpenFile(), 0, Head().DataSize(), unchanged) == CopyFault::None &&
                         file.Sync();
    if (!written) StoreError(Messages(), paths.working, StoreMessage::CantWrite, StoreCaption::TempFile);
    return written;
}

// Every change has already written X.tmp in full; it only has to reach the
// disk before it takes the schedule's name.
bool WorkingCopy::SyncWorkingFile(const RelatedPaths& paths)
{
    if (OpenFile().Sync()) return true;
    StoreError(Messages(), paths.working, StoreMessage::CantWrite, StoreCaption::TempFile);
    return false;
}

}  // namespace dz
