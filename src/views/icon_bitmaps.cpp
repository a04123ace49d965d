/*
 * Loads the icon bitmaps from a PAICON folder beside a program path, falling back per icon to a
 * second path. Any slot that did not load is handed out as null. GrownIcon resizes an icon's 12 ×
 * 12 corner without smoothing.
 */
#include "views/icon_bitmaps.h"

#include "program/pictures.h"

namespace dz {

namespace {

// A null image is reported as nullptr, so callers test a single pointer.
const QImage* UnlessNull(const QImage& image) { return image.isNull() ? nullptr : &image; }

QImage IconBeside(const QString& programFile, int number)
{
    const QString path = IconFilePath(programFile, number);
    // The format is given as BMP rather than guessed from the file.
    return path.isEmpty() ? QImage() : QImage(path, "BMP");
}

}  // namespace

QString IconFilePath(const QString& programFile, int number)
{
    // Only '/' is searched for. For example, "a/prog" with number 5 gives "a/PAICON/ICON5.BMP",
    // and "prog" gives an empty path.
    const qsizetype separator = programFile.lastIndexOf(QLatin1Char('/'));
    if (separator < 0) return QString();
    return programFile.left(separator + 1) + QStringLiteral("PAICON/ICON%1.BMP").arg(number);
}

void IconBitmaps::Load(const QString& programFile, const QString& runningProgram)
{
    // The fallback picture is rebuilt on every load, restoring it after Release.
    fallback_ = FallbackPicture().toImage();
    for (int number = 0; number < kIconCount; ++number) {
        icons_[number] = IconBeside(programFile, number);
        if (icons_[number].isNull()) icons_[number] = IconBeside(runningProgram, number);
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

QImage GrownIcon(const QImage& picture, int side)
{
    // Intersecting with the picture's rect keeps a smaller picture whole: a 10 × 12 picture grown
    // to 24 becomes 20 × 24.
    const QImage corner = picture.copy(QRect(0, 0, kIconSize, kIconSize).intersected(picture.rect()));
    return corner.scaled(corner.width() * side / kIconSize, corner.height() * side / kIconSize, Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
}

}  // namespace dz
