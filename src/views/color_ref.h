#pragma once

#include <QColor>

#include <cstdint>

namespace dz {

// A colour as the settings store it and the drawing code computes with it:
// 0x00BBGGRR, red in the low byte. Converted to Qt's form only here.
using ColorRef = std::uint32_t;

inline constexpr ColorRef kBlack = 0x000000;
inline constexpr ColorRef kWhite = 0xFFFFFF;
// What a pixel read outside the surface answers.
inline constexpr ColorRef kInvalidColor = 0xFFFFFFFF;

QColor ToQColor(ColorRef color);
ColorRef ToColorRef(QRgb rgb);

}  // namespace dz
