/*
 * Implements the main window that hosts the calendar views. It builds the command bar, its menu,
 * the accelerators and the tray icon, and it routes taps, wheel turns, keys and characters to the
 * view that the shell's view mode selects. A resize rebuilds the shared back buffer and fonts at
 * the screen's device pixels, then resizes and redraws every view. A 100 ms timer takes pending
 * command lines, notices a new day and finishes background saves. Every fifth tick it also looks
 * for another program's replacement of the schedule, alongside a folder watcher. Closing either
 * hides the window to keep alarms running, or waits for a running save and records the window's
 * place.
 */
#include "app/main_window.h"

#include "alarm/own_value.h"
#include "app/alarm_shell.h"

#include "app/command_context.h"
#include "app/empty_view_hint.h"
#include "app/menu_layout.h"
#include "app/starting_schedule.h"
#include "app/sync_shell.h"
#include "app/view_area.h"
#include "app/window_command_bar.h"
#include "app/window_rect.h"
#include "calendar/packed_date.h"
#include "platform/qt/qt_text.h"
#include "program/command_ids.h"
#include "program/key_translation.h"
#include "program/pictures.h"
#include "program/program.h"
#include "program/view_modes.h"
#include "store/store_paths.h"
#include "views/zoom.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace dz {

namespace {

// A menu line with its accelerator beside it, as desktop menus show them.
// Shown only: the accelerators themselves are the window's shortcuts.
QString MenuText(const MenuEntry& entry)
{
    // Commands without a shortcut show only their text. Otherwise the portable key string follows
    // a tab in the platform's native form, and menus align it as a column.
    const std::string_view keys = ShortcutOf(entry.command);
    if (keys.empty()) return ToQString(entry.text);
    const QKeySequence sequence(QString::fromLatin1(keys.data(), static_cast<qsizetype>(keys.size())));
    return ToQString(entry.text) + QLatin1Char('\t') + sequence.toString(QKeySequence::NativeText);
}

constexpr int kTimerPeriodMs = 100;
// How many ticks pass between two looks at whether another program has
// replaced the schedule: well within a second.
constexpr int kOutsideChangeTicks = 5;
// The only two command lines ActOnCommandLine acts on; any other text is dropped.
const QString kAppRunAtTime = QStringLiteral("AppRunAtTime");
const QString kUpdate = QStringLiteral("Update");
// Where the user's zoom is kept, beside the device's settings.
constexpr std::string_view kZoomValueName = "Zoom";
// The pocket screen's toolbar images stand beside its 13-pixel mid font.
constexpr int kPocketToolbarImageSize = 16;
// Toolbar images grow as the mid font's height exceeds this, never below the pocket size; see
// ScaleCommandBar.
constexpr int kPocketMidHeight = 13;

}  // namespace

// The order matters. CreateMenuBar sets the bar height before any tap can use it, and create()
// must run before windowHandle() is non-null for the screenChanged connection.
MainWindow::MainWindow(Program& program) : program_(program)
{
    setWindowTitle(QStringLiteral("Pelrin++"));
    setWindowIcon(ProgramIcon());
    setContextMenuPolicy(Qt::PreventContextMenu);

    viewArea_ = new ViewArea(program_, this);
    viewArea_->setObjectName(QStringLiteral("viewArea"));
    viewArea_->OnTap([this](int x, int y, bool doubleTap) {
        // The view area reports positions relative to itself; adding the bar's height gives the
        // client coordinates the view handlers receive.
        const int clientY = y + program_.screen.CommandBarHeight;
        doubleTap ? OnDoubleTap(x, clientY) : OnTap(x, clientY);
    });
    // The wheel turns pages as Page Up and Page Down do.
    viewArea_->OnWheel([this](int notches) {
        // Each notch is one page: +3 sends Page Up three times, and -2 sends Page Down twice.
        for (int i = 0; i < std::abs(notches); ++i) OnKeyDown(notches > 0 ? vk::PageUp : vk::PageDown, {});
    });
    setCentralWidget(viewArea_);

    // A stored zoom overrides the desktop-derived one. Without it chosenZoom_ stays empty and
    // ZoomPercent follows the desktop font.
    if (const std::optional<std::u16string> stored = ReadOwnValue(program_.seams.settingsBackend, kZoomValueName))
        chosenZoom_ = ParseZoom(*stored);
    CreateMenuBar();
    AddAccelerators();
    AddTrayIcon();

    OpenStartingSchedule(program_);
    sync_ = std::make_unique<SyncShell>(program_, [this] { ShowOutsideChange(); });
    program_.grid.GoToToday(program_.seams.clock, ShownRows::Five);
    // Today's day is remembered so that the timer can tell when the date moves on.
    program_.shell.RememberedDay = ReadToday(program_.seams.clock).day;
    connect(&timer_, &QTimer::timeout, this, &MainWindow::OnTimerTick);
    timer_.start(kTimerPeriodMs);
    connect(&folderWatcher_, &QFileSystemWatcher::directoryChanged, this, &MainWindow::ShowOutsideChange);
    program_.kit.CreateSystemFont();
    program_.kit.LoadIconBitmaps();

    // The copy state is cached here so that partial refreshes need not read the clipboard.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        copyBufferSet_ = ClipboardHoldsText(program_);
        RefreshCommandStates(false);
    });
    PlaceWindow();
    // Moved to a screen of another pixel density, the view is drawn afresh
    // at the new screen's physical pixels.
    create();
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { OnSize(width(), height()); });
    viewArea_->setFocus();
    // Filtering every event of the application lets eventFilter see key presses that go to other
    // widgets.
    QApplication::instance()->installEventFilter(this);
    RefreshCommandStates(true);
}

MainWindow::~MainWindow() = default;

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A bare Alt press sets altAlone_. Any other key pressed or checked as a shortcut meanwhile,
    // anywhere in the application, clears it, so Alt used as a modifier does not open the command
    // menu on release. The event always goes on.
    if (altAlone_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt)
        altAlone_ = false;
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::OpenCommandMenu()
{
    // Below the "＊" button, or at the view's corner while the bar is hidden.
    const auto* button = commandBar_->findChild<QToolButton*>(QStringLiteral("menuButton"));
    commandBarMenu_->popup(button != nullptr && button->isVisible() ? button->mapToGlobal(button->rect().bottomLeft())
                                                                    : viewArea_->mapToGlobal(QPoint(0, 0)));
}

void MainWindow::PlaceWindow()
{
    std::vector<WindowRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        screens.push_back({area.left(), area.top(), area.width(), area.height()});
    }
    // When no recorded rectangle fits the given screen areas, the window only takes the pocket
    // size and keeps its default place.
    const std::optional<WindowRect> recorded = RecordedWindowRect(program_.settings, screens);
    if (!recorded) {
        resize(kPocketWidth, kPocketHeight);
        return;
    }
    move(recorded->left, recorded->top);
    resize(recorded->width, recorded->height);
}

void MainWindow::SetView(int viewMode, std::unique_ptr<View> view)
{
    // at() throws std::out_of_range for a mode outside views_ instead of writing past it.
    views_.at(static_cast<std::size_t>(viewMode)) = std::move(view);
}

void MainWindow::CreateMenuBar()
{
    commandBar_ = new QToolBar(this);
    commandBar_->setObjectName(QStringLiteral("commandBar"));
    commandBar_->setMovable(false);
    commandBar_->setFloatable(false);
    commandBar_->setIconSize(QSize(kPocketToolbarImageSize, kPocketToolbarImageSize));
    // The device's bar holds the menu button and nine buttons in 240
    // pixels; the desktop style's roomier buttons would push some of them
    // into an overflow menu.
    commandBar_->setStyleSheet(
        QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: none; }"
                       "QToolBar::separator { width: 5px; }"
                       "QToolButton { padding: 1px; margin: 0px; border: none; }"
                       "QToolButton:hover { background: palette(midlight); }"
                       "QToolButton:pressed, QToolButton:checked { background: palette(mid); }"));
    addToolBar(Qt::TopToolBarArea, commandBar_);

    commandBarMenu_ = new QMenu(this);
    for (const SubMenu& sub : CommandBarSubMenus()) {
        QMenu* menu = commandBarMenu_->addMenu(ToQString(sub.title));
        for (const MenuEntry& entry : sub.entries) {
            // A command id of 0 marks a separator in the menu table.
            if (entry.command == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(MenuText(entry));
            action->setData(entry.command);
            action->setEnabled(!entry.grayed);
            connect(action, &QAction::triggered, this, [this, id = entry.command] { OnCommand(id); });
        }
    }
    commandBarMenu_->addSeparator();
    // Exit sits alone at the bottom, below a separator.
    const MenuEntry exitEntry = CommandBarExitEntry();
    QAction* exitAction = commandBarMenu_->addAction(MenuText(exitEntry));
    exitAction->setData(exitEntry.command);
    connect(exitAction, &QAction::triggered, this, [this, id = exitEntry.command] { OnCommand(id); });

    auto* menuButton = new QToolButton(commandBar_);
    menuButton->setObjectName(QStringLiteral("menuButton"));
    menuButton->setText(ToQString(CommandBarMenuTitle()));
    menuButton->setMenu(commandBarMenu_);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    // Hides the drop-down arrow so the button shows only its title.
    menuButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    commandBar_->addWidget(menuButton);

    const std::vector<QPixmap> images = ToolbarImages();
    for (const ToolbarSlot& slot : ToolbarLayout()) {
        if (slot.command == 0) {
            commandBar_->addSeparator();
            continue;
        }
        // A slot whose image index lies past the loaded images gets an empty icon instead of
        // reading out of range.
        const QIcon icon = slot.image < static_cast<int>(images.size())
                               ? QIcon(images[static_cast<std::size_t>(slot.image)])
                               : QIcon();
        QAction* button = commandBar_->addAction(icon, QString());
        button->setToolTip(ToQString(slot.tooltip));
        // The command id in the action's data is how ScaleCommandBar later matches buttons to
        // their slots.
        button->setData(slot.command);
        connect(button, &QAction::triggered, this, [this, id = slot.command] { OnCommand(id); });
    }
    // Stored in device pixels, like the client width and view height set in OnSize.
    program_.screen.CommandBarHeight = Physical(commandBar_->sizeHint().height());
    // Made only after the bar and menu are filled; until then RefreshCommandStates does nothing.
    commandStates_ = std::make_unique<WindowCommandBar>(*commandBar_, *commandBarMenu_);
}

void MainWindow::AddAccelerators()
{
    for (const Accelerator& accelerator : AcceleratorTable()) {
        // Each accelerator becomes a window-wide shortcut that sends its command through
        // OnCommand, the same path as menus and buttons.
        auto* shortcut = new QShortcut(
            QKeySequence(QString::fromLatin1(accelerator.keys.data(), static_cast<qsizetype>(accelerator.keys.size()))),
            this);
        connect(shortcut, &QShortcut::activated, this, [this, id = accelerator.command] { OnCommand(id); });
    }
}

void MainWindow::AddTrayIcon()
{
    // Without a tray trayIcon_ stays null, and closeEvent then passes false to KeepRunningOnClose.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    trayIcon_ = new QSystemTrayIcon(ProgramIcon(), this);
    trayIcon_->setToolTip(QStringLiteral("Pelrin Duzarodivaz"));
    connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Single and double clicks both toggle the window; context and middle clicks do nothing.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) OnTrayNotify();
    });
    trayIcon_->show();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    OnSize(width(), height());
}

// On a screen with more than one device pixel per logical pixel the views
// draw at the device's pixels, so that text stays sharp: the layout sees the
// larger client area, and the view area shows the buffer pixel for pixel.
int MainWindow::Physical(int logical) const { return qRound(logical * devicePixelRatioF()); }

// Sizes arrive in logical pixels and go through Physical: at ratio 1.5, an 800 by 600 window gives
// a 1200 by 900 buffer. The buffer is rebuilt only when that size changes or none exists. Fonts,
// the bar and the menu mode are redone on every call, since a zoom or screen change alters them at
// the same size.
void MainWindow::OnSize(int logicalWidth, int logicalHeight)
{
    // Zero or negative sizes leave every earlier setting as it was.
    if (logicalWidth <= 0 || logicalHeight <= 0) return;
    logicalWidth_ = logicalWidth;
    const int width = Physical(logicalWidth);
    const int height = Physical(logicalHeight);
    ScreenMetrics& screen = program_.screen;
    screen.ClientWidth = width;
    if (QSize(width, height) != lastSize_ || !program_.backBuffer) {
        lastSize_ = QSize(width, height);
        program_.backBuffer.emplace(width, height);
    }
    program_.kit.SetFontScale(Scale());
    program_.kit.CreateFonts(*program_.backBuffer, width);
    ZoomWidgetFonts();
    // ScaleCommandBar may change the bar height, so the view height is worked out after it.
    ScaleCommandBar();
    screen.ViewHeight = height - screen.CommandBarHeight;
    program_.kit.PrepareDrawKit(*program_.backBuffer);
    // MenuMode 1 swaps the bar for the small X and M buttons; any other value shows the bar.
    if (program_.settings.MenuMode == 1)
        MinimizeMenu();
    else
        RestoreMenu();
    PlaceCloseButton();
    ResizeViews();
    RedrawView();
    RefreshCommandStates(true);
}

int MainWindow::ZoomPercent() const
{
    // Without a chosen zoom, the desktop font's line height picks the zoom.
    return chosenZoom_.value_or(DesktopZoom(QFontMetrics(QApplication::font()).height()));
}

FontScale MainWindow::Scale() const { return FontScale{devicePixelRatioF(), ZoomPercent()}; }

void MainWindow::SetZoom(int percent)
{
    // Out-of-range requests are clamped before being stored; OnSize then redraws at the new zoom.
    chosenZoom_ = std::clamp(percent, kMinZoomPercent, kMaxZoomPercent);
    WriteOwnValue(program_.seams.settingsBackend, kZoomValueName, ZoomText(*chosenZoom_));
    OnSize(width(), height());
}

void MainWindow::ZoomWidgetFonts()
{
    const QFont desktop = QApplication::font();
    const int desktopZoom = DesktopZoom(QFontMetrics(desktop).height());
    const bool pocket = logicalWidth_ <= kPocketWidth;
    if (pocket || ZoomPercent() == desktopZoom) {
        setFont(QFont());
        return;
    }
    QFont zoomed = desktop;
    // The desktop font is scaled by chosen over desktop zoom, never below 1 pixel. For example, 12
    // pixels at 150 against 100 becomes 18.
    zoomed.setPixelSize(std::max(1, qRound(QFontInfo(desktop).pixelSize() * ZoomPercent() / double(desktopZoom))));
    setFont(zoomed);
}

void MainWindow::ScaleCommandBar()
{
    const double ratio = devicePixelRatioF();
    // The size follows the mid font in logical pixels. A mid height of 26 device pixels at ratio 1
    // gives 16*26/13 = 32, while at ratio 2 the same 26 give 16, the minimum.
    const int size = std::max(kPocketToolbarImageSize,
                              qRound(kPocketToolbarImageSize * program_.kit.MidHeight() / (kPocketMidHeight * ratio)));
    // Icons are rebuilt only when the size changes; the bar height below is refreshed on every
    // call.
    if (size != commandBarIconSize_) {
        commandBarIconSize_ = size;
        // The pixel art is enlarged pixel by pixel, at the screen's pixels.
        const std::vector<QPixmap> images = ToolbarImages();
        const int pixels = qRound(size * ratio);
        // The menu button and separators carry no command id, so they match no slot and keep their
        // icons.
        for (QAction* action : commandBar_->actions()) {
            for (const ToolbarSlot& slot : ToolbarLayout()) {
                if (slot.command == 0 || action->data().toInt() != slot.command ||
                    slot.image >= static_cast<int>(images.size()))
                    continue;
                QPixmap image = images[static_cast<std::size_t>(slot.image)].scaled(
                    pixels, pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                // With the ratio set on the image, it is drawn at `size` logical pixels, one image
                // pixel per screen pixel.
                image.setDevicePixelRatio(ratio);
                action->setIcon(QIcon(image));
            }
        }
        commandBar_->setIconSize(QSize(size, size));
    }
    // While minimized, the bar is hidden and the height stays 0.
    if (!MenuMinimized()) program_.screen.CommandBarHeight = Physical(commandBar_->sizeHint().height());
}

// The "X" button keeps to the view's top-right corner whatever its width.
void MainWindow::PlaceCloseButton()
{
    // The 14-pixel-wide button at width minus 17 ends 3 pixels short of the edge: at width 240 it
    // covers 223 to 236.
    if (closeButton_) closeButton_->setGeometry(width() - 17, 0, 14, 13);
}

void MainWindow::ResizeViews()
{
    for (const std::unique_ptr<View>& view : views_)
        if (view) view->OnResize();
}

View* MainWindow::CurrentView() const
{
    const int mode = program_.shell.ViewMode;
    // A mode without a slot gives null, which Routed treats as nothing to route to.
    if (mode < 0 || mode >= static_cast<int>(views_.size())) return nullptr;
    return views_[static_cast<std::size_t>(mode)].get();
}

// Input and painting reach a view only while a schedule is open and the mode has a view; otherwise
// the empty-view hint is drawn.
bool MainWindow::Routed() const { return program_.store.IsOpen() && CurrentView() != nullptr; }

void MainWindow::RefreshCommandStates(bool full)
{
    // Nothing is refreshed while the bar is hidden or not yet built. A full refresh reads the
    // clipboard afresh, while a partial one uses the cached state.
    if (MenuMinimized() || !commandStates_) return;
    if (full) copyBufferSet_ = ClipboardHoldsText(program_);
    RefreshCommands(full, CommandContextOf(program_, CurrentView(), copyBufferSet_, ShownMemoPad() != nullptr),
                    *commandStates_);
}

void MainWindow::RedrawView()
{
    if (!program_.backBuffer) return;
    if (Routed()) {
        CurrentView()->Paint();
    } else {
        DrawEmptyView(*program_.backBuffer, program_.kit, program_.screen.ClientWidth, program_.screen.ViewHeight);
    }
    // The repaint is requested for the empty view too, so the view area always shows what was just
    // drawn.
    Invalidate();
}

void MainWindow::Invalidate() { viewArea_->update(); }

void MainWindow::SendCommand(int id) { OnCommand(id); }

void MainWindow::CloseWindow() { close(); }

void MainWindow::TapTrayIcon() { OnTrayNotify(); }

void MainWindow::ScheduleNextAlarm()
{
    // Before an alarm shell is attached, scheduling is skipped.
    if (alarms_) alarms_->ScheduleNext();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc acts when it is let go after being pressed here: the press that
    // closes a dialog or a menu goes to them, and neither its release nor
    // a held key's repeats may then reach the view, which would close the
    // window as well.
    if (event->key() == Qt::Key_Escape) {
        if (!event->isAutoRepeat()) escapePressed_ = true;
        return;
    }
    // Only a non-repeating Alt press starts the lone-Alt state.
    if (event->key() == Qt::Key_Alt && !event->isAutoRepeat()) altAlone_ = true;
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        OpenCommandMenu();
        return;
    }
    // Keys that translate to nothing go to QMainWindow's default handling.
    if (!OnTranslatedKey(TranslateKey(*event))) QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    // std::exchange clears the flag, so only the release of a press seen here acts, and only once.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat() && std::exchange(escapePressed_, false)) {
        OnTranslatedKey(TranslateKey(*event));
        return;
    }
    // Releasing Alt with no other key between opens the command menu, as F10 does.
    if (event->key() == Qt::Key_Alt && !event->isAutoRepeat() && std::exchange(altAlone_, false)) {
        OpenCommandMenu();
        return;
    }
    QMainWindow::keyReleaseEvent(event);
}

bool MainWindow::OnTranslatedKey(const TranslatedKey& key)
{
    // A translation may carry a key, a character or both; both are delivered, key first.
    if (!key.key && !key.character) return false;
    if (key.key) OnKeyDown(*key.key, key.modifiers);
    if (key.character) OnCharacter(*key.character);
    return true;
}

void MainWindow::OnCharacter(char16_t character)
{
    if (!Routed()) return;
    CurrentView()->OnCharacter(character);
    RefreshCommandStates(false);
}

void MainWindow::OnTap(int x, int y)
{
    if (!Routed()) return;
    CurrentView()->OnTap(x, y);
    RefreshCommandStates(false);
}

void MainWindow::OnDoubleTap(int x, int y)
{
    if (!Routed()) return;
    CurrentView()->OnDoubleTap(x, y);
    RefreshCommandStates(false);
}

void MainWindow::OnKeyDown(int key, KeyModifiers modifiers)
{
    // ButtonA and ApplicationKey2 become Return and Escape characters and go no further, and
    // LeftWindows is swallowed. The keys that cycle views or toggle full screen still reach the
    // view afterwards.
    switch (key) {
    case vk::LeftWindows: return;
    case vk::ButtonA: OnCharacter(ch::Return); return;
    case vk::ApplicationKey2: OnCharacter(ch::Escape); return;
    case vk::ApplicationKey1: CycleViews(); break;
    case vk::ButtonB:
    case vk::ButtonC:
    case vk::ButtonStart:
    case vk::ApplicationKey3: ToggleTaskbar(); break;
    default: break;
    }
    if (!Routed()) return;
    CurrentView()->OnKeyDown(key, modifiers);
    RefreshCommandStates(false);
}

void MainWindow::CycleViews()
{
    const int next = NextCalendarView(program_.shell.ViewMode);
    SetViewMode(next);
    OnCommand(CommandOfCalendarView(next));
}

void MainWindow::ToggleTaskbar()
{
    ShellState& shell = program_.shell;
    // With TaskbarHidden at 1 the window goes full screen and the flag becomes 0; otherwise it
    // returns to normal and the flag becomes 1.
    if (shell.TaskbarHidden == 1) {
        // The tick count seeds a generator. One draw in sixteen sets JokeTitle and another title,
        // which the return to normal puts back.
        std::minstd_rand random(
            static_cast<std::minstd_rand::result_type>(program_.seams.clock.TickCount() % std::minstd_rand::modulus));
        if (random() % 16 == 0) {
            shell.JokeTitle = 1;
            setWindowTitle(QStringLiteral("呼んだかｺﾞﾙｧ(ﾟДﾟ)"));
        }
        // A window manager without full-screen support (twm, for one)
        // leaves the window as it was; it is made to fill its screen all the
        // same, and given its old place back afterwards.
        windowedGeometry_ = geometry();
        showFullScreen();
        if (QScreen* current = screen()) setGeometry(current->geometry());
        shell.TaskbarHidden = 0;
    } else {
        if (shell.JokeTitle == 1) {
            shell.JokeTitle = 0;
            setWindowTitle(QStringLiteral("Pelrin++"));
        }
        showNormal();
        // The saved geometry is valid only after a first full-screen switch; before that,
        // showNormal alone is used.
        if (windowedGeometry_.isValid()) setGeometry(windowedGeometry_);
        shell.TaskbarHidden = 1;
    }
}

void MainWindow::OnForwardedCommandLine(const QString& commandLine)
{
    showNormal();
    raise();
    activateWindow();
    ActOnCommandLine(commandLine);
}

void MainWindow::ActOnCommandLine(const QString& commandLine)
{
    // Queued, as the device posted these: the caller finishes first.
    if (commandLine == kAppRunAtTime)
        QMetaObject::invokeMethod(this, &MainWindow::OnAlarmDue, Qt::QueuedConnection);
    else if (commandLine == kUpdate)
        QMetaObject::invokeMethod(
            this, [this] { OnCommand(cmd::Undo); }, Qt::QueuedConnection);
}

void MainWindow::OnTimerTick()
{
    if (!program_.commandLine.empty()) {
        // Cleared before acting, so each pending command line is taken once.
        const QString commandLine = QString::fromStdU16String(program_.commandLine);
        program_.commandLine.clear();
        ActOnCommandLine(commandLine);
    }

    ShellState& shell = program_.shell;
    // About every ten seconds: a new day (midnight) redraws the view.
    if (shell.TimerTicks++ > 100) {
        shell.TimerTicks = 0;
        const int today = ReadToday(program_.seams.clock).day;
        if (today != shell.RememberedDay) {
            shell.RememberedDay = today;
            if (Routed()) CurrentView()->OnDayChanged();
        }
    }

    // A background save that Poll reports finished brings a redraw, the next alarm and a full
    // refresh.
    if (program_.settings.Background && program_.runner.SaveInProgress && program_.runner.Poll()) {
        RedrawView();
        ScheduleNextAlarm();
        RefreshCommandStates(true);
    }
    // Own changes are noticed on every tick; the folder watch and outside check run every fifth
    // tick, twice a second.
    NoticeOwnChange();
    if (++outsideChangeTicks_ >= kOutsideChangeTicks) {
        outsideChangeTicks_ = 0;
        WatchScheduleFolder();
        ShowOutsideChange();
    }
}

// The folder's notice shows another writer's change at once; the ticks above
// still look, for folders the desktop cannot watch (network and FUSE ones).
void MainWindow::WatchScheduleFolder()
{
    // With no open schedule the wanted folder is empty, and any watched folder is dropped.
    const std::u16string folder = program_.store.IsOpen() ? program_.store.Paths().folder : std::u16string();
    const QString wanted = folder.empty() ? QString() : QDir::cleanPath(QString::fromStdU16String(folder));
    const QStringList watched = folderWatcher_.directories();
    // Nothing changes while exactly the wanted folder is watched.
    if (watched.size() == 1 && watched.front() == wanted) return;
    if (!watched.isEmpty()) folderWatcher_.removePaths(watched);
    if (!wanted.isEmpty()) folderWatcher_.addPath(wanted);
}

// The tool, a sync or a restore may replace the schedule while the window
// shows it; what they wrote is shown as soon as it is seen. A change of the
// window's own reads the schedule afresh before it begins in any case.
void MainWindow::ShowOutsideChange()
{
    if (program_.runner.SaveInProgress) return;
    // A change of the window's own, not yet noticed, is no outside change.
    NoticeOwnChange();
    // When this returns false nothing is redrawn.
    if (!program_.store.ReopenIfReplaced()) return;
    // The reopened layout is taken as seen, so NoticeOwnChange does not count it as the window's
    // own change.
    seenLayout_ = program_.store.LayoutStamp();
    RedrawView();
    ScheduleNextAlarm();
    RefreshCommandStates(true);
}

void MainWindow::NoticeOwnChange()
{
    const ScheduleStore& store = program_.store;
    if (store.LayoutStamp() == seenLayout_) return;
    const std::u16string schedule = store.IsOpen() ? store.Paths().schedule : std::u16string();
    // An empty path never counts as the same schedule.
    const bool sameSchedule = !schedule.empty() && schedule == seenSchedule_;
    seenLayout_ = store.LayoutStamp();
    seenSchedule_ = schedule;
    // Another schedule opened or the schedule closed is no change of it.
    if (sameSchedule) sync_->OnScheduleChanged();
}

void MainWindow::OnAlarmDue()
{
    // The signal goes out even when no alarm shell is set.
    emit alarmDue();
    if (alarms_) alarms_->ShowAlarm(this);
}

void MainWindow::OnTrayNotify()
{
    const bool shown = isVisible() && !isMinimized();
    QWidget* front = QApplication::activeWindow();
    const bool ours = front != nullptr && front != this && isAncestorOf(front);
    // A visible window in front, itself or one of its dialogs, is hidden; otherwise it is shown,
    // raised and activated.
    if (shown && (front == this || ours)) {
        // One of our dialogs in front is cancelled first.
        if (ours) QMetaObject::invokeMethod(front, "reject", Qt::DirectConnection);
        hide();
        return;
    }
    showNormal();
    raise();
    activateWindow();
    if (program_.settings.ToDoPopup) OnCommand(cmd::ToDoView);
}

void MainWindow::MinimizeMenu()
{
    // menuButton_ marks the minimized state, so repeated calls do nothing.
    if (menuButton_) return;
    commandBar_->hide();
    closeButton_ = new QPushButton(QStringLiteral("X"), viewArea_);
    PlaceCloseButton();
    connect(closeButton_, &QPushButton::clicked, this, [this] { OnCommand(cmd::Exit); });
    menuButton_ = new QPushButton(QStringLiteral("M"), viewArea_);
    menuButton_->setGeometry(0, 0, 14, 13);
    connect(menuButton_, &QPushButton::clicked, this, [this] { OnCommand(cmd::FullScreen); });
    for (QPushButton* button : {closeButton_, menuButton_}) {
        // Clicking them does not take keyboard focus from the view area.
        button->setFocusPolicy(Qt::NoFocus);
        button->show();
    }
    // With the bar gone the view takes the whole client height.
    program_.screen.CommandBarHeight = 0;
    program_.screen.ViewHeight = Physical(height());
    ResizeViews();
    RedrawView();
}

void MainWindow::RestoreMenu()
{
    if (!menuButton_) return;
    delete closeButton_;
    delete menuButton_;
    // Nulled so that PlaceCloseButton skips and MinimizeMenu can build the buttons again.
    closeButton_ = nullptr;
    menuButton_ = nullptr;
    commandBar_->show();
    program_.screen.CommandBarHeight = Physical(commandBar_->sizeHint().height());
    program_.screen.ViewHeight = Physical(height()) - program_.screen.CommandBarHeight;
    ResizeViews();
    RedrawView();
    RefreshCommandStates(true);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close box, where the alarms would stop with the program, may only
    // hide the window; 終了 and the end of the session always end it.
    if (event->spontaneous() && alarms_ && alarms_->KeepRunningOnClose(trayIcon_ != nullptr)) {
        hide();
        event->ignore();
        return;
    }
    ChangeRunner& runner = program_.runner;
    // While a save runs the user is asked yes or no; any answer but Yes keeps the window open.
    if (runner.SaveInProgress &&
        program_.seams.ui.MessageBox(u"既にファイルが存在します。\r\n上書きしますか？", u"ファイルの更新",
                                     MessageButtons::YesNo) != MessageAnswer::Yes) {
        event->ignore();
        return;
    }
    // The timer stops first so that no tick polls or redraws while the save is aborted and
    // awaited.
    timer_.stop();
    runner.AbortRequested = true;
    if (runner.SaveInProgress) runner.WaitForEnd();
    // The frame's top-left includes the decoration, while the size recorded is the client size.
    SaveWindowRect(program_.settings, {frameGeometry().left(), frameGeometry().top(), width(), height()});
    program_.seams.clipboard.Clear();
    if (trayIcon_) trayIcon_->hide();
    event->accept();
    // Ends the event loop even if other top-level windows remain.
    QApplication::quit();
}

}  // namespace dz
