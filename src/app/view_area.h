#pragma once

#include <QWidget>

#include <functional>

namespace dz {

class Program;

// The part of the main window below the command bar. It shows the back
// buffer and hands stylus taps on, in the view area's own coordinates
// counted in device pixels, as the buffer is.
class ViewArea final : public QWidget {
public:
    using TapHandler = std::function<void(int x, int y, bool doubleTap)>;
    // Whole notches of the wheel, positive away from the user.
    using WheelHandler = std::function<void(int notches)>;

    ViewArea(Program& program, QWidget* parent);
    void OnTap(TapHandler handler) { tapHandler_ = std::move(handler); }
    void OnWheel(WheelHandler handler) { wheelHandler_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Tap(const QMouseEvent& event, bool doubleTap);

    Program& program_;
    TapHandler tapHandler_;
    WheelHandler wheelHandler_;
    int wheelRest_ = 0;  // eighths of a degree short of a whole notch
};

}  // namespace dz
