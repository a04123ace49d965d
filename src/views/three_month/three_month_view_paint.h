#pragma once

namespace dz {

class Program;
class Surface;

// How much of the three-month view a draw renews.
struct ThreeMonthDraw {
    bool full = true;         // the calendars too
    bool scrollOnly = false;  // the day list still holds: header and rows only
    bool refind = true;       // afterwards select the row of RememberedStep
};

// Draws the cursor day's list left of the three calendars and selects a row.
void PaintThreeMonthView(Program& program, Surface& surface, ThreeMonthDraw draw);

// Moves the list's yellow selection band to SelectedRow.
void SelectThreeMonthRow(Program& program, Surface& surface);

}  // namespace dz
