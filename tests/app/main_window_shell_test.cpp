/*
 * Tests MainWindow as the shell over the RecordingView screens of ShellFixture: opening and
 * closing schedules, and routing taps, keys, characters and commands to the current view. Further
 * tests cover view switching, hardware buttons, day changes seen by the timer, resizing,
 * full-screen mode with its small buttons, Esc and wheel handling, refusals while a save runs, the
 * close confirmation, clipboard cleanup, secret mode and the tray icon. Each test makes its own
 * window with MakeWindow. Most then create a schedule through the New command with a queued file
 * answer, because without an open store no input reaches the views.
 */
#include "program/command_ids.h"
#include "shell_fixture.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <filesystem>
#include <fstream>

namespace dz {
namespace {

using MainWindowShellTest = ShellFixture;

TEST_F(MainWindowShellTest, WithoutAScheduleNothingIsRoutedAndTheViewIsBlank)
{
    auto window = MakeWindow();
    window->show();
    ASSERT_FALSE(program.store.IsOpen());
    EXPECT_EQ(program.shell.ViewMode, kThreeMonthView);

    window->OnTap(100, 100);
    window->OnDoubleTap(100, 100);
    window->OnKeyDown(vk::Left, {});
    window->OnCharacter(u'a');
    window->RedrawView();
    for (const RecordingView::Log& log : logs) {
        EXPECT_EQ(log.paints, 0);
        EXPECT_TRUE(log.taps.empty() && log.doubleTaps.empty() && log.keys.empty() && log.characters.empty());
    }
    ASSERT_TRUE(program.backBuffer);
    // With no view drawing, the back buffer stays white (0xFFFFFF in RGB) at a point inside the
    // view area.
    EXPECT_EQ(program.backBuffer->PixelAt(120, 100), 0xFFFFFFu);
}

// A new user's first window says in one line where schedules are made and
// opened; once one is open, the view draws instead.
TEST_F(MainWindowShellTest, WithoutAScheduleTheViewSaysHowToMakeOrOpenOne)
{
    auto window = MakeWindow();
    ASSERT_TRUE(program.backBuffer);
    // The text log records every text drawn into the back buffer; the hint must be its only entry
    // and must lie inside the view area.
    program.backBuffer->KeepTextLog(true);
    window->RedrawView();
    const std::vector<DrawnText>& drawn = program.backBuffer->TextLog();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0].text.contains(QStringLiteral("＊ › ﾌｧｲﾙ › 新規 / 開く"))) << drawn[0].text.toStdString();
    EXPECT_TRUE(QRect(0, 0, program.screen.ClientWidth, program.screen.ViewHeight).contains(drawn[0].box));

    // The log is cleared first, so an empty log afterwards shows the hint is not drawn again once
    // a schedule is open.
    program.backBuffer->ClearTextLog();
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window->OnCommand(cmd::New);
    ASSERT_TRUE(program.store.IsOpen());
    EXPECT_TRUE(program.backBuffer->TextLog().empty());
}

TEST_F(MainWindowShellTest, NewScheduleOpensTheMonthViewAndRoutesToIt)
{
    auto window = MakeWindow();
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window->OnCommand(cmd::New);
    ASSERT_TRUE(program.store.IsOpen());
    EXPECT_EQ(program.shell.ViewMode, kMonthView);
    // Only the file name is kept in AppFileName; the folder is kept apart in AppFileDir, as the
    // Not Found text further down shows.
    EXPECT_EQ(program.settings.AppFileName, u"plan.adb");
    EXPECT_GT(logs[kMonthView].paints, 0);

    window->OnTap(10, 50);
    window->OnDoubleTap(11, 51);
    window->OnKeyDown(vk::Down, {});
    window->OnCharacter(u'x');
    const RecordingView::Log& month = logs[kMonthView];
    // Each input reaches the month view with its coordinates or code unchanged.
    EXPECT_EQ(month.taps, (std::vector<std::pair<int, int>>{{10, 50}}));
    EXPECT_EQ(month.doubleTaps, (std::vector<std::pair<int, int>>{{11, 51}}));
    EXPECT_EQ(month.keys, std::vector<int>{vk::Down});
    EXPECT_EQ(month.characters, std::vector<char16_t>{u'x'});
}

TEST_F(MainWindowShellTest, StartReopensTheLastScheduleOrForgetsIt)
{
    {
        auto first = MakeWindow();
        fileDialogs.answers.push_back(PathOf("plan.adb"));
        first->OnCommand(cmd::New);
    }
    // Closing the store and resetting the shell state leaves only the settings, from which the
    // next window reopens the remembered schedule.
    program.store.CloseStore();
    program.shell = ShellState{};
    auto reopened = MakeWindow();
    EXPECT_TRUE(program.store.IsOpen());
    EXPECT_EQ(program.shell.ViewMode, kMonthView);

    program.store.CloseStore();
    program.shell = ShellState{};
    // The remembered name points to a file that does not exist, so the window forgets it, stays on
    // the three-month view, and reports folder plus name with " Not Found".
    program.settings.AppFileName = u"gone.adb";
    auto missing = MakeWindow();
    EXPECT_FALSE(program.store.IsOpen());
    EXPECT_TRUE(program.settings.AppFileName.empty());
    EXPECT_EQ(program.shell.ViewMode, kThreeMonthView);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().text, program.settings.AppFileDir + u"gone.adb Not Found");
}

TEST_F(MainWindowShellTest, AScheduleFileOnTheCommandLineIsOpened)
{
    {
        auto maker = MakeWindow();
        fileDialogs.answers.push_back(PathOf("given.adb"));
        maker->OnCommand(cmd::New);
        maker->OnCommand(cmd::Close);
    }
    program.commandLine = PathOf("given.adb");
    auto window = MakeWindow();
    EXPECT_TRUE(program.store.IsOpen());
    EXPECT_EQ(program.settings.AppFileName, u"given.adb");
    // The command line is emptied once it has been used, and the schedule it names becomes the
    // remembered one.
    EXPECT_TRUE(program.commandLine.empty());
}

// A file named on the command line that does not open, damaged or missing,
// is reported and leaves the remembered schedule as it was.
TEST_F(MainWindowShellTest, AScheduleFileOnTheCommandLineThatDoesNotOpenKeepsTheRememberedOne)
{
    {
        auto maker = MakeWindow();
        fileDialogs.answers.push_back(PathOf("plan.adb"));
        maker->OnCommand(cmd::New);
    }
    {
        std::ofstream damaged(std::filesystem::path(PathOf("damaged.adb")), std::ios::binary);
        damaged << "not a schedule at all";
    }
    const std::u16string folder = program.settings.AppFileDir;
    // A damaged file and a missing one behave alike: the remembered plan.adb is reopened, its
    // folder and name are kept, one box names the failed path, and the command line is emptied.
    for (const std::string name : {"damaged.adb", "missing.adb"}) {
        program.store.CloseStore();
        program.shell = ShellState{};
        ui.boxes.clear();
        program.commandLine = PathOf(name);
        auto window = MakeWindow();
        EXPECT_TRUE(program.store.IsOpen()) << name;
        EXPECT_EQ(program.shell.ViewMode, kMonthView) << name;
        EXPECT_EQ(program.settings.AppFileDir, folder) << name;
        EXPECT_EQ(program.settings.AppFileName, u"plan.adb") << name;
        ASSERT_EQ(ui.boxes.size(), 1u) << name;
        EXPECT_TRUE(ui.boxes[0].text.starts_with(PathOf(name))) << name;
        EXPECT_TRUE(program.commandLine.empty()) << name;
    }
}

TEST_F(MainWindowShellTest, CloseForgetsTheScheduleAndGoesBackToTheThreeMonthView)
{
    auto window = MakeWindow();
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window->OnCommand(cmd::New);
    window->OnCommand(cmd::Close);
    EXPECT_FALSE(program.store.IsOpen());
    EXPECT_TRUE(program.settings.AppFileName.empty());
    EXPECT_EQ(program.shell.ViewMode, kThreeMonthView);
}

TEST_F(MainWindowShellTest, ApplicationKeyOneCyclesTheFourCalendarViews)
{
    auto window = MakeWindow();
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window->OnCommand(cmd::New);
    // Starting from the three-month view, four presses go month, week, schedule and back to
    // three-month, and each emits commandDispatched with that view's command.
    window->OnCommand(cmd::ThreeMonthView);
    QSignalSpy commands(window.get(), &MainWindow::commandDispatched);
    std::vector<int> modes;
    for (int press = 0; press < 4; ++press) {
        window->OnKeyDown(vk::ApplicationKey1, {});
        modes.push_back(program.shell.ViewMode);
    }
    EXPECT_EQ(modes, (std::vector<int>{kMonthView, kWeekView, kScheduleView, kThreeMonthView}));
    ASSERT_EQ(commands.size(), 4);
    EXPECT_EQ(commands[0][0].toInt(), cmd::MonthView);
    EXPECT_EQ(commands[3][0].toInt(), cmd::ThreeMonthView);
    // The key also reaches the view that is then current.
    EXPECT_EQ(logs[kThreeMonthView].keys, std::vector<int>{vk::ApplicationKey1});
}

TEST_F(MainWindowShellTest, HardwareButtonsBecomeCharactersOrToggleTheTaskbar)
{
    auto window = MakeWindow();
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window->OnCommand(cmd::New);
    // ButtonA arrives as Return, ApplicationKey2 as Escape, and LeftWindows as nothing; none of
    // them reaches the view as a key.
    window->OnKeyDown(vk::ButtonA, {});
    window->OnKeyDown(vk::ApplicationKey2, {});
    window->OnKeyDown(vk::LeftWindows, {});
    EXPECT_EQ(logs[kMonthView].characters, (std::vector<char16_t>{ch::Return, ch::Escape}));
    EXPECT_TRUE(logs[kMonthView].keys.empty());

    // Each of these four buttons toggles TaskbarHidden and is also passed to the view as a key,
    // giving 4 keys.
    for (int key : {vk::ButtonB, vk::ButtonC, vk::ButtonStart, vk::ApplicationKey3}) {
        const int before = program.shell.TaskbarHidden;
        window->OnKeyDown(key, {});
        EXPECT_EQ(program.shell.TaskbarHidden, 1 - before) << key;
    }
    EXPECT_EQ(logs[kMonthView].keys.size(), 4u);
}

TEST_F(MainWindowShellTest, TheJokeTitleComesAboutOnceInSixteenAndGoesAtTheNextToggle)
{
    auto window = MakeWindow();
    int jokes = 0;
    // Each step sets a tick value from 0 to 1599; at about one in sixteen that gives some 100
    // jokes, and the test accepts anything strictly between 50 and 150.
    for (std::uint64_t tick = 0; tick < 1600; ++tick) {
        clock.ticks = tick;
        window->OnKeyDown(vk::ButtonB, {});  // shows the taskbar
        if (program.shell.JokeTitle) {
            ++jokes;
            EXPECT_EQ(window->windowTitle(), QStringLiteral("呼んだかｺﾞﾙｧ(ﾟДﾟ)"));
        }
        window->OnKeyDown(vk::ButtonB, {});  // hides it again
        // Hiding the taskbar always brings back the normal title and clears JokeTitle.
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Pelrin++"));
        EXPECT_EQ(program.shell.JokeTitle, 0);
    }
    EXPECT_GT(jokes, 50);
    EXPECT_LT(jokes, 150);
}

TEST_F(MainWindowShellTest, ANewDayReachesTheCurrentScreenWithinAboutTenSeconds)
{
    auto window = MakeWindow();
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window->OnCommand(cmd::New);
    clock.now.day = 29;
    // After 102 ticks with the day moved to the 29th, the month view hears of one day change;
    // another 102 ticks on the same day add none.
    for (int tick = 0; tick < 102; ++tick) window->OnTimerTick();
    EXPECT_EQ(logs[kMonthView].dayChanges, 1);
    for (int tick = 0; tick < 102; ++tick) window->OnTimerTick();
    EXPECT_EQ(logs[kMonthView].dayChanges, 1);

    // The input screen decides for itself what a new day means to it; the
    // window draws nothing of its own accord.
    program.shell.ViewMode = kInputScreen;
    clock.now.day = 30;
    for (int tick = 0; tick < 102; ++tick) window->OnTimerTick();
    EXPECT_EQ(logs[kInputScreen].dayChanges, 1);
    EXPECT_EQ(logs[kInputScreen].paints, 0);
    EXPECT_EQ(logs[kMonthView].dayChanges, 1);
    // Even though the input screen draws nothing, RememberedDay follows the new day.
    EXPECT_EQ(program.shell.RememberedDay, 30);
}

TEST_F(MainWindowShellTest, ViewCommandsHideTheScreenThatLeavesAndShowTheOneThatComes)
{
    auto window = MakeWindow();
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window->OnCommand(cmd::New);
    // Choosing the week view twice shows it twice. Leaving for the to-do view hides it once, and
    // to-do remembers the week view as the one to return to.
    window->OnCommand(cmd::WeekView);
    window->OnCommand(cmd::WeekView);
    window->OnCommand(cmd::ToDoView);

    EXPECT_EQ(logs[kMonthView].hides, 1);
    EXPECT_EQ(logs[kWeekView].shows, 2);
    EXPECT_EQ(logs[kWeekView].hides, 1);
    EXPECT_EQ(logs[kToDoView].shows, 1);
    EXPECT_EQ(logs[kToDoView].hides, 0);
    EXPECT_EQ(program.shell.ToDoReturnView, kWeekView);
    EXPECT_EQ(program.shell.PreviousView, kWeekView);
}

TEST_F(MainWindowShellTest, EveryScreenHearsOfANewSize)
{
    auto window = MakeWindow();
    int before[6];
    // Six screens, modes 0 to 5; the resize and the full-screen switch each notify every one of
    // them, hence at least two more each.
    for (int mode = 0; mode < 6; ++mode) before[mode] = logs[mode].resizes;

    window->resize(300, 400);
    QApplication::processEvents();
    window->OnCommand(cmd::FullScreen);

    for (int mode = 0; mode < 6; ++mode) EXPECT_GE(logs[mode].resizes, before[mode] + 2) << mode;
}

TEST_F(MainWindowShellTest, TheCloseButtonKeepsToTheTopRightCornerWhenTheWindowIsResized)
{
    auto window = MakeWindow();
    window->OnCommand(cmd::FullScreen);
    QPushButton* close = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("X")) close = button;
    ASSERT_NE(close, nullptr);
    // The close button is 14 × 13 at x = width − 17 on the top edge; at the full-screen width of
    // 240 that is x = 223.
    EXPECT_EQ(close->geometry(), QRect(240 - 17, 0, 14, 13));

    for (const QSize size : {QSize(400, 300), QSize(640, 480), QSize(250, 294)}) {
        window->resize(size);
        QApplication::processEvents();
        ASSERT_EQ(window->width(), size.width());
        EXPECT_EQ(close->geometry(), QRect(size.width() - 17, 0, 14, 13)) << size.width();
    }
}

TEST_F(MainWindowShellTest, FullScreenCommandSwapsTheCommandBarForTwoSmallButtons)
{
    auto window = MakeWindow();
    window->show();
    const int barHeight = program.screen.CommandBarHeight;
    ASSERT_GT(barHeight, 0);

    // Full screen sets MenuMode to 1, hides the command bar and sets its height to 0, so the view
    // takes the whole window height.
    window->OnCommand(cmd::FullScreen);
    EXPECT_EQ(program.settings.MenuMode, 1);
    EXPECT_TRUE(window->MenuMinimized());
    EXPECT_FALSE(window->CommandBar()->isVisible());
    EXPECT_EQ(program.screen.CommandBarHeight, 0);
    EXPECT_EQ(program.screen.ViewHeight, window->height());
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QSignalSpy commands(window.get(), &MainWindow::commandDispatched);
    for (QPushButton* button : buttons) {
        EXPECT_EQ(button->size(), QSize(14, 13));
        // Clicking M dispatches FullScreen again, which restores the bar's height and removes both
        // small buttons.
        if (button->text() == QStringLiteral("M")) button->click();
    }
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][0].toInt(), cmd::FullScreen);
    EXPECT_EQ(program.settings.MenuMode, 0);
    EXPECT_FALSE(window->MenuMinimized());
    EXPECT_EQ(program.screen.CommandBarHeight, barHeight);
    EXPECT_TRUE(window->findChildren<QPushButton*>().isEmpty());
}

TEST_F(MainWindowShellTest, EditMenuCommandsReachTheViewAsCommands)
{
    auto window = MakeWindow();
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window->OnCommand(cmd::New);
    // Edit menu commands reach the view as ViewCommand values, never as characters.
    for (int id : {cmd::Undo, cmd::Cut, cmd::Copy, cmd::Paste, cmd::DeleteItem}) window->OnCommand(id);
    EXPECT_EQ(logs[kMonthView].commands,
              (std::vector<ViewCommand>{ViewCommand::Undo, ViewCommand::Cut, ViewCommand::Copy, ViewCommand::Paste,
                                        ViewCommand::Delete}));
    EXPECT_TRUE(logs[kMonthView].characters.empty());
}

// The Esc that closes a dialog or a menu goes to them on its way down; the
// window sees only its way up, or the repeats of a key held down, which must
// not reach the view (where Esc closes the window).
TEST_F(MainWindowShellTest, EscActsOnlyWhenPressedAndReleasedInTheWindow)
{
    auto window = MakeWindow();
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window->OnCommand(cmd::New);
    const std::vector<char16_t>& characters = logs[kMonthView].characters;
    const auto send = [&window](QEvent::Type type, bool autoRepeat) {
        // One Esc event of the given type; autoRepeat marks the repeats of a held key.
        QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), autoRepeat);
        QApplication::sendEvent(window.get(), &event);
    };

    send(QEvent::KeyRelease, false);  // the end of an Esc that closed a dialog
    send(QEvent::KeyPress, true);     // a held Esc repeating
    send(QEvent::KeyRelease, true);
    EXPECT_TRUE(characters.empty());

    send(QEvent::KeyPress, false);
    EXPECT_TRUE(characters.empty());
    // Only a release that follows a non-repeating press in the window delivers Esc, both as a
    // character and as a key.
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(characters, std::vector<char16_t>{ch::Escape});
    EXPECT_EQ(logs[kMonthView].keys, std::vector<int>{vk::Escape});
}

TEST_F(MainWindowShellTest, TheWheelTurnsPagesAsPageUpAndPageDown)
{
    auto window = MakeWindow();
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window->OnCommand(cmd::New);
    QWidget* area = window->findChild<QWidget*>(QStringLiteral("viewArea"));
    ASSERT_NE(area, nullptr);
    const auto turn = [area](int delta) {
        QWheelEvent event(QPointF(50, 50), area->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &event);
    };
    // One notch is 120 with positive as PageUp: 120 gives PageUp and −240 gives two PageDown. The
    // two 60s together make the last PageUp, so part notches are added up.
    turn(120);
    turn(-240);
    turn(60);  // half a notch: nothing yet
    EXPECT_EQ(logs[kMonthView].keys, (std::vector<int>{vk::PageUp, vk::PageDown, vk::PageDown}));
    turn(60);
    EXPECT_EQ(logs[kMonthView].keys, (std::vector<int>{vk::PageUp, vk::PageDown, vk::PageDown, vk::PageUp}));
}

TEST_F(MainWindowShellTest, StoreChangingCommandsOnlyBeepWhileASaveRuns)
{
    auto window = MakeWindow();
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window->OnCommand(cmd::New);
    // An answer is queued so that New or Open would have a file to take if they were not refused.
    fileDialogs.answers.push_back(PathOf("other.adb"));
    program.runner.SaveInProgress = true;
    // The save waiting to be committed belongs to the open schedule, which
    // must stay open under its name until then.
    for (int id :
         {cmd::Import, cmd::Export, cmd::DeleteRange, cmd::Input, cmd::DeleteItem, cmd::New, cmd::Open, cmd::Close})
        window->OnCommand(id);
    // All eight commands give the refusal beep, and the schedule stays open under its own name.
    EXPECT_EQ(ui.beeps, std::vector<BeepKind>(8, BeepKind::Refusal));
    EXPECT_TRUE(program.store.IsOpen());
    EXPECT_EQ(program.settings.AppFileName, u"plan.adb");
    program.runner.SaveInProgress = false;
}

TEST_F(MainWindowShellTest, ClosingDuringASaveAsksFirst)
{
    auto window = MakeWindow();
    window->show();
    program.runner.SaveInProgress = true;
    // Answering No refuses the close without asking the save to abort; after Yes the close goes
    // ahead and AbortRequested is set.
    ui.Script({MessageAnswer::No});
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"既にファイルが存在します。\r\n上書きしますか？");
    EXPECT_EQ(ui.boxes[0].caption, u"ファイルの更新");
    EXPECT_EQ(ui.boxes[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(program.runner.AbortRequested);

    ui.Script({MessageAnswer::Yes});
    program.runner.SaveInProgress = false;
    program.runner.SaveInProgress = true;
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(program.runner.AbortRequested);
}

TEST_F(MainWindowShellTest, ClosingEmptiesTheClipboardOfWhatTheProgramPutThere)
{
    {
        auto window = MakeWindow();
        window->show();
        // Text the program itself put on the clipboard is removed on Exit, but text placed there
        // directly, as by another program, is left alone.
        clipboard.SetText(u"表題:x");
        window->OnCommand(cmd::Exit);
        EXPECT_FALSE(clipboard.text.has_value());
    }
    auto window = MakeWindow();
    window->show();
    clipboard.text = u"another program's";
    window->OnCommand(cmd::Exit);
    EXPECT_EQ(clipboard.text, u"another program's");
}

TEST_F(MainWindowShellTest, SecretCommandTogglesSecretModeAndRedraws)
{
    auto window = MakeWindow();
    fileDialogs.answers.push_back(PathOf("plan.adb"));
    window->OnCommand(cmd::New);
    const int paints = logs[kMonthView].paints;
    window->OnCommand(cmd::Secret);
    EXPECT_EQ(program.shell.SecretMode, 1);
    window->OnCommand(cmd::Secret);
    EXPECT_EQ(program.shell.SecretMode, 0);
    // Each toggle redraws the month view, so two toggles add exactly two paints.
    EXPECT_EQ(logs[kMonthView].paints, paints + 2);
}

TEST_F(MainWindowShellTest, TrayTapHidesAShownWindowAndShowsAHiddenOne)
{
    auto window = MakeWindow();
    window->show();
    window->activateWindow();
    // Waiting for activation makes sure the window is shown and active before the first tray tap,
    // which hides it; the second tap shows it again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->OnTrayNotify();
    EXPECT_FALSE(window->isVisible());
    window->OnTrayNotify();
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace dz
