#pragma once

#include <QWidget>

namespace dz {

class IconBitmaps;

// The picture of the item's icon beside the icon button, as large as the
// views draw it (12 × 12 at the pocket size): the fallback picture when the
// item has none or its bitmap did not load.
class IconDisplay final : public QWidget {
public:
    IconDisplay(const IconBitmaps& icons, QWidget* parent);
    void SetIcon(int number);
    // The picture is drawn this many pixels square, pixel by pixel.
    void SetSide(int side);
    int Icon() const { return icon_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const IconBitmaps& icons_;
    int icon_ = -1;
};

}  // namespace dz
