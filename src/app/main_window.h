#pragma once

#include "program/view.h"

#include <QFileSystemWatcher>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSystemTrayIcon;
class QToolBar;

namespace dz {

struct FontScale;
class AlarmShell;
class ExchangeCommands;
class SyncShell;
class Program;
class WindowCommandBar;
class ViewArea;
struct TranslatedKey;

// The program's one window: the command bar on top, the view area below.
// Every menu item, toolbar button, accelerator and self-sent command ends in
// OnCommand, the one dispatcher; keys, characters and taps go to the view
// of the current ViewMode while a schedule is open.
class MainWindow final : public QMainWindow, public ViewShell {
    Q_OBJECT

public:
    explicit MainWindow(Program& program);
    ~MainWindow() override;

    void OnCommand(int id);
    // A later start of the program handed us its command line.
    void OnForwardedCommandLine(const QString& commandLine);
    // Input in the device's terms; taps in main-window client coordinates.
    void OnKeyDown(int key, KeyModifiers modifiers);
    void OnCharacter(char16_t character);
    void OnTap(int x, int y);
    void OnDoubleTap(int x, int y);
    void OnTrayNotify();
    // One tick of the 100 ms timer.
    void OnTimerTick();
    void ShowOutsideChange();
    void WatchScheduleFolder();

    // Installs the handlers of one ViewMode (the views of a later day may
    // still be missing; their area then stays blank).
    void SetView(int viewMode, std::unique_ptr<View> view);
    // Where alarms are scheduled and shown; without it the window has none.
    void SetAlarms(AlarmShell* alarms) { alarms_ = alarms; }
    // What carries out the exchange commands; without it they do nothing.
    void SetExchange(ExchangeCommands* exchange) { exchange_ = exchange; }
    // The screen that edits items; without it the window opens none.
    void SetEntryScreen(EntryScreen* screen) { entryScreen_ = screen; }
    // Where the input screen's memo pad is found while it shows a memo.
    void SetMemoPad(std::function<QPlainTextEdit*()> memoPad) { memoPad_ = std::move(memoPad); }

    // The syncs with the calendar folder: 同期 and the automatic ones.
    SyncShell& Sync() const { return *sync_; }

    QToolBar* CommandBar() const { return commandBar_; }
    QMenu* CommandBarMenu() const { return commandBarMenu_; }
    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }
    bool MenuMinimized() const { return menuButton_ != nullptr; }
    // The zoom the fonts are drawn at: the user's choice, or until there is
    // one, the desktop's text size.
    int ZoomPercent() const;

    // ViewShell
    void SendCommand(int id) override;
    void OpenInputScreen(const EntryRequest& request) override;
    void RedrawView() override;
    void Invalidate() override;
    void CloseWindow() override;
    void TapTrayIcon() override;
    void ScheduleNextAlarm() override;

signals:
    void commandDispatched(int id);
    void alarmDue();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Tab belongs to the view (or to the input screen's own ring), never
    // moving the focus into the command bar.
    bool focusNextPrevChild(bool) override { return false; }
    // Any key but Alt, a shortcut's too, ends "Alt alone".
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenuBar();
    void AddAccelerators();
    void AddTrayIcon();
    void OnSize(int logicalWidth, int logicalHeight);
    // Device pixel ratio and zoom, as the drawing kit's fonts take them.
    FontScale Scale() const;
    // A zoom the user chose: kept at once, and the window drawn anew.
    void SetZoom(int percent);
    // Toolbar images as large as the fonts make the text beside them.
    void ScaleCommandBar();
    // The input screen, the dialogs and the bar's text at the zoom as the
    // views are, beyond the pocket width: the desktop's text size, times
    // the zoom chosen over the desktop's own.
    void ZoomWidgetFonts();
    // False when the key means nothing to the program.
    bool OnTranslatedKey(const TranslatedKey& key);
    int Physical(int logical) const;
    void PlaceCloseButton();
    void ActOnCommandLine(const QString& commandLine);
    void OnAlarmDue();
    void MinimizeMenu();
    void RestoreMenu();
    void ToggleTaskbar();
    // 編集 menu commands go to the current screen, which knows what they act on.
    void EditCommand(ViewCommand command);
    void ToggleMenuMode();
    void ToggleSecretMode();
    void CycleViews();
    void SwitchView(int viewMode);
    // The key of the current screen's selection.
    RecordKey SelectionKey() const;
    // 入力, ﾒﾓ, ToDo and 代替, and typing on a view: the input screen for a
    // new or the selected item.
    void EnterInputScreen(const EntryRequest& request);
    void ShowToDoView();
    // Every change of ViewMode goes through here, so that the screen that
    // leaves hears of it.
    void SetViewMode(int viewMode);
    void ViewSwitchTail();
    void ResizeViews();
    void FileCommand(int id);
    void ExchangeCommand(int id);
    // The memo pad while the input screen shows it for a memo, else nothing.
    QPlainTextEdit* ShownMemoPad() const;
    void CloseSchedule();
    void ShowAbout();
    // 日付 and 検索 act in the four calendar views of an open schedule.
    bool InCalendarView() const;
    void JumpToDate();
    void FindFromDialog();
    // ｵﾌﾟｼｮﾝ: the options sheet; what it changed shows at once.
    void ShowOptions();
    View* CurrentView() const;
    bool Routed() const;
    // At the recorded place and size when they still fit a screen.
    void PlaceWindow();
    // The "＊" menu from the keyboard (F10, or Alt alone).
    void OpenCommandMenu();
    // Enables the commands that can act now, everywhere (full) or only
    // those that follow the selection; nothing while the bar is hidden.
    void RefreshCommandStates(bool full);
    // Tells the syncs of a change the window made to the schedule, told
    // apart from another program's by the reading it replaced.
    void NoticeOwnChange();

    Program& program_;
    ViewArea* viewArea_ = nullptr;
    QToolBar* commandBar_ = nullptr;
    QMenu* commandBarMenu_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* menuButton_ = nullptr;
    QTimer timer_;
    QFileSystemWatcher folderWatcher_;
    QSize lastSize_;
    std::optional<int> chosenZoom_;
    int logicalWidth_ = 0;
    int commandBarIconSize_ = 0;
    AlarmShell* alarms_ = nullptr;
    std::unique_ptr<WindowCommandBar> commandStates_;
    bool copyBufferSet_ = false;  // the clipboard held text when last seen
    int outsideChangeTicks_ = 0;
    // The schedule and its reading when last looked at.
    std::u16string seenSchedule_;
    std::uint64_t seenLayout_ = 0;
    std::unique_ptr<SyncShell> sync_;
    ExchangeCommands* exchange_ = nullptr;
    std::function<QPlainTextEdit*()> memoPad_;
    QRect windowedGeometry_;  // where the window was before full screen
    std::array<std::unique_ptr<View>, 6> views_;
    EntryScreen* entryScreen_ = nullptr;
    // An Esc went down in this window and has not come up yet.
    bool escapePressed_ = false;
    bool altAlone_ = false;  // Alt is down and no other key came since
};

}  // namespace dz
