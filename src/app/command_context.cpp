#include "app/command_context.h"

#include "program/view.h"
#include "views/program.h"

namespace dz {
namespace {

// The record number of the current view's selected item; the month view
// and the input screen select no stored item.
std::uint32_t SelectedSerial(const Program& program, const View* current)
{
    const int viewMode = program.shell.ViewMode;
    if (current == nullptr || !program.store.IsOpen() || viewMode == kMonthView || viewMode == kInputScreen) return 0;
    return current->SelectionKey().serial;
}

}  // namespace

bool ClipboardHoldsText(const Program& program)
{
    const std::optional<std::u16string> text = program.seams.clipboard.GetText();
    return text && !text->empty();
}

CommandContext CommandContextOf(const Program& program, const View* current, bool copyBufferSet, bool memoShown)
{
    CommandContext context;
    context.storeOpen = !program.settings.AppFileName.empty();
    context.viewMode = program.shell.ViewMode;
    context.memoMode = memoShown;
    context.selectedSerial = SelectedSerial(program, current);
    context.busySerial = program.runner.SaveInProgress ? program.runner.BusySerial() : 0;
    context.copyBufferSet = copyBufferSet;
    context.secretMode = program.shell.SecretMode != 0;
    return context;
}

}  // namespace dz
