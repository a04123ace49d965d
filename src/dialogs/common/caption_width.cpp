#include "dialogs/common/caption_width.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace dz {
namespace {

// The caption as drawn: "&&" shows one "&", a single "&" marks the next
// letter.
QString Shown(QString caption)
{
    caption.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    caption.remove(QLatin1Char('&'));
    caption.replace(QChar(0xE000), QLatin1Char('&'));
    return caption;
}

int WidestText(const QFontMetrics& metrics, const QString& current, const std::vector<QString>& others)
{
    int widest = metrics.horizontalAdvance(Shown(current));
    for (const QString& other : others) widest = std::max(widest, metrics.horizontalAdvance(Shown(other)));
    return widest;
}

}  // namespace

int CaptionWidth(const QWidget& control, const std::vector<QString>& otherCaptions)
{
    const QFontMetrics metrics(control.font());
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty() && otherCaptions.empty()) return 0;
        return WidestText(metrics, label->text(), otherCaptions) + 2 * label->margin();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        if (group->title().isEmpty()) return 0;
        return group->minimumSizeHint().width();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        const QString text = button->text();
        if (text.isEmpty() && otherCaptions.empty()) return 0;
        const int textWidth = WidestText(metrics, text, otherCaptions);
        // A push button's frame and margins; a check box's or radio
        // button's indicator and the gap after it. The style's own size
        // hint would add a push button's minimum width, which the table's
        // small buttons are not meant to have.
        int chrome = 0;
        if (qobject_cast<const QPushButton*>(button) != nullptr) {
            const QStyle* style = button->style();
            chrome = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        } else {
            chrome = button->sizeHint().width() - metrics.horizontalAdvance(Shown(text));
        }
        return textWidth + chrome;
    }
    return 0;
}

}  // namespace dz
