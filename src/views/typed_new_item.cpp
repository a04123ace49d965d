/*
 * Does nothing while a save is in progress; otherwise opens the input screen for a new appointment
 * at the place, its serial cleared to 0.
 */
#include "views/typed_new_item.h"

#include "program/view.h"
#include "views/program.h"

namespace dz {

void StartTypedItem(const Program& program, ViewShell& shell, RecordKey place, char16_t character)
{
    if (program.runner.SaveInProgress) return;
    place.serial = 0;
    shell.OpenInputScreen({place, EntryKind::Appointment, character});
}

}  // namespace dz
