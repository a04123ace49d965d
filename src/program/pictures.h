#pragma once

#include <QIcon>
#include <QPixmap>

#include <vector>

namespace dz {

// The pictures built into the program. Pure green (0x00FF00) marks the
// transparent pixels, as in every bitmap the program draws.
// The toolbar strip cut into its 16 × 16 images, in strip order.
std::vector<QPixmap> ToolbarImages();
QIcon ProgramIcon();
QPixmap FallbackPicture();

// A copy of the image in which every pixel of the colour key is transparent.
QPixmap WithColorKey(const QImage& image);

}  // namespace dz
