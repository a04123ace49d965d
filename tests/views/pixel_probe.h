#pragma once

#include "views/surface.h"

#include <QRect>

namespace dz {

// How many pixels of the surface have exactly this colour.
inline int CountPixels(const Surface& surface, ColorRef color)
{
    int count = 0;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) count += surface.PixelAt(x, y) == color ? 1 : 0;
    }
    return count;
}

// The smallest box holding every pixel that is not of this colour.
inline QRect BoundsOfPixelsOtherThan(const Surface& surface, ColorRef color)
{
    QRect bounds;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (surface.PixelAt(x, y) != color) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A surface filled with one colour.
inline Surface PlainSurface(int width, int height, ColorRef color)
{
    Surface surface(width, height);
    surface.Select(Brush{color});
    surface.FillBox(QRect(0, 0, width, height));
    return surface;
}

}  // namespace dz
