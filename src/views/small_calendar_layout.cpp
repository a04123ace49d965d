/*
 * Computes where the two small calendars below a list band stand, and maps taps back to their
 * cells. SmallCalendarLayoutOf measures the kit's fonts once and picks one of two modes. In the
 * compact mode (roomy false), small-font heights and fixed pixel offsets set each place. In the
 * spread mode, the free width and height are split evenly. Every box and hit-test method then
 * branches on roomy, so both modes share one interface. RowAt and ColumnAt invert the week and
 * column positions, clamped to the grid.
 */
#include "views/small_calendar_layout.h"

#include "calendar/month_grid.h"

#include <algorithm>

namespace dz {

namespace {

// The calendars' frames begin this far below the list band, and this far
// right of each calendar's left.
constexpr int kFrameDown = 10;
constexpr int kFrameRight = 5;
// Spread lines begin this far inside the frame and leave as much below the
// last one.
constexpr int kLineInset = 2;
// A title, the weekday heads and six weeks.
constexpr int kCalendarLines = 2 + GridRows;

// One candidate font with its measures, tried in order when choosing the spread mode's font.
struct FontMetrics {
    KitFont font;
    int height;
    int charWidth;
};

}  // namespace

// Each panel spans its day columns plus four pixels, and panel 0 starts at x 0; with pitch 20 and
// GridColumns 7, panel 1 would start at 144.
int SmallCalendarLayout::PanelLeft(int panel) const { return panel * (GridColumns * pitch + 4); }

QRect SmallCalendarLayout::Frame(int panel) const
{
    // It reaches below the surface: only its top and sides show.
    return QRect(PanelLeft(panel) + panel + kFrameRight, top + kFrameDown, GridColumns * pitch - charWidth / 2,
                 viewHeight - top + 1);
}

int SmallCalendarLayout::LineTop(int index) const
{
    return top + kFrameDown + kLineInset + index * line + (line - textHeight) / 2;
}

int SmallCalendarLayout::WeekTop(int row) const
{
    // The compact mode stacks weeks a small height apart below the title and heads, offset by the
    // mid font's height.
    return roomy ? LineTop(2 + row) : (row + 2) * smallHeight + midHeight + top + 2;
}

QRect SmallCalendarLayout::TitleBox(int panel) const
{
    if (!roomy) return QRect(PanelLeft(panel) + 4 * panel + 16, smallHeight + top + 4, 26 * pitch / 4, smallHeight);
    const QRect frame = Frame(panel);
    return QRect(frame.left(), LineTop(0), frame.width(), textHeight);
}

int SmallCalendarLayout::ColumnLeft(int panel, int column) const
{
    return roomy ? Frame(panel).left() + column * pitch : PanelLeft(panel) + column * pitch + smallCharWidth;
}

QRect SmallCalendarLayout::DayBox(int panel, int column, int row) const
{
    // On the pocket screen a day keeps to the left of its column; spread
    // columns centre their two digits.
    const int inset = roomy ? (pitch - 2 * charWidth) / 2 : 4;
    return QRect(ColumnLeft(panel, column) + inset, WeekTop(row), 3 * charWidth, textHeight);
}

QRect SmallCalendarLayout::HeadBox(int panel, int column) const
{
    const QRect day = DayBox(panel, column, 0);
    return QRect(day.left(), roomy ? LineTop(1) : 2 * smallHeight + top + 4, day.width(), textHeight);
}

int SmallCalendarLayout::UnderlineY(int row) const
{
    // In spread mode the underline sits just below the text but never past the line's last pixel,
    // so it cannot touch the next week.
    return roomy ? WeekTop(row) + std::min(textHeight, line - 1) : (row + 3) * smallHeight + top + 14;
}

QRect SmallCalendarLayout::TodayFrame(int panel, int column, int row) const
{
    const QRect day = DayBox(panel, column, row);
    const int y = roomy ? day.top() + 1 : (row + 3) * smallHeight + top + 6;
    return QRect(day.left() - 1, y, 3 * charWidth - 2, textHeight - 2);
}

QRect SmallCalendarLayout::ToDoBox() const
{
    const int sw = smallCharWidth;
    if (!roomy) return QRect(sw / 2, 8 * smallHeight + top + 6, 28 * sw - sw / 2, 8 * smallHeight + 1);
    const QRect frame = Frame(1);
    return QRect(frame.left(), frame.top(), frame.width(), viewHeight - frame.top() - 1);
}

int SmallCalendarLayout::WeeksTop() const
{
    return roomy ? top + kFrameDown + kLineInset + 2 * line : top + 6 + 2 * smallHeight;
}

int SmallCalendarLayout::Bottom() const
{
    return roomy ? top + kFrameDown + kLineInset + kCalendarLines * line : top + 6 + 12 * smallHeight;
}

int SmallCalendarLayout::RowAt(int y) const
{
    const int offset = y - (roomy ? WeeksTop() : WeekTop(0));
    return offset < 0 ? 0 : std::min(offset / line, GridRows - 1);
}

int SmallCalendarLayout::ColumnAt(int panel, int x) const
{
    const int offset = x - ColumnLeft(panel, 0);
    return offset < 0 ? 0 : std::min(offset / pitch, GridColumns - 1);
}

SmallCalendarLayout SmallCalendarLayoutOf(const DrawKit& kit, int width, int viewHeight, int listBand)
{
    SmallCalendarLayout layout;
    layout.top = listBand;
    layout.viewHeight = viewHeight;
    layout.smallCharWidth = AtLeastOnePixel(kit.SmallCharWidth());
    layout.smallHeight = AtLeastOnePixel(kit.SmallHeight());
    layout.midHeight = AtLeastOnePixel(kit.MidHeight());
    const int sw = layout.smallCharWidth;
    const int sh = layout.smallHeight;
    // Half the width each, and the height below the list band.
    const int widePitch = (width - 2 * kFrameRight) / (2 * GridColumns);
    const int tallLine = (viewHeight - listBand - kFrameDown - 2 * kLineInset) / kCalendarLines;
    // Either measure beating the small font is enough: with a small height of 10, a line of 11
    // picks spread mode even when the width is tight.
    layout.roomy = tallLine > sh || widePitch > 4 * sw;
    layout.charWidth = sw;
    layout.textHeight = sh;
    layout.line = sh;
    if (!layout.roomy) {
        // The compact pitch is half the width per column, kept between three small characters plus
        // a pixel and four small characters.
        layout.pitch = std::clamp(width / 2 / GridColumns, 3 * sw + 1, 4 * sw);
        return layout;
    }
    // Big is tried before Mid. The first whose height fits a line, and whose three characters plus
    // a pixel fit a column, wins. If neither fits, the small measures set above stay.
    const FontMetrics fonts[] = {{KitFont::Big, kit.BigHeight(), kit.BigCharWidth()},
                                 {KitFont::Mid, kit.MidHeight(), kit.MidCharWidth()}};
    for (const FontMetrics& candidate : fonts) {
        if (candidate.height <= tallLine && 3 * candidate.charWidth + 1 <= widePitch) {
            layout.font = candidate.font;
            layout.textHeight = AtLeastOnePixel(candidate.height);
            layout.charWidth = AtLeastOnePixel(candidate.charWidth);
            break;
        }
    }
    // Pitch and line never fall below what the chosen font needs, so a day's text cannot reach
    // into the next cell or line.
    layout.pitch = std::max(widePitch, 3 * layout.charWidth + 1);
    layout.line = std::max(tallLine, layout.textHeight);
    return layout;
}

}  // namespace dz
