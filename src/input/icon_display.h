#pragma once

#include <QWidget>

namespace dz {

class IconBitmaps;

// The 12 × 12 picture of the item's icon beside the icon button: the
// fallback picture when the item has none or its bitmap did not load.
class IconDisplay final : public QWidget {
public:
    IconDisplay(const IconBitmaps& icons, QWidget* parent);
    void SetIcon(int number);
    int Icon() const { return icon_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const IconBitmaps& icons_;
    int icon_ = -1;
};

}  // namespace dz
