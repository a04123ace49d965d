/*
 * Picks the largest pixel size whose line height fits the cell, stepping down one pixel at a time.
 */
#include "views/kit_font.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace dz {

std::optional<QFont> CreateKitFont(const QString& face, int cellHeight)
{
    if (cellHeight < 1) return std::nullopt;
    QFont font(QFontDatabase::hasFamily(face) ? face : QString(kAutomaticFace));
    // If even one pixel is too tall, the loop ends at size 1 and returns that font.
    for (int pixelSize = cellHeight; pixelSize >= 1; --pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetrics(font).height() <= cellHeight) break;
    }
    return font;
}

}  // namespace dz
