/*
 * Tests a date for records by seeking the store with a key that has only the date set.
 */
#include "views/date_has_records.h"

#include "views/program.h"

namespace dz {

bool DateHasRecords(Program& program, PackedDate date)
{
    ItemRecord& item = program.item;
    item.KeyDate = date;
    // The current item's time and serial are overwritten, so the item the caller held is lost.
    item.HasTime = 0;
    item.StartTime = 0;
    item.Serial = 0;
    return program.store.SeekKey() != 0;
}

}  // namespace dz
