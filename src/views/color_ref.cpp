/*
 * Converts packed 0x00BBGGRR colours to and from Qt colours. The top byte and Qt's alpha are
 * dropped, so kInvalidColor converts as white.
 */
#include "views/color_ref.h"

namespace dz {

QColor ToQColor(ColorRef color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

ColorRef ToColorRef(QRgb rgb)
{
    return static_cast<ColorRef>(qRed(rgb)) | static_cast<ColorRef>(qGreen(rgb)) << 8 |
           static_cast<ColorRef>(qBlue(rgb)) << 16;
}

}  // namespace dz
