/*
 * Puts text on the application's clipboard and remembers what it placed, so that Clear empties the
 * clipboard only while it still holds that same text and leaves text copied from elsewhere alone.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QMimeData>
#include <QString>

namespace dz {

QtClipboard::QtClipboard(QClipboard& clipboard) : clipboard_(clipboard) {}

void QtClipboard::SetText(std::u16string text)
{
    placed_ = QString::fromStdU16String(text);
    clipboard_.setText(*placed_);
}

std::optional<std::u16string> QtClipboard::GetText() const
{
    const QMimeData* data = clipboard_.mimeData();
    // No clipboard data, or data without a text form, gives nullopt rather than an empty string.
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return data->text().toStdU16String();
}

void QtClipboard::Clear()
{
    const QMimeData* data = clipboard_.mimeData();
    const bool ours = placed_ && data != nullptr && data->hasText() && data->text() == *placed_;
    placed_.reset();
    if (ours) clipboard_.clear();
}

}  // namespace dz
