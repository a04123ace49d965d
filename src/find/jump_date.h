#pragma once

#include "calendar/calendar_grid.h"
#include "calendar/packed_date.h"

#include <optional>
#include <string>
#include <string_view>

namespace dz {

class Ui;

// The stepping buttons of the jump dialog.
enum class JumpStep { YearBack, MonthBack, WeekBack, WeekForward, MonthForward, YearForward };

// One step from a full date (a week step also takes a year-less one). Years and months keep the day where the new
// month has it and take the month's last day otherwise; nothing moves
// before January 1951 or after December 2077.
PackedDate StepJumpDate(PackedDate date, JumpStep step);

// The text a stepping button leaves in the date edit; nothing when the
// button does nothing. A week steps a full or a year-less date (which wraps
// round the year); years and months step only a full date, since a
// year-less one has no year to count from.
std::optional<std::u16string> StepJumpText(std::u16string_view text, JumpStep step);

// OK: a full date moves the grid cursor there; anything else, a year-less
// date included, is refused with a message and the dialog stays open.
bool JumpToText(std::u16string_view text, CalendarGrid& grid, ShownRows shownRows, Ui& ui);

}  // namespace dz
