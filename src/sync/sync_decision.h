#pragma once

namespace dz {

// What became of one item on one side (the schedule or the vdir) since the
// last sync, as its sync state tells.
enum class SideChange {
    Absent,     // never seen on this side: the item is new on the other
    New,        // here, and not known from the last sync
    Unchanged,  // as it was at the last sync
    Changed,
    Deleted,  // known from the last sync, and gone
};

// What the sync does with the item.
enum class SyncAction {
    Nothing,           // both sides agree
    ToVdir,            // the schedule's version is written to the vdir
    ToSchedule,        // the vdir's version is stored in the schedule
    DeleteInVdir,      // its file is removed
    DeleteInSchedule,  // its records are removed
    Forget,            // gone on both sides: only the sync state drops it
    KeepBoth,          // the schedule's version goes to the vdir, the vdir's comes in as a second item
};

// The three-way decision: a change wins over no change, a change wins over
// a delete (so that nothing is lost), and two different changes keep both.
// `sameContent` tells whether both sides now hold the same item, which
// makes two changes one.
SyncAction DecideSync(SideChange schedule, SideChange vdir, bool sameContent);

}  // namespace dz
