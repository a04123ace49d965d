#include "platform/qt/qt_ui.h"

#include "qt/test_application.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace dz {
namespace {

struct ShownBox {
    Qt::WindowType type = Qt::Widget;
    QString title;
};

// Shows a box through `ui` and reads how it was shown before OK closes it.
ShownBox ShowBox(QtUi& ui)
{
    ShownBox shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        poll.stop();
        shown = {box->windowType(), box->windowTitle()};
        box->done(QMessageBox::Ok);
    });
    poll.start(10);
    EXPECT_EQ(static_cast<Ui&>(ui).MessageBox(u"plan.adb is not Duzarodivaz File", u"File Open", MessageButtons::Ok),
              MessageAnswer::Ok);
    return shown;
}

// A box shown before the main window exists, as when a schedule named on
// the command line does not open, is a window of its own, so that every
// window manager gives it a title bar with its caption; once there is a
// main window, boxes are its dialogs.
TEST(QtUiTest, ABoxWithoutItsWindowStandsAloneWithItsCaption)
{
    TestApplication();
    QtUi ui;
    const ShownBox alone = ShowBox(ui);
    EXPECT_EQ(alone.type, Qt::Window);
    EXPECT_EQ(alone.title, QStringLiteral("File Open"));

    QWidget window;
    ui.SetParent(&window);
    const ShownBox owned = ShowBox(ui);
    EXPECT_EQ(owned.type, Qt::Dialog);
    EXPECT_EQ(owned.title, QStringLiteral("File Open"));
    ui.SetParent(nullptr);
}

}  // namespace
}  // namespace dz
