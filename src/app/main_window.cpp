#include "app/main_window.h"

#include "app/command_ids.h"
#include "app/menu_layout.h"
#include "app/pictures.h"
#include "app/program.h"
#include "app/window_rect.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>

namespace dz {

namespace {

constexpr int kTimerPeriodMs = 100;
const QString kAppRunAtTime = QStringLiteral("AppRunAtTime");
const QString kUpdate = QStringLiteral("Update");

QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

MainWindow::MainWindow(Program& program) : program_(program)
{
    setWindowTitle(QStringLiteral("Pelrin++"));
    setWindowIcon(ProgramIcon());
    setContextMenuPolicy(Qt::PreventContextMenu);

    auto* viewArea = new QWidget(this);
    viewArea->setObjectName(QStringLiteral("viewArea"));
    viewArea->setAutoFillBackground(true);
    viewArea->setPalette(QPalette(Qt::white));
    setCentralWidget(viewArea);

    CreateMenuBar();
    AddAccelerators();
    AddTrayIcon();
    resize(kClientWidth, kClientHeight);

    connect(&timer_, &QTimer::timeout, this, &MainWindow::OnTimer);
    timer_.start(kTimerPeriodMs);
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateMenuBar()
{
    commandBar_ = new QToolBar(this);
    commandBar_->setObjectName(QStringLiteral("commandBar"));
    commandBar_->setMovable(false);
    commandBar_->setFloatable(false);
    commandBar_->setIconSize(QSize(16, 16));
    // The device's bar holds the menu button and nine buttons in 240
    // pixels; the desktop style's roomier buttons would push some of them
    // into an overflow menu.
    commandBar_->setStyleSheet(QStringLiteral(
        "QToolBar { spacing: 0px; padding: 0px; border: none; }"
        "QToolBar::separator { width: 5px; }"
        "QToolButton { padding: 1px; margin: 0px; border: none; }"
        "QToolButton:hover { background: palette(midlight); }"
        "QToolButton:pressed, QToolButton:checked { background: palette(mid); }"));
    addToolBar(Qt::TopToolBarArea, commandBar_);

    commandBarMenu_ = new QMenu(this);
    for (const SubMenu& sub : CommandBarSubMenus()) {
        QMenu* menu = commandBarMenu_->addMenu(ToQString(sub.title));
        for (const MenuEntry& entry : sub.entries) {
            if (entry.command == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(ToQString(entry.text));
            action->setData(entry.command);
            action->setEnabled(!entry.grayed);
            connect(action, &QAction::triggered, this,
                    [this, id = entry.command] { OnCommand(id); });
        }
    }
    commandBarMenu_->addSeparator();
    const MenuEntry exitEntry = CommandBarExitEntry();
    QAction* exitAction = commandBarMenu_->addAction(ToQString(exitEntry.text));
    exitAction->setData(exitEntry.command);
    connect(exitAction, &QAction::triggered, this,
            [this, id = exitEntry.command] { OnCommand(id); });

    auto* menuButton = new QToolButton(commandBar_);
    menuButton->setObjectName(QStringLiteral("menuButton"));
    menuButton->setText(ToQString(CommandBarMenuTitle()));
    menuButton->setMenu(commandBarMenu_);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    commandBar_->addWidget(menuButton);

    const std::vector<QPixmap> images = ToolbarImages();
    for (const ToolbarSlot& slot : ToolbarLayout()) {
        if (slot.command == 0) {
            commandBar_->addSeparator();
            continue;
        }
        const QIcon icon = slot.image < static_cast<int>(images.size())
                               ? QIcon(images[static_cast<std::size_t>(slot.image)])
                               : QIcon();
        QAction* button = commandBar_->addAction(icon, QString());
        button->setToolTip(ToQString(slot.tooltip));
        button->setData(slot.command);
        connect(button, &QAction::triggered, this, [this, id = slot.command] { OnCommand(id); });
    }
}

void MainWindow::AddAccelerators()
{
    for (const Accelerator& accelerator : AcceleratorTable()) {
        auto* shortcut =
            new QShortcut(QKeySequence(QString::fromLatin1(accelerator.keys.data(),
                                                           static_cast<qsizetype>(
                                                               accelerator.keys.size()))),
                          this);
        connect(shortcut, &QShortcut::activated, this,
                [this, id = accelerator.command] { OnCommand(id); });
    }
}

void MainWindow::AddTrayIcon()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    trayIcon_ = new QSystemTrayIcon(ProgramIcon(), this);
    trayIcon_->setToolTip(QStringLiteral("Pelrin Duzarodivaz"));
    connect(trayIcon_, &QSystemTrayIcon::activated, this, &MainWindow::OnTrayActivated);
    trayIcon_->show();
}

int MainWindow::CommandBarHeight() const
{
    return commandBar_ && commandBar_->isVisible() ? commandBar_->height() : 0;
}

void MainWindow::OnCommand(int id)
{
    emit commandDispatched(id);
    switch (id) {
    case cmd::Exit: close(); break;
    default: break;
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
    // Queued, as the original posted these: the caller finishes first.
    if (commandLine == kAppRunAtTime)
        QMetaObject::invokeMethod(this, &MainWindow::OnAlarmDue, Qt::QueuedConnection);
    else if (commandLine == kUpdate)
        QMetaObject::invokeMethod(this, [this] { OnCommand(cmd::Undo); }, Qt::QueuedConnection);
}

void MainWindow::OnTimer()
{
    if (!program_.commandLine.empty()) {
        const QString commandLine = QString::fromStdU16String(program_.commandLine);
        program_.commandLine.clear();
        ActOnCommandLine(commandLine);
    }
}

void MainWindow::OnAlarmDue() { emit alarmDue(); }

void MainWindow::OnTrayActivated()
{
    if (isVisible() && isActiveWindow()) {
        hide();
        return;
    }
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    timer_.stop();
    const QRect frame = frameGeometry();
    SaveWindowRect(program_.settings, {frame.left(), frame.top(), frame.width(), frame.height()});
    if (trayIcon_) trayIcon_->hide();
    event->accept();
    QApplication::quit();
}

}  // namespace dz
