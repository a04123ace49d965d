/*
 * Builds the icon picker. The table holds only the remove button, and the constructor adds one
 * owner-drawn button per icon, placed on a four-column grid and carrying a keyboard mnemonic. Any
 * click ends the dialog accepted, with the icon's number or -1 for removal.
 */
#include "dialogs/input/icon_dialog.h"

#include "dialogs/input/icon_dialog_window.h"
#include "platform/qt/qt_text.h"
#include "views/icon_bitmaps.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace dz {
namespace {

constexpr std::array<std::u16string_view, 32> kMnemonics{
    u"&1", u"&2", u"&3", u"&4", u"&5", u"&6", u"&7", u"&8", u"&Q", u"&W", u"&E", u"&R", u"&T", u"&Y", u"&U", u"&I",
    u"&A", u"&S", u"&D", u"&F", u"&G", u"&H", u"&J", u"&K", u"&Z", u"&X", u"&C", u"&V", u"&B", u"&N", u"&M", u"&,"};
// Positions are in dialog units. Icon n sits in column n % 4 and row n / 4, so icon 9 goes to x
// 25, y 39, with mnemonic "&W" and id 1189.
constexpr std::array<int, 4> kColumns{7, 25, 43, 60};
constexpr std::array<int, 8> kRows{6, 23, 39, 54, 71, 87, 102, 118};
constexpr int kIconOffset = 6;

const DialogControl kIconDialogControls[] = {
    {kRemoveIconButton, DialogControlKind::PushButton, u"アイコン取り消し", 7, 135, 69, 14},
};

// A button that shows only its icon; its caption still carries the
// mnemonic that picks it from the keyboard.
class IconPickButton final : public QPushButton {
public:
    IconPickButton(const IconBitmaps& icons, int number, std::u16string_view mnemonic)
        : QPushButton(ToQString(mnemonic)), icons_(icons), number_(number)
    {
        // Keeps a focused icon button from becoming the dialog's default button.
        setAutoDefault(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The base paint is never called, so only the picture is drawn, with no button frame.
        QPainter painter(this);
        const QImage* picture = icons_.Icon(number_);
        // A missing icon falls back to the fallback picture; with neither, the button stays blank.
        if (picture == nullptr) picture = icons_.Fallback();
        if (picture == nullptr) return;
        // The button grows with the dialog's font; its picture grows with it
        // in whole steps, so that the pixel art stays sharp.
        const int step = std::max(1, std::min(width(), height()) / (kIconSize + 2 * kIconOffset));
        QPixmap pixmap = QPixmap::fromImage(step == 1 ? *picture : GrownIcon(*picture, step * kIconSize));
        // Pure green pixels are masked out and show through.
        pixmap.setMask(pixmap.createMaskFromColor(QColor(0x00, 0xFF, 0x00), Qt::MaskInColor));
        painter.drawPixmap(step * kIconOffset, step * kIconOffset, pixmap);
    }

private:
    const IconBitmaps& icons_;
    int number_;
};

}  // namespace

IconDialog::IconDialog(QWidget* owner, const IconBitmaps& icons)
    : TableDialog(owner, u"ICONの指定", {83, 156}, kIconDialogControls)
{
    for (int number = 0; number < kIconCount; ++number) {
        const DialogControl place{kFirstIconButton + number,
                                  DialogControlKind::PushButton,
                                  {},
                                  kColumns[static_cast<std::size_t>(number % 4)],
                                  kRows[static_cast<std::size_t>(number / 4)],
                                  17,
                                  16};
        Adopt(new IconPickButton(icons, number, kMnemonics[static_cast<std::size_t>(number)]), place);
    }
    Button(kFirstIconButton)->setFocus();
}

void IconDialog::OnCommand(int id)
{
    if (id == kRemoveIconButton) {
        picked_ = -1;
    } else {
        // Every other id is an icon button, so its offset from kFirstIconButton is the icon
        // number.
        picked_ = id - kFirstIconButton;
    }
    accept();
}

std::optional<int> PickIcon(QWidget* owner, const IconBitmaps& icons)
{
    IconDialog dialog(owner, icons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Picked();
}

}  // namespace dz
