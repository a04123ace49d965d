#pragma once

#include "views/color_ref.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <vector>

class QFontMetrics;

namespace dz {

// The layouts name many boxes by their corners, with the right and bottom
// edges outside the box; this is the same box as a QRect.
inline QRect CornerBox(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// A solid one-pixel pen, or none: outlines and lines are then left out.
struct Pen {
    ColorRef color = kBlack;
    bool visible = true;
};

// A solid brush, or a hollow one that fills and inverts nothing.
struct Brush {
    ColorRef color = kWhite;
    bool hollow = false;
};

inline constexpr Pen kBlackPen{};
inline constexpr Pen kNoPen{kBlack, false};
inline constexpr Brush kWhiteBrush{};
inline constexpr Brush kHollowBrush{kWhite, true};

// Whether text first fills its own extent with the background colour.
enum class BackgroundMode { Opaque, Transparent };

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextMetrics {
    int height = 0;
    int averageCharWidth = 0;
};

// One text drawn while the log is kept: the box it was placed in (for text
// drawn at a point, its own extent), its colour, and the part of the box its
// glyphs cover.
struct DrawnText {
    QString text;
    QRect box;
    ColorRef color = kBlack;
    QRect inked;

    friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

// The off-screen picture every view draws into and the paint handler copies
// to the window. Like a device context it has a current font, pen, brush,
// text colour, background colour and background mode, and every drawing
// uses them. Pixel coverage follows the pocket device, not QPainter: a box
// of w × h covers exactly w × h pixels, a line leaves out its end point and
// a rectangle's outline lies inside its box.
class Surface {
public:
    // The picture starts black, as a freshly made bitmap does; a size below
    // one pixel is taken as one.
    Surface(int width, int height);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& Image() const { return image_; }

    void Select(const QFont& font);
    void Select(Pen pen);
    void Select(Brush brush);
    void SetTextColor(ColorRef color) { textColor_ = color; }
    void SetBackgroundColor(ColorRef color) { backgroundColor_ = color; }
    void SetBackgroundMode(BackgroundMode mode) { backgroundMode_ = mode; }

    // An empty box draws nothing in all the box operations.
    void FillBox(const QRect& box);
    // The outline with the pen on the box's border pixels and the inside
    // with the brush. Without a pen the fill is one pixel narrower and
    // lower, as the device draws it.
    void DrawRectangle(const QRect& box);
    void DrawLine(QPoint from, QPoint to);
    // Joined lines; only the last point is left out.
    void DrawPolyline(std::initializer_list<QPoint> points);
    // Each pixel XOR the brush colour: doing it twice restores the box.
    void InvertWithBrush(const QRect& box);
    // Each pixel's colour turned into its complement.
    void Invert(const QRect& box);
    // The top-left width × height pixels of the bitmap, with every pixel of
    // pure green 0x00FF00 left out so that the surface shows through.
    void CopyWithColorKey(int x, int y, int width, int height, const QImage& bitmap);

    // Text is one line; "&" is an ordinary character.
    void DrawTextAt(int x, int y, const QString& text);
    // Placed in the box by the alignments and clipped to it.
    void DrawTextIn(const QRect& box, const QString& text, HorizontalAlign horizontal = HorizontalAlign::Left,
                    VerticalAlign vertical = VerticalAlign::Top);
    TextMetrics Metrics() const;
    int TextWidth(const QString& text) const;
    // The text as it fits into `width` pixels: whole, or cut with "…".
    QString Fitted(const QString& text, int width) const;

    ColorRef PixelAt(int x, int y) const;

    // Tests read what was written where and still shows: a fill over a
    // text's glyphs drops it. The program leaves the log off.
    void KeepTextLog(bool keep) { keepTextLog_ = keep; }
    const std::vector<DrawnText>& TextLog() const { return textLog_; }
    void ClearTextLog() { textLog_.clear(); }

private:
    void PaintText(QPoint topLeft, const QString& text, const QRect& clip, const QFontMetrics& metrics);
    void Log(const QString& text, const QRect& box, const QRect& inked);
    void SetPixelInside(QPoint at, QRgb color);

    QImage image_;
    QFont font_;
    Pen pen_;
    Brush brush_;
    ColorRef textColor_ = kBlack;
    ColorRef backgroundColor_ = kWhite;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    bool keepTextLog_ = false;
    std::vector<DrawnText> textLog_;
};

}  // namespace dz
