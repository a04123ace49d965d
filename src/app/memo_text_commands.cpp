// 保存 and 挿入: the memo pad's text to and from a text file.
#include "app/exchange_commands.h"

#include "exchange/memo_text_file.h"
#include "platform/qt/qt_text.h"
#include "views/program.h"

#include <QPlainTextEdit>

namespace dz {
namespace {

FileDialogRequest TextFileRequest(const Settings& settings, bool mustExist)
{
    return {u"Text File", u"*.txt", settings.AppFileDir, u"txt", mustExist};
}

}  // namespace

void ExchangeCommands::SaveMemoText(const QPlainTextEdit& pad)
{
    const std::optional<std::u16string> path =
        program_.seams.fileDialogs.ChooseFileToSave(TextFileRequest(program_.settings, false));
    if (!path) return;
    // The pad breaks lines with LF alone; the file keeps the device's CR LF.
    const QString text = pad.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    dz::SaveMemoText(program_.seams.files, program_.seams.ui, program_.seams.codePage, *path, FromQString(text),
                     SchedulePath());
}

void ExchangeCommands::InsertMemoText(QPlainTextEdit& pad)
{
    const std::optional<std::u16string> path =
        program_.seams.fileDialogs.ChooseFileToOpen(TextFileRequest(program_.settings, true));
    if (!path) return;
    const std::optional<std::u16string> text =
        ReadMemoText(program_.seams.files, program_.seams.ui, program_.seams.codePage, *path);
    if (!text) return;
    pad.setPlainText(ToQString(*text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace dz
