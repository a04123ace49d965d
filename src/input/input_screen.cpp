/*
 * Runs the input screen between the shell and the form. Open records the entry kind and key,
 * Prepare loads or sets up program_.item and the repeat working values and shows the filled form,
 * and the form's input commands come back through OnInputCommand. Dialogs are reached only through
 * the injected Services, and each result goes to the form only when the dialog gives one. Commit
 * stores the form through CommitItem, moves the grid to the item's date and leaves. editing_
 * carries what Prepare learned about the item through to Commit, so Prepare has to run before any
 * commit.
 */
#include "input/input_screen.h"

#include "input/field_edit_command.h"
#include "input/item_commit.h"
#include "program/command_ids.h"
#include "program/program.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

// The command that shows a view again.
int CommandOfView(int viewMode)
{
    // Any mode without its own case, the month view included, maps to the month-view command.
    switch (viewMode) {
    case kThreeMonthView: return cmd::ThreeMonthView;
    case kWeekView: return cmd::WeekView;
    case kScheduleView: return cmd::ScheduleView;
    case kToDoView: return cmd::ToDoView;
    default: return cmd::MonthView;
    }
}

}  // namespace

InputScreen::InputScreen(Program& program, ViewShell& shell, QWidget* area, Services services)
    : program_(program),
      shell_(shell),
      services_(std::move(services)),
      form_(area, *this, program.settings, program.item, program.kit.Icons())
{
    // The form is built once, here, with every control hidden and disabled; Open only fills and
    // shows it.
    form_.Build();
}

QPlainTextEdit* InputScreen::ShownMemoPad() const
{
    // The pad exists in every mode, so the entry kind decides: null unless the form is shown and
    // the entry was a memo.
    return form_.Shown() && kind_ == EntryKind::Memo ? form_.MemoPad() : nullptr;
}

void InputScreen::Open(const EntryRequest& request)
{
    kind_ = request.kind;
    SetKey(program_.item, request.key);
    Prepare();
    // The first character is typed after Show, so it lands in the control Show focused.
    if (request.firstCharacter) form_.TypeCharacter(*request.firstCharacter);
}

void InputScreen::OnHide() { form_.Hide(); }

// The screen's sizes count device pixels; the controls are placed in the
// window's logical pixels.
void InputScreen::OnResize()
{
    // The ratio is kept at 1 or more, so a smaller reported ratio never enlarges anything; e.g. a
    // ratio of 1.5 and a 480-pixel client width place the form 320 logical pixels wide. The bar
    // height passed is 0, so the form starts at the top of the view.
    const double ratio = std::max(program_.kit.Scale().devicePixelRatio, 1.0);
    const auto logical = [ratio](int pixels) { return static_cast<int>(std::lround(pixels / ratio)); };
    const ScreenMetrics& screen = program_.screen;
    form_.Place(logical(screen.ClientWidth), logical(screen.ViewHeight), 0, logical(program_.kit.IconSize()));
}

bool InputScreen::TakeFocus() { return form_.Refocus(); }

// The item on the screen is the selection.
RecordKey InputScreen::SelectionKey() const { return KeyOf(program_.item); }

EntryModes InputScreen::Modes() const
{
    // Secret view comes from the shell's SecretMode; the other three follow the single entry kind,
    // so at most one of them is set.
    return {kind_ == EntryKind::Memo, kind_ == EntryKind::ToDo, kind_ == EntryKind::Alternate,
            program_.shell.SecretMode != 0};
}

void InputScreen::Paint()
{
    // Without a back buffer nothing is painted; otherwise the whole view area is filled with the
    // static brush.
    if (!program_.backBuffer) return;
    const ScreenMetrics& screen = program_.screen;
    program_.kit.SelectStaticBrush(*program_.backBuffer);
    program_.backBuffer->FillBox(QRect(0, 0, screen.ClientWidth, screen.ViewHeight));
}

void InputScreen::Prepare()
{
    ItemRecord& item = program_.item;
    const EntryModes modes = Modes();
    // Reset on every open, so nothing of a previous item's before copy or repeat values carries
    // over.
    editing_ = ItemEditing{};
    if (item.Serial != 0) {
        editing_.occurrenceDate = item.KeyDate;
        program_.store.ReadExact();
        editing_.repeats = RepeatsOverDays(item);
        AdjustLoadedItem(item, modes);
        editing_.before = BeforeCopyOf(item);
    } else {
        PrepareNewItem(item, program_.settings, modes);
    }
    // Taken after the item is settled, so a new item's default rule starts on the ItemDate
    // PrepareNewItem gave it.
    editing_.working = RepeatWorkingValuesOf(item, program_.grid);
    const TimeStyle style = TimeStyleOf(program_.settings.TimeFormat);
    const FormState state = FormStateOf(form_.Layout(), item, program_.seams.codePage, style);
    const std::u16string titleLine =
        modes.memo ? MemoTitleLine(item, program_.seams.codePage, program_.settings.DateFormat != 0, style)
                   : std::u16string();
    form_.Show(modes.memo, state, item.ItemIcon, titleLine);
}

void InputScreen::OnCharacter(char16_t character) { OnInputCommand(character, false); }

void InputScreen::OnCommand(ViewCommand command) { ApplyEditCommand(QApplication::focusWidget(), command); }

void InputScreen::OnInputCommand(char16_t command, bool backward)
{
    switch (command) {
    case input_command::Tab: form_.MoveFocus(backward); break;
    case input_command::Enter: Commit(); break;
    case input_command::Escape: Leave(); break;
    // Dialogs are owned by the window of control 0, so the controls must already exist, which the
    // constructor's Build ensures.
    case input_command::IconDialog:
        if (const std::optional<int> icon = services_.pickIcon(form_.Control(0)->window(), program_.kit.Icons()))
            form_.SetIcon(*icon);
        break;
    case input_command::RepeatDialog:
        // Accepted values stay in editing_.working, which Commit packs into the record, and the
        // form is updated to show them.
        if (services_.editRepeat(form_.Control(0)->window(), program_.seams.ui, editing_.working))
            form_.ApplyRepeat(editing_.working);
        break;
    case input_command::TimeDialog: {
        // The current texts are moved into the dialog; the picked pair replaces them only when the
        // dialog returns one.
        auto [start, end] = form_.TimeTexts();
        const TimeStyle style = TimeStyleOf(program_.settings.TimeFormat);
        if (const auto picked =
                services_.pickTimes(form_.Control(0)->window(), std::move(start), std::move(end), style))
            form_.ApplyPickedTimes(picked->first, picked->second);
        break;
    }
    case input_command::FullScreen:
        // This service is optional: an empty function is skipped.
        if (services_.toggleFullScreen) services_.toggleFullScreen();
        break;
    default: break;
    }
}

void InputScreen::Commit()
{
    ItemRecord& item = program_.item;
    // The icon is set on the live item before CommitItem copies it, so it stays set even when the
    // commit does not store.
    item.ItemIcon = form_.Icon();
    const CommitResult result =
        CommitItem(services_.itemChanges(), form_.Layout(), form_.Read(), program_.seams.codePage, editing_, item);
    // Invalid, cancelled and failed commits keep the screen open with the form as typed.
    if (result.outcome != CommitOutcome::Stored) return;
    // The grid moves to the stored item's date, six rows when returning to the schedule view and
    // five otherwise.
    const ShownRows rows = program_.shell.PreviousView == kScheduleView ? ShownRows::Six : ShownRows::Five;
    program_.grid.SetGridPackedDate(item.ItemDate, rows);
    Leave();
}

void InputScreen::Leave()
{
    form_.Hide();
    ShellState& shell = program_.shell;
    // A previous view that was the input screen itself falls back to the month view.
    shell.ViewMode = shell.PreviousView == kInputScreen ? kMonthView : shell.PreviousView;
    shell_.SendCommand(CommandOfView(shell.ViewMode));
}

}  // namespace dz
