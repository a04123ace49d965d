/*
 * Loads the program's built-in bitmaps from Qt resources and makes their green colour-key pixels
 * transparent; only the fallback picture keeps its pixels as they are.
 */
#include "program/pictures.h"

#include <QBitmap>
#include <QImage>

namespace dz {

namespace {

constexpr QRgb kColorKey = 0xFF00FF00;
constexpr int kToolbarImageSize = 16;

}  // namespace

QPixmap WithColorKey(const QImage& image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(pixmap.createMaskFromColor(QColor::fromRgb(kColorKey), Qt::MaskInColor));
    return pixmap;
}

std::vector<QPixmap> ToolbarImages()
{
    const QImage strip(QStringLiteral(":/pictures/toolbar.bmp"));
    std::vector<QPixmap> images;
    // A trailing piece narrower than 16 pixels is dropped, so a strip 100 pixels wide yields 6
    // images.
    for (int x = 0; x + kToolbarImageSize <= strip.width(); x += kToolbarImageSize)
        images.push_back(WithColorKey(strip.copy(x, 0, kToolbarImageSize, kToolbarImageSize)));
    return images;
}

QIcon ProgramIcon()
{
    QIcon icon;
    // Both sizes go into one icon so that Qt can pick the closer one.
    icon.addPixmap(WithColorKey(QImage(QStringLiteral(":/pictures/app_icon.bmp"))));
    icon.addPixmap(WithColorKey(QImage(QStringLiteral(":/pictures/app_icon_32.bmp"))));
    return icon;
}

QPixmap FallbackPicture() { return QPixmap::fromImage(QImage(QStringLiteral(":/pictures/fallback.bmp"))); }

}  // namespace dz
