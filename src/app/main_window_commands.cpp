// The command dispatcher of the main window: every menu item, toolbar
// button, accelerator and self-sent command by its id.
#include "app/alarm_shell.h"
#include "app/exchange_commands.h"
#include "app/find_place.h"
#include "app/main_window.h"
#include "app/sync_shell.h"
#include "app/view_area.h"
#include "dialogs/find/find_dialog.h"
#include "dialogs/find/jump_dialog.h"
#include "dialogs/options/options_sheet.h"
#include "program/command_ids.h"
#include "program/program.h"
#include "program/view_modes.h"
#include "views/zoom.h"

#include <QApplication>

namespace dz {
namespace {

EntryKind EntryKindOf(int command)
{
    switch (command) {
    case cmd::Memo: return EntryKind::Memo;
    case cmd::ToDoInput: return EntryKind::ToDo;
    case cmd::Alternate: return EntryKind::Alternate;
    default: return EntryKind::Appointment;
    }
}

}  // namespace

void MainWindow::OnCommand(int id)
{
    // The signal goes out before the switch for every id, known or not, so its listeners also hear
    // of commands that then do nothing.
    emit commandDispatched(id);
    switch (id) {
    case cmd::New:
    case cmd::Open:
    case cmd::CopyFile: FileCommand(id); break;
    case cmd::Import:
    case cmd::Export:
    case cmd::DeleteRange:
    case cmd::CalendarImport:
        // While the runner is busy these four are dropped here; nothing else in the switch runs
        // for them.
        if (!program_.runner.RefusedWhileBusy()) ExchangeCommand(id);
        break;
    case cmd::OutlookExport:
        // Offered only with a schedule open and off the input screen, whose
        // item the export would read over; a key that sends it anyway is
        // refused aloud.
        if (!program_.store.IsOpen() || program_.shell.ViewMode == kInputScreen) {
            program_.seams.ui.Beep(BeepKind::Refusal);
            break;
        }
        ExchangeCommand(id);
        break;
    // These two skip the busy check; ExchangeCommand acts on them only while the input screen
    // shows a memo pad.
    case cmd::SaveText:
    case cmd::InsertText: ExchangeCommand(id); break;
    case cmd::Sync: sync_->SyncNow(); break;
    // close() delivers a close event to closeEvent, so 終了 ends the window just as closing it by
    // its frame does.
    case cmd::Exit: close(); break;
    case cmd::Cut: EditCommand(ViewCommand::Cut); break;
    case cmd::Copy: EditCommand(ViewCommand::Copy); break;
    case cmd::Paste: EditCommand(ViewCommand::Paste); break;
    case cmd::About: ShowAbout(); break;
    case cmd::Undo: EditCommand(ViewCommand::Undo); break;
    case cmd::FullScreen: ToggleMenuMode(); break;
    case cmd::MonthView: SwitchView(kMonthView); break;
    case cmd::WeekView: SwitchView(kWeekView); break;
    case cmd::ScheduleView: SwitchView(kScheduleView); break;
    case cmd::ThreeMonthView: SwitchView(kThreeMonthView); break;
    case cmd::Close: CloseSchedule(); break;
    case cmd::Input:
    case cmd::Memo:
    case cmd::ToDoInput:
    case cmd::Alternate:
        // Input opens on the key of the current selection; EntryKindOf turns the command into the
        // kind of item the form starts as.
        if (!program_.runner.RefusedWhileBusy()) EnterInputScreen({SelectionKey(), EntryKindOf(id), std::nullopt});
        break;
    case cmd::DeleteItem:
        // Deleting an item waits on the runner, while cut, copy, paste and undo go straight to the
        // view.
        if (!program_.runner.RefusedWhileBusy()) EditCommand(ViewCommand::Delete);
        break;
    case cmd::ToDoView: ShowToDoView(); break;
    case cmd::Secret: ToggleSecretMode(); break;
    case cmd::JumpToDate: JumpToDate(); break;
    case cmd::Find: FindFromDialog(); break;
    case cmd::Options: ShowOptions(); break;
    case cmd::ZoomIn: SetZoom(ZoomedIn(ZoomPercent())); break;
    case cmd::ZoomOut: SetZoom(ZoomedOut(ZoomPercent())); break;
    case cmd::PlainZoom: SetZoom(kPlainZoomPercent); break;
    default: break;
    }
    // Even unknown or refused ids end here: every command state is recomputed, since a command may
    // change the mode, the selection or the open schedule.
    RefreshCommandStates(true);
}

void MainWindow::EditCommand(ViewCommand command)
{
    // When Routed() is false the command is dropped without a sound.
    if (Routed()) CurrentView()->OnCommand(command);
}

void MainWindow::ToggleMenuMode()
{
    // Only 1 counts as minimized; any other stored value is treated as restored, so the toggle
    // minimizes and stores 1.
    if (program_.settings.MenuMode == 1) {
        RestoreMenu();
        program_.settings.MenuMode = 0;
    } else {
        MinimizeMenu();
        program_.settings.MenuMode = 1;
    }
}

void MainWindow::ToggleSecretMode()
{
    // Any nonzero value turns into 0, and 0 into 1; the redraw shows the new mode at once.
    program_.shell.SecretMode = program_.shell.SecretMode ? 0 : 1;
    RedrawView();
}

RecordKey MainWindow::SelectionKey() const
{
    const View* current = CurrentView();
    // Without a current view, the program's current item supplies the key.
    return current ? current->SelectionKey() : KeyOf(program_.item);
}

void MainWindow::OpenInputScreen(const EntryRequest& request)
{
    // The entry views use; unlike EnterInputScreen it checks the runner and refreshes the command
    // states itself, since it does not pass through OnCommand.
    if (!program_.runner.RefusedWhileBusy()) EnterInputScreen(request);
    RefreshCommandStates(true);
}

void MainWindow::EnterInputScreen(const EntryRequest& request)
{
    if (!entryScreen_) {
        program_.seams.ui.Beep(BeepKind::Refusal);
        return;
    }
    ShellState& shell = program_.shell;
    // SetViewMode ignores a mode equal to the current one, so on re-entry the screen's OnHide must
    // be called here; PreviousView keeps the view from before the first entry.
    if (shell.ViewMode == kInputScreen) {
        // Entered again: the form is prepared afresh.
        if (View* screen = CurrentView()) screen->OnHide();
    } else {
        shell.PreviousView = shell.ViewMode;
    }
    // The leaving view hides before the form is filled, and ViewSwitchTail then shows, redraws and
    // focuses it.
    SetViewMode(kInputScreen);
    entryScreen_->Open(request);
    ViewSwitchTail();
}

void MainWindow::FileCommand(int id)
{
    // ｺﾋﾟｰ runs even while the runner is busy; 新規 and 開く are refused.
    if (id != cmd::CopyFile && program_.runner.RefusedWhileBusy()) return;
    // Any id other than New or Open maps to Copy.
    const OpenMode mode = id == cmd::New ? OpenMode::New : id == cmd::Open ? OpenMode::Open : OpenMode::Copy;
    // On failure the mode stays; New and Open still redraw, Copy does not.
    if (!program_.store.OpenStore(std::nullopt, mode)) {
        if (id != cmd::CopyFile) RedrawView();
        return;
    }
    SetViewMode(kMonthView);
    // New clears the old schedule's wake-ups, Open schedules the opened file's next alarm, and
    // Copy leaves the alarms and the drawing alone.
    if (id == cmd::New && alarms_) alarms_->ClearWakeUps();
    if (id == cmd::Open) ScheduleNextAlarm();
    if (id != cmd::CopyFile) RedrawView();
}

void MainWindow::ExchangeCommand(int id)
{
    // Without an ExchangeCommands object every exchange command is a no-op.
    if (!exchange_) return;
    switch (id) {
    case cmd::Import: exchange_->ImportCsv(); break;
    case cmd::Export: exchange_->ExportCsv(); break;
    case cmd::DeleteRange: exchange_->DeleteRange(); break;
    case cmd::CalendarImport: exchange_->ImportCalendar(); break;
    case cmd::OutlookExport: exchange_->ExportCalendar(); break;
    case cmd::SaveText:
        if (QPlainTextEdit* pad = ShownMemoPad()) exchange_->SaveMemoText(*pad);
        break;
    case cmd::InsertText:
        if (QPlainTextEdit* pad = ShownMemoPad()) exchange_->InsertMemoText(*pad);
        break;
    default: break;
    }
}

QPlainTextEdit* MainWindow::ShownMemoPad() const
{
    // The pad is asked for only on the input screen; memoPad_ itself may still return null when no
    // memo shows.
    if (program_.shell.ViewMode != kInputScreen || !memoPad_) return nullptr;
    return memoPad_();
}

void MainWindow::SwitchView(int viewMode)
{
    // PreviousView is overwritten even when the target is the current mode; SetViewMode then does
    // nothing, but ViewSwitchTail still calls OnShow and redraws.
    program_.shell.PreviousView = program_.shell.ViewMode;
    SetViewMode(viewMode);
    ViewSwitchTail();
}

void MainWindow::ShowToDoView()
{
    // The return view is taken from the shell state before the mode changes; PreviousView is left
    // as it was.
    program_.shell.ToDoReturnView = ToDoReturnViewFrom(program_.shell);
    SetViewMode(kToDoView);
    ViewSwitchTail();
}

void MainWindow::SetViewMode(int viewMode)
{
    if (viewMode == program_.shell.ViewMode) return;
    // Only a real change reaches here, so each leaving view hears OnHide once before the mode
    // moves on.
    if (View* leaving = CurrentView()) leaving->OnHide();
    program_.shell.ViewMode = viewMode;
}

void MainWindow::ViewSwitchTail()
{
    View* shown = CurrentView();
    if (shown) shown->OnShow();
    RedrawView();
    // The view area takes the focus when there is no view or the view declines it.
    if (!shown || !shown->TakeFocus()) viewArea_->setFocus();
}

void MainWindow::CloseSchedule()
{
    if (program_.runner.RefusedWhileBusy()) return;
    // After closing, the file name is forgotten and wake-ups cleared so no alarm of the closed
    // schedule fires; the window lands on the three-month view.
    program_.store.CloseStore();
    program_.settings.AppFileName.clear();
    if (alarms_) alarms_->ClearWakeUps();
    SetViewMode(kThreeMonthView);
    RedrawView();
}

bool MainWindow::InCalendarView() const
{
    return Routed() && program_.shell.ViewMode != kInputScreen && program_.shell.ViewMode != kToDoView;
}

void MainWindow::JumpToDate()
{
    if (!InCalendarView()) return;
    if (AskJump(this, program_.grid, ShownRowsOf(program_.shell.ViewMode), program_.seams.clock, program_.seams.ui))
        RedrawView();
}

void MainWindow::FindFromDialog()
{
    if (!InCalendarView()) return;
    // A cancelled dialog leaves everything as it was; the search starts from the current view's
    // selection.
    const std::optional<FindMode> mode = AskFind(this, program_.settings, program_.seams.ui);
    if (!mode) return;
    const RecordKey selection = CurrentView()->SelectionKey();
    const FindScope scope{program_.store, program_.item, program_.seams.codePage, program_.seams.ui, program_.grid};
    const std::optional<RecordKey> found = FindItem(*mode, FindPlaceOf(program_, selection), program_.settings, scope);
    if (!found) return;
    // The found item is recorded before the redraw so the view draws it as the new place.
    RememberFoundStep(program_, *found);
    RedrawView();
}

void MainWindow::ShowOptions()
{
    // The sheet may change what a running save depends on.
    if (program_.runner.SaveInProgress) return;
    Sound* sound = alarms_ ? &alarms_->SoundOutput() : nullptr;
    if (!ShowOptionsSheet(this, program_.settings, program_.seams.settingsBackend, program_.seams.fileDialogs,
                          program_.seams.ui, sound))
        return;
    // Reached only when the sheet reports a change; the syncs reread their options before fonts
    // and colors are rebuilt.
    sync_->ReadOptions();
    // Fonts and colors are rebuilt only when a back buffer exists; the views are resized either
    // way, and the input screen is not redrawn.
    if (program_.backBuffer) {
        program_.kit.SetFontScale(Scale());
        program_.kit.CreateFonts(*program_.backBuffer, program_.screen.ClientWidth);
        program_.kit.ResetDrawKitColors(*program_.backBuffer);
    }
    ResizeViews();
    if (program_.shell.ViewMode != kInputScreen) RedrawView();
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
