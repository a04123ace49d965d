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
    // icon file is read. A file that does not load leaves its slot empty.
    void Load(const QString& programFile);
    void Release();

    // Null when the number is outside 0..31 or its file did not load.
    const QImage* Icon(int number) const;
    // Null once released.
    const QImage* Fallback() const;

private:
    QImage fallback_;
    std::array<QImage, kIconCount> icons_;
};

// "<folder of the program>/PAICON/ICON<number>.BMP"; empty when the path
// names no folder.
QString IconFilePath(const QString& programFile, int number);

}  // namespace dz
