// Stands in for a start of the program: instance_probe NAME ARG forwards ARG
// to the instance listening on NAME, or becomes that instance and echoes every
// command line it receives until it receives "quit".

#include "platform/qt/single_instance.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream out(stdout);
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: instance_probe NAME ARG\n";
        return 2;
    }

    dz::SingleInstance instance(arguments[1]);
    if (instance.ForwardToRunning(arguments[2])) {
        out << "forwarded" << Qt::endl;
        return 0;
    }
    const bool listening = instance.Listen([&](const QString& commandLine) {
        out << "received: " << commandLine << Qt::endl;
        if (commandLine == "quit") app.quit();
    });
    if (!listening) {
        out << "not listening" << Qt::endl;
        return 1;
    }
    out << "listening" << Qt::endl;
    return app.exec();
}
