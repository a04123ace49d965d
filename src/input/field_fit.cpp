#include "input/field_fit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace dz {
namespace {

constexpr int kSmallestPixelSize = 7;
// A line edit keeps this much room on each side of its text, besides the
// text rectangle the style gives, and one pixel for the caret.
constexpr int kEditTextMargins = 2 * 2 + 1;

int TextRoom(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    const QRect text = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    const QMargins margins = field.textMargins();
    return text.width() - margins.left() - margins.right() - kEditTextMargins;
}

}  // namespace

void FitFontToField(QLineEdit& field, const QString& widest)
{
    QFont font = field.parentWidget() != nullptr ? field.parentWidget()->font() : field.font();
    const int room = TextRoom(field);
    int pixels = QFontInfo(font).pixelSize();
    while (pixels > kSmallestPixelSize && QFontMetrics(font).horizontalAdvance(widest) > room) {
        --pixels;
        font.setPixelSize(pixels);
    }
    field.setFont(font);
}

}  // namespace dz
