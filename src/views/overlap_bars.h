#pragma once

namespace dz {

class Surface;

// Where one column of a row's overlap bars goes: the tick runs from `x` to
// the stroke at `stroke`, the row from `top` to `bottom`; the tick that
// ends an item sits `endDrop` pixels below the row's middle.
struct BarPlace {
    int x = 0;
    int stroke = 0;
    int top = 0;
    int bottom = 0;
    int endDrop = 0;
};

// One column's mark (kBarPoint, kBarStart, kBarThrough or kBarEnd of the
// day list; nothing for any other): a tick for an item of this row alone,
// a tick bent down or up into the stroke where a longer item starts or
// ends, the stroke alone where it runs through.
void DrawBarMark(Surface& surface, int mark, const BarPlace& place);

}  // namespace dz
