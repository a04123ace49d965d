/*
 * Draws text on the surface. Both entry points measure with the current font against the image and
 * work out a top-left. They then paint through PaintText and log the text with its glyph bounds
 * clipped to what is drawn. DrawTextAt clips to the whole image, DrawTextIn to its box.
 */
#include "views/aliased_painter.h"
#include "views/surface.h"

#include <QFontMetrics>

#include <algorithm>

namespace dz {

namespace {

// How far into the room an extent starts. Centring divides as the device
// did, truncating toward zero when the extent is the larger.
int Indent(int room, int extent, bool centred, bool atFarEdge)
{
    // With room 10 and extent 15, centring gives -5/2 = -2, so the text starts two pixels before
    // the box.
    if (centred) return (room - extent) / 2;
    return atFarEdge ? room - extent : 0;
}

}  // namespace

void Surface::DrawTextAt(int x, int y, const QString& text)
{
    if (text.isEmpty()) return;
    const QFontMetrics metrics(font_, &image_);
    // The extent is the text's advance by the font height, with its top-left at (x, y).
    const QRect extent(x, y, metrics.horizontalAdvance(text), metrics.height());
    PaintText(extent.topLeft(), text, image_.rect(), metrics);
    // QFontMetrics gives glyph bounds relative to the baseline, so they are moved down by the
    // ascent into the top-left frame.
    Log(text, extent, metrics.boundingRect(text).translated(x, y + metrics.ascent()).intersected(image_.rect()));
}

void Surface::DrawTextIn(const QRect& box, const QString& text, HorizontalAlign horizontal, VerticalAlign vertical)
{
    if (text.isEmpty()) return;
    const QFontMetrics metrics(font_, &image_);
    const int x = box.left() + Indent(box.width(), metrics.horizontalAdvance(text),
                                      horizontal == HorizontalAlign::Center, horizontal == HorizontalAlign::Right);
    const int y = box.top() + Indent(box.height(), metrics.height(), vertical == VerticalAlign::Center,
                                     vertical == VerticalAlign::Bottom);
    PaintText(QPoint(x, y), text, box, metrics);
    Log(text, box, metrics.boundingRect(text).translated(x, y + metrics.ascent()).intersected(box));
}

TextMetrics Surface::Metrics() const
{
    const QFontMetrics metrics(font_, &image_);
    return {metrics.height(), metrics.averageCharWidth()};
}

int Surface::TextWidth(const QString& text) const { return QFontMetrics(font_, &image_).horizontalAdvance(text); }

QString Surface::Fitted(const QString& text, int width) const
{
    // A negative width is taken as zero.
    return QFontMetrics(font_, &image_).elidedText(text, Qt::ElideRight, std::max(width, 0));
}

void Surface::PaintText(QPoint topLeft, const QString& text, const QRect& clip, const QFontMetrics& metrics)
{
    AliasedPainter painter(image_);
    painter.setClipRect(clip);
    if (backgroundMode_ == BackgroundMode::Opaque) {
        // In opaque mode the advance-by-height extent is filled, within the clip, before the
        // glyphs are drawn.
        painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())),
                         ToQColor(backgroundColor_));
    }
    painter.setFont(font_);
    painter.setPen(ToQColor(textColor_));
    // drawText takes a baseline, so the ascent is added to the top.
    painter.drawText(topLeft.x(), topLeft.y() + metrics.ascent(), text);
}

void Surface::Log(const QString& text, const QRect& box, const QRect& inked)
{
    // The logged colour is the text colour at the time of drawing.
    if (keepTextLog_) textLog_.push_back({text, box, textColor_, inked});
}

}  // namespace dz
