/*
 * Applies a reader's choice of records to their stored bytes, either through one flag slot or
 * through a caller's predicate; when the flag is set, it is checked instead of the predicate.
 */
#include "store/stored_record_filter.h"

#include "store/record_run.h"
#include "store/record_shape.h"

namespace dz {

StoredRecordFilter StoredRecordFilter::Flagged(FieldSlot flag)
{
    StoredRecordFilter filter;
    filter.flag_ = flag;
    return filter;
}

bool StoredRecordFilter::operator()(std::span<const std::uint8_t> body) const
{
    if (flag_) return FlagMayBeSet(body, *flag_);
    return !wants_ || wants_(body);
}

std::size_t StoredRecordFilter::PassTurnedDown(std::span<const std::uint8_t> records, std::size_t limit) const
{
    if (flag_) return PassRecordsWithoutFlag(records, limit, *flag_);
    // With no test, every record is taken, so none is passed over.
    if (!wants_) return 0;
    return PassRecordsUntil(records, limit, wants_);
}

}  // namespace dz
