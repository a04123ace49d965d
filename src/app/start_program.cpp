#include "app/start_program.h"

#include "app/alarm_shell.h"
#include "app/calendar_file.h"
#include "app/exchange_commands.h"
#include "app/information_request.h"
#include "app/main_window.h"
#include "app/program_file.h"
#include "app/view_setup.h"
#include "dialogs/exchange/exchange_dialogs.h"
#include "platform/fallback_wake_up_service.h"
#include "platform/iconv_code_page.h"
#include "platform/posix_file_system.h"
#include "platform/posix_processes.h"
#include "platform/qt/dbus_notifications.h"
#include "platform/qt/in_process_wake_up_service.h"
#include "platform/qt/qsettings_backend.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/termination_signals.h"
#include "platform/stream_ui.h"
#include "platform/system_clock.h"
#include "platform/systemd_wake_up_service.h"
#include "program/command_ids.h"
#include "settings/settings_io.h"
#include "views/program.h"

#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <QTimer>

#include <iostream>

namespace dz {

namespace {

const QString kAppRunAtTime = QStringLiteral("AppRunAtTime");

QString JoinedArguments(const QStringList& arguments) { return arguments.mid(1).join(QLatin1Char(' ')); }

void BringToFront(MainWindow* window)
{
    if (!window) return;
    window->showNormal();
    window->raise();
    window->activateWindow();
}

}  // namespace

int StartProgram(int argc, char** argv)
{
    if (const std::optional<int> answered = AnswerInformationRequest(argc, argv, std::cout, std::cerr))
        return *answered;
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    InstallJapaneseQtTexts();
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
    program.settings.ExecuteName =
        ProgramFileOf(program.settings.ExecuteName, QApplication::applicationFilePath().toStdU16String());

    // Wake-ups go to the user's systemd, which starts the program even when
    // it is closed; where it cannot, a timer in here raises the alarm while
    // the program runs.
    PosixProcesses processes;
    SystemdWakeUpService systemdWakeUps(processes, DesktopEnvironment());
    InProcessWakeUpService inProcessWakeUps(clock, [&window] {
        if (window) window->OnForwardedCommandLine(kAppRunAtTime);
    });
    FallbackWakeUpService wakeUps(systemdWakeUps, inProcessWakeUps);
    QtSound sound;
    DBusNotifications notifications([&window] { BringToFront(window); });
    AlarmShell alarms(program, {wakeUps, sound, processes, notifications});

    MainWindow mainWindow(program);
    InstallViews(mainWindow, program);
    mainWindow.SetAlarms(&alarms);
    WindowExchangeDialogs exchangeDialogs(&mainWindow, ui);
    ExchangeCommands exchange(program, mainWindow, exchangeDialogs, DefaultCalendarPath());
    mainWindow.SetExchange(&exchange);
    window = &mainWindow;
    ui.SetParent(&mainWindow);
    fileDialogs.SetParent(&mainWindow);
    bool endedBySignal = false;
    TerminationSignals terminationSignals([&mainWindow, &endedBySignal] {
        endedBySignal = true;
        mainWindow.OnCommand(cmd::Exit);
    });
    mainWindow.show();
    // A wake-up may have been lost (the in-process one ends with the program,
    // systemd's transient timers with the session): a start that is not
    // itself an alarm shows what fell due meanwhile and registers the next
    // one afresh; an alarm start shows the same with what is due now.
    if (commandLine != kAppRunAtTime)
        QTimer::singleShot(0, &mainWindow, [&alarms, &mainWindow] { alarms.ShowMissed(&mainWindow); });

    const int exitCode = QApplication::exec();
    alarms.RecordRun();
    ui.SetParent(nullptr);
    fileDialogs.SetParent(nullptr);
    // At logout or shutdown nobody clicks a box, and one would hold the
    // session up: a failure to save is written to standard error instead.
    StreamUi errorStream(std::cerr);
    SaveSettings(program.settings, settingsBackend, endedBySignal ? static_cast<Ui&>(errorStream) : ui);
    return exitCode;
}

}  // namespace dz
