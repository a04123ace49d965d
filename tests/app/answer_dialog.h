#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace dz {

// Answers the modal dialog the next command opens: once it is shown,
// `answer` acts on it as the user would. A dialog the answer leaves open is
// cancelled, so that a failing test cannot hang in its event loop.
template <class Dialog>
void AnswerNextDialog(std::function<void(Dialog&)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog of the expected kind is open";
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) other->reject();
            return;
        }
        answer(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog->reject();
        }
    });
}

// How many dialogs `act` opened; each is cancelled at once.
inline int DialogsOpenedBy(const std::function<void()>& act)
{
    int opened = 0;
    QTimer::singleShot(0, [&opened] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++opened;
            dialog->reject();
        }
    });
    act();
    QApplication::processEvents();
    return opened;
}

}  // namespace dz
