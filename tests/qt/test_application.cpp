#include "qt/test_application.h"

#include <QApplication>

namespace dz {

QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own globals may already be gone, and
    // tearing the application down after them crashes.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

}  // namespace dz
