#pragma once

#include "store/schedule_layout.h"

#include <cstdint>
#include <vector>

namespace dz {

// The header and schema block of a file written afresh: the item schema
// described entry by entry after the given values, and a header whose index
// offset leaves room for a record area of `dataSize` bytes.
std::vector<std::uint8_t> FreshHead(const SchemaBlockValues& values, std::uint32_t dataSize);

// A complete schedule without records: a fresh head of generation 1, the
// record area's terminator and an empty index.
std::vector<std::uint8_t> EmptySchedule();

}  // namespace dz
