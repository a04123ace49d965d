#pragma once

#include <QWidget>

#include <functional>

namespace dz {

class Program;

// The part of the main window below the command bar. It shows the back
// buffer and hands stylus taps on, in the view area's own coordinates.
class ViewArea final : public QWidget {
public:
    using TapHandler = std::function<void(int x, int y, bool doubleTap)>;

    ViewArea(Program& program, QWidget* parent);
    void OnTap(TapHandler handler) { tapHandler_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Program& program_;
    TapHandler tapHandler_;
};

}  // namespace dz
