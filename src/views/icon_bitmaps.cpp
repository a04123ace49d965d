#include "views/icon_bitmaps.h"

#include "program/pictures.h"

namespace dz {

namespace {

const QImage* UnlessNull(const QImage& image) { return image.isNull() ? nullptr : &image; }

}  // namespace

QString IconFilePath(const QString& programFile, int number)
{
    const qsizetype separator = programFile.lastIndexOf(QLatin1Char('/'));
    if (separator < 0) return QString();
    return programFile.left(separator + 1) + QStringLiteral("PAICON/ICON%1.BMP").arg(number);
}

void IconBitmaps::Load(const QString& programFile)
{
    fallback_ = FallbackPicture().toImage();
    for (int number = 0; number < kIconCount; ++number) {
        const QString path = IconFilePath(programFile, number);
        icons_[number] = path.isEmpty() ? QImage() : QImage(path, "BMP");
    }
}

void IconBitmaps::Release()
{
    fallback_ = QImage();
    icons_.fill(QImage());
}

const QImage* IconBitmaps::Icon(int number) const
{
    if (number < 0 || number >= kIconCount) return nullptr;
    return UnlessNull(icons_[number]);
}

const QImage* IconBitmaps::Fallback() const { return UnlessNull(fallback_); }

}  // namespace dz
