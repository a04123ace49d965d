#pragma once

#include "input/form_layout.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class QScrollBar;
class QWidget;

namespace dz {

// The scroll bars of a form larger than the view area that shows it. They
// stand along the area's right and bottom edges while the form is shown and
// overflows them; the wheel turned over the area scrolls the form. The form
// places its controls at the offset whenever it changes.
class FormScroller final : public QObject {
public:
    FormScroller(QWidget* area, std::function<void()> moved);
    ~FormScroller() override;
    FormScroller(const FormScroller&) = delete;
    FormScroller& operator=(const FormScroller&) = delete;

    // How thick a scroll bar is, for FitForm.
    int BarExtent() const;
    // Takes the form's new view, keeping the offset within it.
    void Fit(const FormView& view);
    void SetShown(bool shown);
    // How far the form is scrolled right and down.
    QPoint Offset() const;
    // Scrolls as little as shows the rectangle, in the area's coordinates;
    // its top-left corner when it is larger than the part seen.
    void Reveal(const QRect& place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowBars();

    QWidget* area_;
    QScrollBar* down_;
    QScrollBar* across_;
    QRect seen_;
    bool scrollsDown_ = false;
    bool scrollsAcross_ = false;
    bool shown_ = false;
};

}  // namespace dz
