/*
 * Drives the main window built on ShellFixture's fake-backed program. It checks the window's title
 * and size, the ＊ menu's tree of sub-menus, and the command-bar slots, and that menus, toolbar
 * buttons and keys all end in the commandDispatched signal. Other cases feed command lines through
 * the forwarded and own paths, record the window rect on exit and restore it on the next start,
 * and reach the menu from the keyboard. LinesOf flattens a sub-menu into MenuLine rows so that
 * whole menus compare against literal tables.
 */
#include "program/command_ids.h"
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace dz {
namespace {

using MainWindowTest = ShellFixture;

// One row of a flattened menu; separators carry empty text, command 0 and enabled true so that
// they match the literal tables.
struct MenuLine {
    QString text;
    int command;  // 0 for a separator
    bool enabled;
};

// Keeps each action's text up to its first tab, dropping the accelerator the menus append, so
// "戻す\tCtrl+Z" becomes "戻す"; the command id comes from the action's data.
std::vector<MenuLine> LinesOf(const QMenu* menu)
{
    std::vector<MenuLine> lines;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            lines.push_back({QString(), 0, true});
        else
            lines.push_back(
                {action->text().section(QLatin1Char('\t'), 0, 0), action->data().toInt(), action->isEnabled()});
    }
    return lines;
}

// With nothing recorded in settings the window takes the fixed pocket size of 240 by 294 and has
// an icon.
TEST_F(MainWindowTest, OpensAsPelrinWithThePocketClientArea)
{
    MainWindow window(program);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pelrin++"));
    EXPECT_EQ(window.size(), QSize(240, 294));
    EXPECT_FALSE(window.windowIcon().isNull());
}

// The ＊ menu holds seven entries: five sub-menus in the order of titles, a separator at index 5
// and the exit line at index 6, whose data is cmd::Exit.
TEST_F(MainWindowTest, StarMenuHoldsEverySubMenuAndExit)
{
    MainWindow window(program);
    const QMenu* star = window.CommandBarMenu();
    const QList<QAction*> top = star->actions();
    ASSERT_EQ(top.size(), 7);
    const QStringList titles{"ﾌｧｲﾙ", "編集", "閲覧", "移動", "ﾍﾙﾌﾟ"};
    for (int i = 0; i < titles.size(); ++i) {
        ASSERT_NE(top[i]->menu(), nullptr) << i;
        EXPECT_EQ(top[i]->text(), titles[i]);
    }
    EXPECT_TRUE(top[5]->isSeparator());
    EXPECT_EQ(top[6]->text(), QStringLiteral("終了"));
    EXPECT_EQ(top[6]->data().toInt(), cmd::Exit);

    // Without a schedule only 新規 and 開く of the commands that follow the
    // program's state are offered.
    // clang-format off
    const std::vector<std::vector<MenuLine>> expected = {
        {{"新規", 40001, true}, {"開く", 40002, true}, {"ｺﾋﾟｰ", 40003, false},
         {"閉じる", 40020, false}, {"", 0, true}, {"挿入", 40032, false}, {"保存", 40031, false},
         {"ｲﾝﾎﾟｰﾄ", 40004, false}, {"ｴｸｽﾎﾟｰﾄ", 40005, false}, {"OutLookへ出力", 40100, false},
         {"ｶﾚﾝﾀﾞｰ取込", 40101, false}, {"同期", 40105, false},
         {"削除", 40006, false}},
        {{"ToDo", 40029, false}, {"代替", 40030, false}, {"ﾒﾓ", 40028, false}, {"", 0, true},
         {"削除", 40018, false}, {"戻す", 40013, false}, {"", 0, true}, {"ｶｯﾄ", 40008, false},
         {"ｺﾋﾟｰ", 40009, false}, {"ﾍﾟｰｽﾄ", 40010, false}},
        {{"入力", 40021, false}, {"日程", 40017, false}, {"週間", 40016, false},
         {"月間", 40015, false}, {"三ヶ月", 40019, false}, {"ToDo", 40025, false}, {"", 0, true},
         {"拡大", 40102, true}, {"縮小", 40103, true}, {"標準の大きさ", 40104, true}, {"", 0, true},
         {"全画面", 40014, false}, {"", 0, true}, {"ひみつ", 40027, false}, {"", 0, true},
         {"ｵﾌﾟｼｮﾝ", 40022, true}},
        {{"日付", 40023, false}, {"", 0, true}, {"検索", 40024, false}},
        {{"索引", 40011, false}, {"", 0, true}, {"ﾊﾞｰｼﾞｮﾝ情報", 40012, true}},
    };
    // clang-format on
    for (std::size_t m = 0; m < expected.size(); ++m) {
        // Sub-menu m is the m-th top entry, so the rows of expected must follow the order of
        // titles.
        const std::vector<MenuLine> lines = LinesOf(top[static_cast<int>(m)]->menu());
        ASSERT_EQ(lines.size(), expected[m].size()) << "sub-menu " << m;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, expected[m][i].text) << m << "/" << i;
            EXPECT_EQ(lines[i].command, expected[m][i].command) << m << "/" << i;
            EXPECT_EQ(lines[i].enabled, expected[m][i].enabled) << m << "/" << i;
        }
    }
}

// Each menu line names its key, as desktop menus do.
TEST_F(MainWindowTest, MenuLinesShowTheirAccelerators)
{
    MainWindow window(program);
    const QList<QAction*> top = window.CommandBarMenu()->actions();
    // Each case gives a sub-menu index, a line index that counts separators, and the full action
    // text; the last case shows that a line without a key has no tab part.
    const struct {
        int menu;
        int line;
        QString text;
    } cases[] = {
        {1, 5, QString::fromUtf8("戻す\tCtrl+Z")}, {2, 0, QString::fromUtf8("入力\tCtrl+I")},
        {3, 2, QString::fromUtf8("検索\tCtrl+F")}, {1, 7, QString::fromUtf8("ｶｯﾄ\tCtrl+X")},
        {4, 0, QString::fromUtf8("索引")},
    };
    // Reads the raw text() rather than LinesOf, so the part after the tab is checked too.
    for (const auto& c : cases) EXPECT_EQ(top[c.menu]->menu()->actions()[c.line]->text(), c.text);
}

TEST_F(MainWindowTest, CommandBarIsOneRowOfMenuButtonAndNineImageButtons)
{
    MainWindow window(program);
    const QList<QAction*> actions = window.CommandBar()->actions();
    // The menu button, then the fourteen slots of the device's command bar.
    ASSERT_EQ(actions.size(), 15);
    // Action 0 is shown as a tool button whose menu is the same QMenu object that CommandBarMenu
    // returns.
    auto* menuButton = qobject_cast<QToolButton*>(window.CommandBar()->widgetForAction(actions[0]));
    ASSERT_NE(menuButton, nullptr);
    EXPECT_EQ(menuButton->text(), QStringLiteral("＊"));
    EXPECT_EQ(menuButton->menu(), window.CommandBarMenu());

    struct Slot {
        int command;
        const char* tooltip;
    };
    // Nine commands and five separators, with separators marked by command 0; slot i is actions[i
    // + 1] because actions[0] is the menu button.
    const Slot expected[] = {{0, ""},
                             {40019, "半年間表示"},
                             {40015, "月間表示"},
                             {40016, "週間表示"},
                             {40017, "日間表示"},
                             {40021, "入力画面"},
                             {0, ""},
                             {40025, "ToDo画面"},
                             {0, ""},
                             {40027, "ひみつﾓｰﾄﾞ"},
                             {0, ""},
                             {40018, "ｽｹｼﾞｭｰﾙの削除"},
                             {0, ""},
                             {40014, "ﾒﾆｭｰの最小化"}};
    for (int i = 0; i < 14; ++i) {
        const QAction* action = actions[i + 1];
        if (expected[i].command == 0) {
            EXPECT_TRUE(action->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(action->data().toInt(), expected[i].command) << i;
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(expected[i].tooltip)) << i;
        // Without a schedule only the menu toggle can act.
        EXPECT_EQ(action->isEnabled(), expected[i].command == cmd::FullScreen) << i;
        // Each command slot must carry an image.
        EXPECT_FALSE(action->icon().isNull()) << i;
    }
}

TEST_F(MainWindowTest, MenuToolbarAndAcceleratorsReachTheDispatcher)
{
    MainWindow window(program);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The queued path answers the file dialog that cmd::New opens, so a schedule exists and the
    // view commands are enabled before anything is triggered.
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window.OnCommand(cmd::New);
    // The spy is made after cmd::New, so New is not among the six commands counted below.
    QSignalSpy dispatched(&window, &MainWindow::commandDispatched);

    // Index 2 is slot 1 of the previous test's table, since index 0 is the menu button.
    window.CommandBar()->actions()[2]->trigger();                            // 半年間表示
    window.CommandBarMenu()->actions()[1]->menu()->actions()[5]->trigger();  // 戻す
    // The four keys go to the window itself and must map, in order, to the last four entries of
    // expected.
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_Return, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_Delete);

    const std::vector<int> expected{cmd::ThreeMonthView, cmd::Undo,      cmd::WeekView,
                                    cmd::ToDoView,       cmd::Alternate, cmd::DeleteItem};
    // The exact count shows that each trigger or key dispatched once and that the setup added no
    // command.
    ASSERT_EQ(dispatched.size(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(dispatched[static_cast<int>(i)][0].toInt(), expected[i]) << i;
}

TEST_F(MainWindowTest, ForwardedKeywordsRaiseAlarmOrTakeBackTheLastChange)
{
    // Only the exact keywords act: another letter case, a misspelling, an empty line or trailing
    // words give neither an alarm nor an undo.
    struct Case {
        const char* commandLine;
        int alarms;
        int undos;
    };
    // clang-format off
    const Case cases[] = {{"AppRunAtTime", 1, 0},
                          {"Update", 0, 1},
                          {"appruntime", 0, 0},
                          {"UPDATE", 0, 0},
                          {"", 0, 0},
                          {"AppRunAtTime extra", 0, 0}};
    // clang-format on
    for (const Case& c : cases) {
        // A fresh window per case keeps each spy's count to that case alone.
        MainWindow window(program);
        QSignalSpy alarms(&window, &MainWindow::alarmDue);
        QSignalSpy commands(&window, &MainWindow::commandDispatched);
        window.OnForwardedCommandLine(QString::fromUtf8(c.commandLine));
        // Forwarding any command line shows the window, whatever the keyword.
        EXPECT_TRUE(window.isVisible()) << c.commandLine;
        // The short wait lets a signal raised after the call returns reach the spies.
        QTest::qWait(20);
        EXPECT_EQ(alarms.size(), c.alarms) << c.commandLine;
        int undos = 0;
        // Only Undo is counted among dispatched commands, so any other dispatch leaves the count
        // unchanged.
        for (const QList<QVariant>& call : commands) undos += call[0].toInt() == cmd::Undo ? 1 : 0;
        EXPECT_EQ(undos, c.undos) << c.commandLine;
    }
}

TEST_F(MainWindowTest, OwnCommandLineIsActedOnAtTheFirstTimerTick)
{
    program.commandLine = u"AppRunAtTime";
    MainWindow window(program);
    QSignalSpy alarms(&window, &MainWindow::alarmDue);
    // Waits up to two seconds for the window's timer to act on program.commandLine.
    EXPECT_TRUE(alarms.wait(2000));
    // The command line is emptied once acted on; the further 300 ms wait checks that later ticks
    // raise no second alarm.
    EXPECT_TRUE(program.commandLine.empty());
    QTest::qWait(300);
    EXPECT_EQ(alarms.size(), 1);
}

TEST_F(MainWindowTest, ExitRecordsTheWindowRectAndCloses)
{
    MainWindow window(program);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.OnCommand(cmd::Exit);
    EXPECT_FALSE(window.isVisible());
    // The left edge is stored from frameGeometry, which includes the window frame, while width and
    // height come from the client area.
    EXPECT_EQ(program.settings.WinLeft, window.frameGeometry().left());
    EXPECT_EQ(program.settings.WinWidth, window.width());
    EXPECT_EQ(program.settings.WinHight, window.height());
}

// Every command can be reached from the keyboard, and Tab stays with the
// view rather than wandering into the command bar.
TEST_F(MainWindowTest, F10OrAltAloneOpensTheStarMenuAndTabStaysInTheView)
{
    MainWindow window(program);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The view holds focus once the window is active, and Tab must leave it there.
    QWidget* view = QApplication::focusWidget();
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view);

    // Two ways of opening the menu are tried in turn: a click of F10, and a press and release of
    // Alt with no other key between.
    for (const auto& press : std::vector<std::function<void()>>{[view] { QTest::keyClick(view, Qt::Key_F10); },
                                                                [view] {
                                                                    QTest::keyPress(view, Qt::Key_Alt, Qt::AltModifier);
                                                                    QTest::keyRelease(view, Qt::Key_Alt);
                                                                }}) {
        press();
        // The test polls for up to two seconds because the menu may show after the key event
        // returns; it is then closed and given a short wait before the next press.
        ASSERT_TRUE(QTest::qWaitFor([&window] { return window.CommandBarMenu()->isVisible(); }, 2000));
        window.CommandBarMenu()->close();
        QTest::qWait(50);
    }
    // Alt as the modifier of another key opens nothing.
    QTest::keyPress(view, Qt::Key_Alt, Qt::AltModifier);
    // Pressing X while Alt is held makes Alt a modifier, so releasing Alt must not open the menu.
    QTest::keyClick(view, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(view, Qt::Key_Alt);
    QTest::qWait(100);
    EXPECT_FALSE(window.CommandBarMenu()->isVisible());
}

// The next start opens where the last one ended; a size recorded for a
// screen that is gone (or never recorded) gives the pocket size.
TEST_F(MainWindowTest, OpensAtTheRecordedRectWhenItFitsAScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A 300 by 320 rect placed 10 pixels inside the primary screen's available area fits, so it is
    // used as recorded.
    program.settings.WinLeft = area.left() + 10;
    program.settings.WinTop = area.top() + 10;
    program.settings.WinWidth = 300;
    program.settings.WinHight = 320;
    {
        // The inner scope destroys the first window before the second one is built.
        MainWindow window(program);
        EXPECT_EQ(window.size(), QSize(300, 320));
    }
    // Moving only the left edge 5000 pixels past the screen leaves a rect that fits no screen, so
    // the window falls back to 240 by 294.
    program.settings.WinLeft = area.right() + 5000;
    MainWindow elsewhere(program);
    EXPECT_EQ(elsewhere.size(), QSize(240, 294));
}

}  // namespace
}  // namespace dz
