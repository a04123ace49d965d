#include "app/command_ids.h"
#include "app/program.h"
#include "views/busy_refusal.h"
#include "views/clipboard_item.h"
#include "views/escape_exit.h"
#include "views/month_view_handlers.h"

namespace dz {

namespace {

// The clipboard's item goes onto the selected day as a new item, with the
// secrecy of the current mode; then the view shows it.
void PasteItem(MonthViewContext& context)
{
    Program& program = context.program;
    if (RefusedWhileSaving(program) || !ReadClipboardItem(program)) return;
    ItemRecord& item = program.item;
    item.ItemDate = program.grid.CursorDate();
    item.KeyDate = item.ItemDate;
    item.Serial = 0;
    item.Secret = program.shell.SecretMode;
    context.storeItem(true, true);
    context.shell.RedrawView();
}

// Typing on a day starts a new item whose text begins with the character.
// The character goes on only when the input screen did open: sent back to
// a shell still showing this view, it would come straight back here.
void StartNewItem(MonthViewContext& context, char16_t character)
{
    Program& program = context.program;
    if (program.runner.SaveInProgress) return;
    context.shell.SendCommand(cmd::Input);
    if (program.shell.ViewMode == kInputScreen)
        context.shell.SendCharacter(character);
    else
        program.seams.ui.Beep(BeepKind::Refusal);
}

}  // namespace

void MonthViewChar(MonthViewContext& context, char16_t character)
{
    Program& program = context.program;
    switch (character) {
    case ch::Return:
        program.grid.ReanchorOnCursor(AnchorSlot, ShownRows::Five);
        context.shell.SendCommand(cmd::ScheduleView);
        return;
    case ch::CtrlV: PasteItem(context); return;
    case ch::CtrlZ:
        if (RefusedWhileSaving(program)) return;
        program.store.SwapWithPrevious();
        context.shell.RedrawView();
        return;
    case ch::Escape: ExitByEscape(program.settings.EscapeExit, context.shell); return;
    default: break;
    }
    if (character >= u' ') StartNewItem(context, character);
}

}  // namespace dz
