#pragma once

#include "program/view.h"

#include <optional>

namespace dz {

class Program;

// Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+Z typed on a view are its edit commands.
std::optional<ViewCommand> EditCommandOfCharacter(char16_t character);

// Runs the edit command the character stands for; false for any other.
template <typename Run>
bool RanAsEditCommand(char16_t character, Run run)
{
    const std::optional<ViewCommand> command = EditCommandOfCharacter(character);
    if (command) run(*command);
    return command.has_value();
}

// 戻す: swaps the schedule with its previous version and redraws. Refused
// while a save runs, since swapping the files under it would lose it.
void UndoLastChange(Program& program, ViewShell& shell);

}  // namespace dz
