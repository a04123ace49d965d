// The command dispatcher of the main window: every menu item, toolbar
// button, accelerator and self-sent command by its id.
#include "app/main_window.h"
#include "app/view_area.h"
#include "program/command_ids.h"
#include "program/program.h"

#include <QApplication>

namespace dz {

void MainWindow::OnCommand(int id)
{
    emit commandDispatched(id);
    switch (id) {
    case cmd::New:
    case cmd::Open:
    case cmd::CopyFile: FileCommand(id); break;
    case cmd::Import:
    case cmd::Export:
    case cmd::DeleteRange: RefuseWhileBusy(); break;
    case cmd::Exit: close(); break;
    case cmd::Cut: SendCharacter(ch::CtrlX); break;
    case cmd::Copy: SendCharacter(ch::CtrlC); break;
    case cmd::Paste: SendCharacter(ch::CtrlV); break;
    case cmd::About: ShowAbout(); break;
    case cmd::Undo: SendCharacter(ch::CtrlZ); break;
    case cmd::FullScreen:
        if (program_.settings.MenuMode == 1) {
            RestoreMenu();
            program_.settings.MenuMode = 0;
        } else {
            MinimizeMenu();
            program_.settings.MenuMode = 1;
        }
        break;
    case cmd::MonthView: SwitchView(kMonthView); break;
    case cmd::WeekView: SwitchView(kWeekView); break;
    case cmd::ScheduleView: SwitchView(kScheduleView); break;
    case cmd::ThreeMonthView: SwitchView(kThreeMonthView); break;
    case cmd::Close: CloseSchedule(); break;
    case cmd::Input:
    case cmd::Memo:
    case cmd::ToDoInput:
    case cmd::Alternate:
        // Until the input screen is there, asking for it only beeps.
        if (!RefuseWhileBusy()) program_.seams.ui.Beep(BeepKind::Plain);
        break;
    case cmd::DeleteItem:
        if (!RefuseWhileBusy() && Routed()) CurrentView()->DeleteSelected();
        break;
    case cmd::ToDoView:
        if (program_.shell.ViewMode == kInputScreen)
            program_.shell.ToDoReturnView = program_.shell.PreviousView;
        else if (program_.shell.ViewMode != kToDoView)
            program_.shell.ToDoReturnView = program_.shell.ViewMode;
        program_.shell.ViewMode = kToDoView;
        ViewSwitchTail();
        break;
    case cmd::Secret:
        program_.shell.SecretMode = program_.shell.SecretMode ? 0 : 1;
        RedrawView();
        break;
    default: break;
    }
}

bool MainWindow::RefuseWhileBusy()
{
    if (!program_.runner.SaveInProgress) return false;
    program_.seams.ui.Beep(BeepKind::Refusal);
    return true;
}

void MainWindow::FileCommand(int id)
{
    const OpenMode mode = id == cmd::New ? OpenMode::New : id == cmd::Open ? OpenMode::Open : OpenMode::Copy;
    if (!program_.store.OpenStore(std::nullopt, mode)) {
        if (id != cmd::CopyFile) RedrawView();
        return;
    }
    program_.shell.ViewMode = kMonthView;
    if (id == cmd::Open) ScheduleNextAlarm();
    if (id != cmd::CopyFile) RedrawView();
}

void MainWindow::SwitchView(int viewMode)
{
    program_.shell.PreviousView = program_.shell.ViewMode;
    program_.shell.ViewMode = viewMode;
    ViewSwitchTail();
}

void MainWindow::ViewSwitchTail()
{
    const ShownRows rows = program_.shell.ViewMode == kScheduleView ? ShownRows::Six : ShownRows::Five;
    program_.grid.ReanchorOnCursor(program_.grid.cursor.row / 6, rows);
    RedrawView();
    viewArea_->setFocus();
}

void MainWindow::CloseSchedule()
{
    program_.store.CloseStore();
    program_.settings.AppFileName.clear();
    program_.shell.ViewMode = kThreeMonthView;
    RedrawView();
}

void MainWindow::ShowAbout()
{
    program_.seams.ui.MessageBox(
        u"Pelrin++ Duzarodivaz\r\n"
        u"予定・ToDo・ﾒﾓの手帳\r\n\r\n"
        u"A personal scheduler from the pocket screen, on the Linux desktop.",
        u"ﾊﾞｰｼﾞｮﾝ情報", MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace dz
