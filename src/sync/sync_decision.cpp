/*
 * Chooses what the sync does with one item from how each side changed since the last sync and
 * whether both now hold the same content.
 */
#include "sync/sync_decision.h"

namespace dz {

namespace {

bool Edited(SideChange side) { return side == SideChange::New || side == SideChange::Changed; }

}  // namespace

SyncAction DecideSync(SideChange schedule, SideChange vdir, bool sameContent)
{
    const bool scheduleHas = schedule != SideChange::Absent && schedule != SideChange::Deleted;
    const bool vdirHas = vdir != SideChange::Absent && vdir != SideChange::Deleted;
    if (!scheduleHas && !vdirHas) return SyncAction::Forget;
    if (!vdirHas)
        return vdir == SideChange::Deleted && !Edited(schedule) ? SyncAction::DeleteInSchedule : SyncAction::ToVdir;
    if (!scheduleHas)
        return schedule == SideChange::Deleted && !Edited(vdir) ? SyncAction::DeleteInVdir : SyncAction::ToSchedule;
    if (sameContent) return SyncAction::Nothing;
    if (Edited(schedule) && Edited(vdir)) return SyncAction::KeepBoth;
    if (Edited(schedule)) return SyncAction::ToVdir;
    if (Edited(vdir)) return SyncAction::ToSchedule;
    // Both sides hold the item with different content, but neither side edited it.
    return SyncAction::Nothing;
}

}  // namespace dz
