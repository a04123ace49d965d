#include "input/form_scroller.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace dz {
namespace {

// How far to scroll so that [start, end) lies within [seenStart, seenEnd),
// its start first.
int ShiftToShow(int start, int end, int seenStart, int seenEnd)
{
    const int shift = std::max(0, end - seenEnd);
    return std::min(shift, start - seenStart);
}

QScrollBar* NewBar(Qt::Orientation orientation, QWidget* area)
{
    auto* bar = new QScrollBar(orientation, area);
    bar->setObjectName(orientation == Qt::Vertical ? QStringLiteral("formScrollDown")
                                                   : QStringLiteral("formScrollAcross"));
    // The keyboard walks the form's own controls; focus brings each into
    // view.
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    return bar;
}

// A bar over a form `whole` pixels long of which `seen` show.
void Span(QScrollBar& bar, int whole, int seen, int line)
{
    bar.setPageStep(std::max(1, seen));
    bar.setSingleStep(line);
    bar.setRange(0, std::max(0, whole - seen));
}

}  // namespace

FormScroller::FormScroller(QWidget* area, std::function<void()> moved)
    : area_(area), down_(NewBar(Qt::Vertical, area)), across_(NewBar(Qt::Horizontal, area))
{
    for (QScrollBar* bar : {down_, across_}) connect(bar, &QScrollBar::valueChanged, this, [moved] { moved(); });
    area_->installEventFilter(this);
}

FormScroller::~FormScroller()
{
    delete down_;
    delete across_;
}

int FormScroller::BarExtent() const { return down_->sizeHint().width(); }

void FormScroller::Fit(const FormView& view)
{
    const int top = view.frame.barHeight;
    const int extent = BarExtent();
    seen_ = QRect(0, top, view.seenWidth, view.seenHeight);
    scrollsDown_ = view.ScrollsDown();
    scrollsAcross_ = view.ScrollsAcross();
    down_->setGeometry(view.seenWidth, top, extent, view.seenHeight);
    across_->setGeometry(0, top + view.seenHeight, view.seenWidth, extent);
    const int line = QFontMetrics(area_->font()).height();
    Span(*down_, view.height, view.seenHeight, line);
    Span(*across_, view.width, view.seenWidth, line);
    ShowBars();
}

void FormScroller::SetShown(bool shown)
{
    shown_ = shown;
    ShowBars();
}

void FormScroller::ShowBars()
{
    down_->setVisible(shown_ && scrollsDown_);
    across_->setVisible(shown_ && scrollsAcross_);
    if (shown_ && (scrollsDown_ || scrollsAcross_)) {
        down_->raise();
        across_->raise();
    }
}

QPoint FormScroller::Offset() const { return {across_->value(), down_->value()}; }

void FormScroller::Reveal(const QRect& place)
{
    across_->setValue(across_->value() + ShiftToShow(place.left(), place.left() + place.width(), seen_.left(),
                                                     seen_.left() + seen_.width()));
    down_->setValue(down_->value() +
                    ShiftToShow(place.top(), place.top() + place.height(), seen_.top(), seen_.top() + seen_.height()));
}

// A wheel turned anywhere over the form, where no control takes it,
// scrolls the form rather than the views' pages.
bool FormScroller::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != area_ || event->type() != QEvent::Wheel || !shown_) return false;
    QScrollBar* bar = scrollsDown_ ? down_ : scrollsAcross_ ? across_ : nullptr;
    if (bar == nullptr) return false;
    QApplication::sendEvent(bar, event);
    return true;
}

}  // namespace dz
