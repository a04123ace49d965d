#include "qt/test_application.h"

#include <QApplication>

namespace dz {

QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

}  // namespace dz
