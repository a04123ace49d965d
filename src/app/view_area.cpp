#include "app/view_area.h"

#include "views/program.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace dz {

ViewArea::ViewArea(Program& program, QWidget* parent) : QWidget(parent), program_(program)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void ViewArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!program_.backBuffer) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // The buffer is the size of the whole client area in device pixels;
    // the view uses its top ViewHeight rows, shown one to one.
    const QRect shown(0, 0, program_.screen.ClientWidth, program_.screen.ViewHeight);
    const qreal ratio = devicePixelRatioF();
    painter.drawImage(QRectF(0, 0, shown.width() / ratio, shown.height() / ratio), program_.backBuffer->Image(), shown);
}

void ViewArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) Tap(*event, false);
}

void ViewArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) Tap(*event, true);
}

// Fine-grained wheels and touchpads send parts of a notch; they add up.
void ViewArea::wheelEvent(QWheelEvent* event)
{
    constexpr int kNotch = 120;
    wheelRest_ += event->angleDelta().y();
    const int notches = wheelRest_ / kNotch;
    wheelRest_ -= notches * kNotch;
    if (notches != 0 && wheelHandler_) wheelHandler_(notches);
    event->accept();
}

// The views count in the back buffer's device pixels.
void ViewArea::Tap(const QMouseEvent& event, bool doubleTap)
{
    if (!tapHandler_) return;
    const QPointF at = event.position() * devicePixelRatioF();
    tapHandler_(static_cast<int>(at.x()), static_cast<int>(at.y()), doubleTap);
}

}  // namespace dz
