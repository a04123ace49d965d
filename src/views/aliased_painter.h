#pragma once

#include <QImage>
#include <QPainter>

namespace dz {

// Every drawing on a surface goes through one of these, so that no edge and
// no glyph is ever blended: each pixel is one of the colours drawn.
class AliasedPainter : public QPainter {
public:
    explicit AliasedPainter(QImage& image) : QPainter(&image)
    {
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, false);
        setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
};

}  // namespace dz
