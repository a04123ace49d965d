#pragma once

namespace dz {

class Program;
class ViewShell;

// Typing on a view starts a new item whose text begins with the character.
// The character goes on only when the input screen did open: sent back to
// a shell still showing the view, it would come straight back to it.
void StartTypedItem(Program& program, ViewShell& shell, char16_t character);

}  // namespace dz
