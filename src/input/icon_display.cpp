/*
 * Paints one item icon from the shared IconBitmaps as a square widget. Its side is set by SetSide,
 * and GrownIcon enlarges the picture whenever the side is not kIconDisplaySize. Pure green pixels
 * are masked out so the window colour shows through them.
 */
#include "input/icon_display.h"

#include "input/form_layout.h"
#include "views/icon_bitmaps.h"

#include <QPainter>

namespace dz {

IconDisplay::IconDisplay(const IconBitmaps& icons, QWidget* parent) : QWidget(parent), icons_(icons)
{
    setFixedSize(kIconDisplaySize, kIconDisplaySize);
    setFocusPolicy(Qt::StrongFocus);
}

// Changing the side only resizes and repaints; the paint step picks the scaling.
void IconDisplay::SetSide(int side)
{
    setFixedSize(side, side);
    update();
}

void IconDisplay::SetIcon(int number)
{
    icon_ = number;
    update();
}

void IconDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // An icon whose bitmap did not load leaves the place empty; only "no
    // icon" shows the fallback picture.
    const bool hasIcon = icon_ >= 0 && icon_ < kIconCount;
    // Any number outside 0 to kIconCount - 1, including -1, uses the fallback picture; a null
    // result paints just the background.
    const QImage* picture = hasIcon ? icons_.Icon(icon_) : icons_.Fallback();
    if (picture == nullptr) return;
    QPixmap pixmap = QPixmap::fromImage(width() == kIconDisplaySize ? *picture : GrownIcon(*picture, width()));
    // Pure green (0, 255, 0) marks transparency, so those pixels keep the window colour filled
    // above.
    pixmap.setMask(pixmap.createMaskFromColor(QColor(0x00, 0xFF, 0x00), Qt::MaskInColor));
    painter.drawPixmap(0, 0, pixmap);
}

}  // namespace dz
