#pragma once

#include "store/schedule_store.h"

namespace dz {

struct AreaChange;

// The second store through which every change of the schedule is made, so
// that the schedule itself is never written: the copy takes the inserts and
// deletes and is then committed in one step. It reads through the
// ScanRecord, shares the main store's folder, name and record buffer, and
// is held either in memory (the record area and index; the commit writes
// the new file once) or as the file X.tmp (every change writes a complete
// new X.tmp).
class WorkingCopy final : public ScheduleStore {
public:
    WorkingCopy(ScheduleStore& main, ScanRecord& scan);

    // Fills the copy from the main store's schedule; how it is held stays
    // until the next preparation.
    bool PrepareWorkingCopy(bool memoryMode);
    // Inserts the main store's record buffer at the ScanRecord's key, which
    // the caller sets to the record's own.
    bool InsertRecord();
    // Deletes the record whose key equals the ScanRecord's in all four
    // fields; succeeds, changing nothing, when there is none.
    bool DeleteRecord();
    // Makes the copy the schedule and the schedule its previous version,
    // then reopens the main store. The copy is closed afterwards.
    bool CommitWorkingCopy();

    bool InMemory() const { return memoryMode_; }

    // Lets one change give its items serials of their own: the schedule's
    // generation and the `count` after it. The commit raises the generation
    // past them all, so that no later save hands them out again. Called
    // after the preparation, before the first insert.
    void ReserveSerials(std::uint32_t count) { reservedSerials_ = count; }

private:
    bool PrepareInMemory();
    bool PrepareAsFile();
    bool Prepared();
    bool Apply(AreaChange change);
    bool ApplyInMemory(AreaChange change);
    bool RewriteWorkingFile(const AreaChange& change);
    bool WriteScratchFile(const std::u16string& path, const AreaChange& change);
    bool WriteWorkingFile(const RelatedPaths& paths);
    bool FillWorkingFile(File& file, const RelatedPaths& paths);
    bool SyncWorkingFile(const RelatedPaths& paths);

    ScheduleStore& main_;
    bool memoryMode_ = false;
    std::uint32_t reservedSerials_ = 0;
};

}  // namespace dz
