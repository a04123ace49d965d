#pragma once

#include "calendar/packed_date.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dz {

// The views the companion draws.
enum class RenderedView { Month, Day, Week, ToDo, ThreeMonth };

// `month|day|week|todo|three --date Y/M/D FILE OUT.png [--width W]
// [--height H] [--zoom PERCENT]` (the words after `duzarodivaz-tool
// render`): the month, schedule, week, ToDo or three-month view of the
// schedule FILE on that date, written as a PNG picture, its fonts at the
// zoom a window beyond the pocket width would have (50 to 400, 100 when not
// given). The ToDo view counts its days from that date as today.
struct RenderRequest {
    RenderedView view = RenderedView::Month;
    PackedDate date = 0;
    std::string schedule;
    std::string picture;
    int width = 0;
    int height = 0;
    int zoomPercent = 100;
};

// Nothing when the command line is not a picture the companion can draw; a
// date that does not read is named on `err`. Without a size the picture has
// the size of the view area of a freshly opened main window.
std::optional<RenderRequest> ReadRenderRequest(const std::vector<std::string>& arguments, std::ostream& err);

// Draws headless, on Qt's offscreen platform unless QT_QPA_PLATFORM names
// another. Returns the tool's exit code; a failure is told in one line on
// `err`.
int RenderCommand(const RenderRequest& request, std::ostream& err);

// The companion's command line: reads the request and draws it.
int RunRenderCommand(const std::vector<std::string>& arguments, std::ostream& err);

}  // namespace dz
