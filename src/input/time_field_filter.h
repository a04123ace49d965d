#pragma once

#include "input/control_filters.h"
#include "input/form_events.h"

namespace dz {

// The keys of the start and end time fields: only what can form a time is
// typed, the cursor keys and "+" "-" step by HourStep minutes, Delete
// switches the item between timed and untimed, and leaving a start field
// completes an empty end. A field just focused is fresh: the first digit
// replaces its time.
class TimeFieldFilter final : public ControlFilter {
public:
    using ControlFilter::ControlFilter;

protected:
    bool Key(QObject* watched, QKeyEvent& event) override;
    void FocusedIn(QObject*) override { fresh_ = true; }

private:
    bool Character(QObject* watched, QKeyEvent& event);
    void Tell(TimeEvent event);

    bool fresh_ = false;
};

}  // namespace dz
