#include "platform/qt/qt_ui.h"

#include "platform/qt/keyboard_return.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace dz {

namespace {

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    default: return MessageAnswer::Cancel;
    }
}

}  // namespace

MessageAnswer QtUi::MessageBox(std::u16string_view text, std::u16string_view caption, MessageButtons buttons,
                               MessageIcon icon)
{
    QMessageBox box(IconOf(icon), ToQString(caption), ToQString(text), ButtonsOf(buttons), parent_);
    // Before the main window exists (a schedule named on the command line
    // that does not open) a box stands alone. As a dialog it would be
    // announced as belonging to the whole program, and some window managers
    // draw such a window without its title bar; as a window of its own it
    // shows its caption everywhere.
    if (!parent_) box.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const int answer = box.exec();
    ReturnKeyboardTo(parent_);
    return AnswerOf(answer);
}

void QtUi::Beep(BeepKind) { QApplication::beep(); }

void QtUi::SetWaitCursor(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace dz
