#pragma once

#include "store/field_desc.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>

namespace dz {

// Decides from a record's stored bytes, before they are decoded, whether a
// reader wants the record. A filter on one flag alone walks a run of
// records in one tight loop: the alarm scan and the ToDo list turn down
// nearly every record of a large schedule that way.
class StoredRecordFilter {
public:
    // Takes every record.
    StoredRecordFilter() = default;
    // Takes the records `wants` takes.
    template <typename Wants>
    requires std::is_invocable_r_v<bool, const Wants&, std::span<const std::uint8_t>> StoredRecordFilter(Wants wants)
        : wants_(std::move(wants))
    {}
    // Takes the records whose flag with this slot may be set: it is, or
    // the record is damaged, which its decoding then reports.
    static StoredRecordFilter Flagged(FieldSlot flag);

    bool operator()(std::span<const std::uint8_t> body) const;
    bool TakesAll() const { return !wants_ && !flag_; }

    // How many bytes of `records`, a run of records as the record area
    // holds them (each its 2-byte length, then its body), come before the
    // first record the filter takes, the first that does not lie wholly in
    // the run, the terminator, or the first record starting at or past
    // `limit`.
    std::size_t PassTurnedDown(std::span<const std::uint8_t> records, std::size_t limit) const;

private:
    std::function<bool(std::span<const std::uint8_t>)> wants_;
    std::optional<FieldSlot> flag_;
};

}  // namespace dz
