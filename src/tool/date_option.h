#pragma once

#include "calendar/packed_date.h"
#include "seams/clock.h"
#include "tool/tool_command.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace dz {

// A full date given on the command line as Y/M/D; nothing for anything else.
std::optional<PackedDate> DateOption(const std::string& text);

// An option such as --from that takes a date, and where its date goes.
struct DateOptionSlot {
    std::string_view name;
    PackedDate& date;
};

// Reads the words from `first` on as pairs of an option of `slots` and a
// date; false for a word that is neither, or an option without its date.
// A value that is no date is named on `err`.
bool ReadDateOptions(const ToolArguments& arguments, std::size_t first, std::initializer_list<DateOptionSlot> slots,
                     std::ostream& err);
// The same for the value of `option`, saying on `err` what was wrong with a
// value that is no date.
std::optional<PackedDate> DateOption(const std::string& option, const std::string& text, std::ostream& err);

// A local minute given as "Y/M/D H:MM" (24-hour); nothing for anything else.
std::optional<LocalTime> MomentOption(const std::string& text);
// The same for the value of `option`, saying on `err` what was wrong.
std::optional<LocalTime> MomentOption(const std::string& option, const std::string& text, std::ostream& err);

}  // namespace dz
