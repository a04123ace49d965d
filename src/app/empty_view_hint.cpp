/*
 * Paints the view area with the plain background brush, then draws the hint centred in it, in the
 * small font, over that background.
 */
#include "app/empty_view_hint.h"

#include "views/draw_kit.h"
#include "views/surface.h"

#include <QRect>
#include <QString>

namespace dz {

void DrawEmptyView(Surface& surface, const DrawKit& kit, int width, int height)
{
    kit.SelectBackgroundBrush(surface, false);
    const QRect area(0, 0, width, height);
    surface.FillBox(area);
    kit.SelectFont(surface, KitFont::Small);
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.DrawTextIn(area, QString::fromUtf16(kEmptyViewHint), HorizontalAlign::Center, VerticalAlign::Center);
}

}  // namespace dz
