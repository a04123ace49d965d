/*
 * Draws the schedule view's hour graph: a frame, hour labels thinned to fit the small font, and a
 * shaded cell per half hour from the day's load. The loads arrive already counted; this code only
 * draws them, and ends by selecting the kit's pen and brush again.
 */
#include "views/schedule/hour_graph.h"

#include "views/draw_kit.h"
#include "views/schedule_layout.h"
#include "views/schedule_texts.h"

#include <algorithm>
#include <array>

namespace dz {

namespace {

// Free, one, two, three, four or more items in a half hour.
constexpr std::array<ColorRef, 5> kLoadShades = {kWhite, ColorRef(0xC0C0C0), ColorRef(0x808080), ColorRef(0x404040),
                                                 kBlack};

bool Labelled(int hour, int halfHourHeight, int smallHeight)
{
    // Labels need the small font's height: when four half-hour cells are lower than it only every
    // third hour is labelled, when two are lower every second hour.
    if (4 * halfHourHeight < smallHeight) return hour % 3 == 0;
    if (2 * halfHourHeight < smallHeight) return hour % 2 == 0;
    return true;
}

}  // namespace

void DrawHourGraph(Surface& surface, DrawKit& kit, const ScheduleLayout& layout, const HalfHourLoad& load,
                   bool whiteShown)
{
    const int half = layout.HalfHourHeight();
    const int sw = layout.smallCharWidth;
    const int sh = layout.smallHeight;
    if (half >= 1) {
        surface.Select(kHollowBrush);
        surface.DrawRectangle(QRect(3 * sw + 4, layout.midHeight * 3 / 2 - 4, layout.width / 34, layout.GraphHeight()));
    }
    kit.SelectFont(surface, KitFont::Small);
    for (int hour = layout.startHour; hour < layout.finalHour; ++hour) {
        if (!Labelled(hour, half, sh)) continue;
        const int top = layout.midHeight + 2 * ((hour - layout.startHour) * half + 1);
        surface.DrawTextIn(CornerBox(2, top, 3 * sw + 2, top + sh), GraphHourLabel(hour, layout.twelveHour),
                           HorizontalAlign::Right);
    }
    surface.Select(kNoPen);
    const int left = 3 * sw + 5;
    const int right = left + layout.width / 32 - 2;
    for (int cell = 2 * layout.startHour; cell < 2 * layout.finalHour && cell < kHalfHourCells; ++cell) {
        // Loads above four share the black shade: a load of 6 draws as 4.
        const int count = std::min(load[static_cast<std::size_t>(cell)], 4);
        // Free half hours stay unpainted unless whiteShown.
        if (count == 0 && !whiteShown) continue;
        surface.Select(Brush{kLoadShades[static_cast<std::size_t>(count)]});
        const int top = half * (cell - 2 * layout.startHour) + sh * 3 / 2 + 1;
        surface.DrawRectangle(CornerBox(left, top, right, top + half));
    }
    kit.PrepareDrawKit(surface);
}

}  // namespace dz
