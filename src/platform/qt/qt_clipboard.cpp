#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QMimeData>
#include <QString>

namespace dz {

QtClipboard::QtClipboard(QClipboard& clipboard) : clipboard_(clipboard) {}

void QtClipboard::SetText(std::u16string text)
{
    clipboard_.setText(QString::fromStdU16String(text));
}

std::optional<std::u16string> QtClipboard::GetText() const
{
    const QMimeData* data = clipboard_.mimeData();
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return data->text().toStdU16String();
}

void QtClipboard::Clear()
{
    clipboard_.clear();
}

}  // namespace dz
