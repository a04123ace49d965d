/*
 * Draws shapes on a QImage through an aliased painter, each call reading the currently selected
 * pen and brush. Fills also drop logged texts whose inked area they cover, so the log keeps only
 * what still shows. Lines are walked pixel by pixel, with points off the image skipped.
 */
#include "views/surface.h"

#include "program/pictures.h"
#include "views/aliased_painter.h"

#include <algorithm>
#include <cstdlib>

namespace dz {

Surface::Surface(int width, int height) : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32)
{
    image_.fill(Qt::black);
    Select(QFont());
}

void Surface::Select(const QFont& font)
{
    font_ = font;
    // With antialiasing off, glyph pixels take only the text colour, as they did on the device.
    font_.setStyleStrategy(QFont::NoAntialias);
    // The device placed every character by its own advance.
    font_.setKerning(false);
}

void Surface::Select(Pen pen) { pen_ = pen; }

void Surface::Select(Brush brush) { brush_ = brush; }

void Surface::FillBox(const QRect& box)
{
    if (brush_.hollow || box.isEmpty()) return;
    AliasedPainter painter(image_);
    painter.fillRect(box, ToQColor(brush_.color));
    // A text painted over is no longer shown.
    std::erase_if(textLog_, [&](const DrawnText& drawn) { return box.contains(drawn.inked); });
}

void Surface::DrawRectangle(const QRect& box)
{
    if (box.isEmpty()) return;
    if (!pen_.visible) {
        // Without a pen the fill loses one pixel at the right and bottom: a 10×10 box fills 9×9.
        FillBox(box.adjusted(0, 0, -1, -1));
        return;
    }
    FillBox(box);
    AliasedPainter painter(image_);
    const QColor color = ToQColor(pen_.color);
    // The four one-pixel strips lie on the box's own border pixels, over the fill; box.right() and
    // bottom() are the last pixels inside the box.
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), color);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), color);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), color);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), color);
}

void Surface::DrawLine(QPoint from, QPoint to)
{
    if (!pen_.visible) return;
    const QRgb color = ToQColor(pen_.color).rgb();
    // Bresenham's walk, stopping before the end point.
    const int width = std::abs(to.x() - from.x());
    // Height is kept negative so that the error starts as dx minus dy, the usual form of the walk.
    const int height = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = width + height;
    QPoint at = from;
    // The loop stops when it reaches the end point before plotting it, so that point is left out;
    // when from equals to, nothing is drawn.
    while (at != to) {
        SetPixelInside(at, color);
        const int twice = 2 * error;
        // Both steps can fire in one pass, which gives a diagonal move.
        if (twice >= height) {
            error += height;
            at.rx() += stepX;
        }
        if (twice <= width) {
            error += width;
            at.ry() += stepY;
        }
    }
}

void Surface::DrawPolyline(std::initializer_list<QPoint> points)
{
    // Each consecutive pair is joined, and each inner point is drawn as the start of the next
    // line. With fewer than two points nothing is drawn.
    for (auto next = points.begin(); next != points.end() && next + 1 != points.end(); ++next)
        DrawLine(*next, *(next + 1));
}

void Surface::InvertWithBrush(const QRect& box)
{
    if (brush_.hollow || box.isEmpty()) return;
    AliasedPainter painter(image_);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(box, ToQColor(brush_.color));
}

void Surface::Invert(const QRect& box)
{
    if (box.isEmpty()) return;
    AliasedPainter painter(image_);
    // NotDestination ignores the source, so the black fill only drives the painter over the box.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(box, Qt::black);
}

void Surface::CopyWithColorKey(int x, int y, int width, int height, const QImage& bitmap)
{
    // The part is cut to the bitmap's size, so a width or height beyond it copies only the pixels
    // that exist.
    const QRect part = QRect(0, 0, width, height).intersected(bitmap.rect());
    if (part.isEmpty()) return;
    AliasedPainter painter(image_);
    painter.drawPixmap(x, y, WithColorKey(bitmap.copy(part)));
}

ColorRef Surface::PixelAt(int x, int y) const
{
    // A read outside the image gives kInvalidColor.
    return image_.valid(x, y) ? ToColorRef(image_.pixel(x, y)) : kInvalidColor;
}

void Surface::SetPixelInside(QPoint at, QRgb color)
{
    if (image_.valid(at)) image_.setPixel(at, color);
}

}  // namespace dz
