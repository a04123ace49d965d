/*
 * Draws one column of a row's overlap bars, choosing a tick, a bent tick or the plain stroke by
 * its mark.
 */
#include "views/overlap_bars.h"

#include "day_list/day_list.h"
#include "views/surface.h"

namespace dz {

void DrawBarMark(Surface& surface, int mark, const BarPlace& place)
{
    // The middle rounds down: a row from 10 to 15 puts the tick at y 12, and an end tick endDrop
    // below that.
    const int middle = place.top + (place.bottom - place.top) / 2;
    const int endMiddle = middle + place.endDrop;
    switch (mark) {
    case kBarPoint: surface.DrawLine(QPoint(place.x, middle), QPoint(place.stroke, middle)); break;
    case kBarStart:
        surface.DrawPolyline(
            {QPoint(place.x, middle), QPoint(place.stroke, middle), QPoint(place.stroke, place.bottom)});
        break;
    case kBarThrough: surface.DrawLine(QPoint(place.stroke, place.top), QPoint(place.stroke, place.bottom)); break;
    case kBarEnd:
        surface.DrawPolyline(
            {QPoint(place.x, endMiddle), QPoint(place.stroke, endMiddle), QPoint(place.stroke, place.top - 1)});
        break;
    default: break;
    }
}

}  // namespace dz
