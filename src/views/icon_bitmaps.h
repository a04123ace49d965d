#pragma once

#include "store/memo_tags.h"

#include <QImage>
#include <QString>

#include <array>

namespace dz {

inline constexpr int kIconSize = 12;

// The 32 item icons read from the PAICON folder beside the program file, and
// the built-in picture drawn in place of one that did not load.
class IconBitmaps {
public:
    // programFile is the program's full path; without any folder in it no
    // icon file is read there. An icon missing beside it is read beside the
    // running program instead, so that a program moved or reinstalled away
    // from its recorded place still finds its icons. A file that loads from
    // neither place leaves its slot empty.
    void Load(const QString& programFile, const QString& runningProgram);
    void Release();

    // Null when the number is outside 0..31 or its file did not load.
    const QImage* Icon(int number) const;
    // Null once released.
    const QImage* Fallback() const;

private:
    QImage fallback_;
    std::array<QImage, kIconCount> icons_;
};

// The part of an icon picture the pocket screen shows, its 12 × 12 corner,
// enlarged pixel by pixel for an icon `side` pixels square.
QImage GrownIcon(const QImage& picture, int side);

// "<folder of the program>/PAICON/ICON<number>.BMP"; empty when the path
// names no folder.
QString IconFilePath(const QString& programFile, int number);

}  // namespace dz
