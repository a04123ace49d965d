#include "views/month/month_cell_painter.h"

#include "views/draw_kit.h"
#include "views/month/month_view_texts.h"

#include <algorithm>

namespace dz {

namespace {

constexpr int kSundayColumn = 0;
constexpr int kSaturdayColumn = GridColumns - 1;
// The weekend tints are the brushes of these categories.
constexpr ColorCategory kSundayTint = 3;    // light red
constexpr ColorCategory kSaturdayTint = 2;  // light blue

// A line's text starts right of its icon, this far at the pocket size.
constexpr int kIconTextOffset = 12;

ColorCategory WeekendTint(int column)
{
    if (column == kSundayColumn) return kSundayTint;
    return column == kSaturdayColumn ? kSaturdayTint : kNoColorCategory;
}

bool HasIcon(int icon) { return icon >= 0 && icon < kIconCount; }

// The icons of the first and third lines sit a pixel off the text, as the
// device placed them.
int IconShift(int line)
{
    if (line == 0) return -1;
    return line == 2 ? 1 : 0;
}

}  // namespace

void MonthCellPainter::Paint(int row, int column, const GridCell& cell, const MonthCellItems& items,
                             MonthCellMarks marks)
{
    const QRect box = MonthCellBox(layout_, row, column);
    const DayNumberBox dayBox = DayNumberBoxOf(layout_, row, column);
    FillColor(box, column, items);
    DrawLines(box, dayBox, items.lines);
    kit_.SelectBackgroundBrush(surface_, false);
    DrawDayNumber(dayBox, cell.day, marks.anchorMonth);
    if (marks.today) DrawTodayFrame(box, dayBox);
}

// A listed item's colour fills the cell even when it is none, which is white
// rather than the background colour; a weekend cell left without a colour
// gets its tint instead. The brush also gives the lines their text background.
void MonthCellPainter::FillColor(const QRect& box, int column, const MonthCellItems& items)
{
    ColorCategory fill = items.color;
    if (fill == kNoColorCategory) fill = WeekendTint(column);
    if (items.lines.empty() && fill == kNoColorCategory) return;
    kit_.SelectItemColor(surface_, fill);
    surface_.FillBox(box);
}

// A line whose text would reach the day number's box ends left of it, and
// no line reaches below the cell.
void MonthCellPainter::DrawLines(const QRect& box, const DayNumberBox& dayBox, const std::vector<MonthCellLine>& lines)
{
    kit_.SelectFont(surface_, KitFont::Small);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const MonthCellLine& line = lines[static_cast<std::size_t>(i)];
        const int top = box.top() + 1 + i * layout_.midHeight;
        int textLeft = box.left();
        if (HasIcon(line.icon)) {
            kit_.DrawIcon(surface_, line.icon, box.left(), top + IconShift(i));
            textLeft += kit_.IconSpan(kIconTextOffset);
        }
        const bool besideDayNumber = top + layout_.smallHeight > dayBox.top - 1;
        const int right = besideDayNumber ? dayBox.left : box.left() + box.width();
        const int bottom = std::min(top + layout_.midHeight, box.top() + box.height());
        surface_.DrawTextIn(CornerBox(textLeft, top, right, bottom), line.text);
    }
}

void MonthCellPainter::DrawDayNumber(const DayNumberBox& box, int day, bool inverted)
{
    const int charWidth = layout_.smallCharWidth;
    const int rowHeight = layout_.smallHeight - 1;
    surface_.FillBox(QRect(box.left + 1, box.top, 3 * charWidth - 2, rowHeight));
    surface_.DrawTextIn(CornerBox(box.left, box.top, box.right, box.bottom), MonthDayNumber(day),
                        HorizontalAlign::Right, VerticalAlign::Center);
    if (inverted) surface_.Invert(QRect(box.left + 1, box.top, 3 * charWidth + 1, rowHeight));
    surface_.DrawPolyline(
        {QPoint(box.left, box.bottom), QPoint(box.left, box.top - 1), QPoint(box.right, box.top - 1)});
}

// Around the part of the cell that the day number box leaves, meeting the
// box's own lines.
void MonthCellPainter::DrawTodayFrame(const QRect& cellBox, const DayNumberBox& dayBox)
{
    surface_.DrawPolyline({QPoint(dayBox.left, cellBox.bottom()), cellBox.bottomLeft(), cellBox.topLeft(),
                           cellBox.topRight(), QPoint(cellBox.right(), dayBox.top - 1)});
}

}  // namespace dz
