#pragma once

#include <QMainWindow>
#include <QTimer>

#include <map>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QToolBar;

namespace dz {

class Program;

// The program's one window: the command bar on top, the view area below.
// Every menu item, toolbar button, accelerator and self-sent command ends in
// OnCommand, the one dispatcher.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 240;
    static constexpr int kClientHeight = 294;

    explicit MainWindow(Program& program);
    ~MainWindow() override;

    void OnCommand(int id);
    // A later start of the program handed us its command line.
    void OnForwardedCommandLine(const QString& commandLine);

    int CommandBarHeight() const;
    QToolBar* CommandBar() const { return commandBar_; }
    QMenu* CommandBarMenu() const { return commandBarMenu_; }
    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }

signals:
    void commandDispatched(int id);
    void alarmDue();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenuBar();
    void AddAccelerators();
    void AddTrayIcon();
    void OnTimer();
    void ActOnCommandLine(const QString& commandLine);
    void OnAlarmDue();
    void OnTrayActivated();

    Program& program_;
    QToolBar* commandBar_ = nullptr;
    QMenu* commandBarMenu_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
    QTimer timer_;
};

}  // namespace dz
