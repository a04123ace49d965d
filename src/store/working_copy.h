#pragma once

#include "seams/file_system.h"
#include "store/schedule_store.h"

namespace dz {

struct AreaChange;
struct WorkingFile;

// The second store through which every change of the schedule is made, so
// that the schedule itself is never written: the copy takes the inserts and
// deletes and is then committed in one step. It reads through the
// ScanRecord, shares the main store's folder, name and record buffer, and
// is held either in memory (the record area and index; the commit writes
// the new file once) or as a working file (every change writes a complete
// new one). A change holds the schedule's lock (ScheduleStore::BeginChange)
// from its preparation, or before, to its commit or abandonment.
class WorkingCopy final : public ScheduleStore {
public:
    WorkingCopy(ScheduleStore& main, ScanRecord& scan);

    // Fills the copy from the main store's schedule, first beginning the
    // change when the caller has not; how it is held stays until the next
    // preparation.
    bool PrepareWorkingCopy(bool memoryMode);
    // Inserts the main store's record buffer at the ScanRecord's key, which
    // the caller sets to the record's own.
    bool InsertRecord();
    // Deletes the record whose key equals the ScanRecord's in all four
    // fields; succeeds, changing nothing, when there is none.
    bool DeleteRecord();
    // Makes the copy the schedule it was prepared from, and that schedule
    // its previous version, then reopens the main store when it still shows
    // that schedule. The copy is closed and the change ended afterwards.
    bool CommitWorkingCopy();
    // Ends a change that will not be committed: the copy is closed, its
    // file removed and the lock let go.
    void Abandon();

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
    bool WriteScratchFile(WorkingFile& scratch, const AreaChange& change);
    bool WriteWorkingFile();
    bool FillWorkingFile(File& file);
    bool SyncWorkingFile();
    bool MainShowsTarget();
    bool Failed();

    ScheduleStore& main_;
    bool memoryMode_ = false;
    std::uint32_t reservedSerials_ = 0;
    // The schedule a prepared change is made on, fixed by its preparation:
    // the commit replaces that file, whatever the main store has open by
    // then, and every file written for it gets that file's permissions.
    RelatedPaths target_;
    std::optional<FileStatus> targetAccess_;
    // The working file that is to become the schedule, once there is one.
    std::string workingPath_;
    // In memory mode, the schedule's header and schema block as prepared.
    std::vector<std::uint8_t> targetHead_;
};

}  // namespace dz
