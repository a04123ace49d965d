#pragma once

#include "store/little_endian.h"
#include "store/schedule_layout.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace dz {

// How many bytes of `records`, a run of records as the record area holds
// them (each its 2-byte length, then its body), come before the first
// record whose body `takes` takes, the first that does not lie wholly in
// the run, the terminator, or the first record starting at or past
// `limit`. A scan passes over what it does not want this way with nothing
// kept between records but where it is.
template <typename Takes>
std::size_t PassRecordsUntil(std::span<const std::uint8_t> records, std::size_t limit, const Takes& takes)
{
    std::size_t passed = 0;
    while (passed < limit && records.size() - passed >= kRecordLengthSize) {
        const auto length = static_cast<std::size_t>(GetLittleEndian(records.subspan(passed, kRecordLengthSize)));
        const std::size_t next = passed + kRecordLengthSize + length;
        if (length == 0 || next > records.size() || takes(records.subspan(passed + kRecordLengthSize, length))) break;
        passed = next;
    }
    return passed;
}

}  // namespace dz
