#pragma once

#include "pixel_image.h"

#include <cstdint>

namespace dz {

// The program makes this colour transparent when it shows a picture, so it
// appears only as the background '.' and never inside a drawing.
inline constexpr std::uint32_t kTransparentKey = 0x00FF00;

inline constexpr PaletteEntry kPicturePalette[] = {
    {'.', kTransparentKey},
    {'K', 0x000000},  // outline
    {'D', 0x404040},  // dark grey
    {'G', 0x808080},  // grey
    {'g', 0xC0C0C0},  // light grey
    {'W', 0xFFFFFF},  // paper
    {'R', 0xE00000},  // red
    {'r', 0x800000},  // dark red
    {'P', 0xFF9898},  // pink
    {'B', 0x0030C0},  // blue
    {'b', 0x90B0FF},  // light blue
    {'N', 0x008000},  // tick green
    {'Y', 0xFFD000},  // yellow
    {'y', 0xB08000},  // dark yellow
    {'O', 0xF0B070},  // bare wood, skin
    {'o', 0xFF8000},  // orange
    {'n', 0x804000},  // brown
    {'V', 0x8040C0},  // violet
};

constexpr bool KeyColourOnlyForBackground()
{
    for (const PaletteEntry& entry : kPicturePalette) {
        if ((entry.rgb == kTransparentKey) != (entry.key == '.'))
            return false;
    }
    return true;
}

static_assert(KeyColourOnlyForBackground());

}  // namespace dz
