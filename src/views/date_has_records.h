#pragma once

#include "calendar/packed_date.h"

namespace dz {

class Program;

// Whether the store holds any record on the date, whatever its kind or
// secrecy: the small calendars underline such days.
bool DateHasRecords(Program& program, PackedDate date);

}  // namespace dz
