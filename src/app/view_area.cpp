#include "app/view_area.h"

#include "program/program.h"

#include <QMouseEvent>
#include <QPainter>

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
    // The buffer is the size of the whole client area; the view uses its
    // top ViewHeight rows.
    const QImage& image = program_.backBuffer->Image();
    painter.drawImage(QPoint(0, 0), image, QRect(0, 0, program_.screen.ClientWidth, program_.screen.ViewHeight));
}

void ViewArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && tapHandler_)
        tapHandler_(event->position().toPoint().x(), event->position().toPoint().y(), false);
}

void ViewArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && tapHandler_)
        tapHandler_(event->position().toPoint().x(), event->position().toPoint().y(), true);
}

}  // namespace dz
