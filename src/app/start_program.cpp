#include "app/start_program.h"

#include "app/main_window.h"
#include "app/view_setup.h"
#include "platform/iconv_code_page.h"
#include "platform/posix_file_system.h"
#include "platform/qt/qsettings_backend.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/termination_signals.h"
#include "platform/system_clock.h"
#include "program/command_ids.h"
#include "program/program.h"
#include "settings/settings_io.h"

#include <QApplication>
#include <QClipboard>
#include <QStringList>

namespace dz {

namespace {

QString JoinedArguments(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

}  // namespace

int StartProgram(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    const QString commandLine = JoinedArguments(QApplication::arguments());

    // Listening starts before anything is loaded; command lines that arrive
    // meanwhile wait in the event loop until the window exists.
    MainWindow* window = nullptr;
    const QString instanceName = SingleInstance::DefaultInstanceName();
    SingleInstance instance(instanceName);
    if (!instanceName.isEmpty()) {
        if (instance.ForwardToRunning(commandLine)) return 0;
        const bool listening = instance.Listen([&window](const QString& forwarded) {
            if (window) window->OnForwardedCommandLine(forwarded);
        });
        // Somebody holds the name but did not answer in time: a first
        // instance that is busy gets one more try. When that fails too, this
        // start runs on its own rather than leave the user with nothing.
        if (!listening && instance.ForwardToRunning(commandLine)) return 0;
    }

    SystemClock clock;
    QtUi ui;
    QSettingsBackend settingsBackend;
    IconvCodePage codePage;
    PosixFileSystem files;
    QtFileDialogs fileDialogs;
    QtClipboard clipboard(*QGuiApplication::clipboard());
    Program program({clock, ui, settingsBackend, codePage, files, fileDialogs, clipboard});
    program.commandLine = commandLine.toStdU16String();

    LoadSettings(program.settings, settingsBackend, ui);
    if (program.settings.ExecuteName.empty())
        program.settings.ExecuteName = QApplication::applicationFilePath().toStdU16String();

    MainWindow mainWindow(program);
    InstallViews(mainWindow, program);
    window = &mainWindow;
    ui.SetParent(&mainWindow);
    fileDialogs.SetParent(&mainWindow);
    TerminationSignals terminationSignals([&mainWindow] { mainWindow.OnCommand(cmd::Exit); });
    mainWindow.show();

    const int exitCode = QApplication::exec();
    ui.SetParent(nullptr);
    fileDialogs.SetParent(nullptr);
    SaveSettings(program.settings, settingsBackend, ui);
    return exitCode;
}

}  // namespace dz
