#pragma once

#include "input/input_commands.h"
#include "input/input_form.h"
#include "input/item_preparation.h"
#include "program/view.h"
#include "repeat/item_change.h"

#include <functional>

class QWidget;

namespace dz {

class Program;

// The input screen (ViewMode 4): prepares the current item from the
// previous view's selection, shows it in the form, and commits or drops
// what the user typed, returning to the previous view.
class InputScreen final : public View, public InputCommandSink {
public:
    struct Services {
        // The program state an item's save works on.
        std::function<ItemChangeContext()> itemChanges;
        // The device's full-screen button.
        std::function<void()> toggleFullScreen;
    };

    InputScreen(Program& program, ViewShell& shell, QWidget* area, Services services);

    // Forgets the form's contents: the next paint prepares the item afresh.
    void Hide();
    InputForm& Form() { return form_; }

    // View: a paint shows the screen, prepared when it is not shown yet;
    // characters that reach the window are input commands.
    void Paint() override;
    void OnCharacter(char16_t character) override;
    void OnKeyDown(int, KeyModifiers) override {}
    void OnTap(int, int) override {}
    void OnDoubleTap(int, int) override {}

    // InputCommandSink
    void OnInputCommand(char16_t command, bool backward) override;

private:
    EntryModes Modes() const;
    void Prepare();
    void Commit();
    void Leave();

    Program& program_;
    ViewShell& shell_;
    Services services_;
    InputForm form_;
    ItemEditing editing_;
};

// Sets the key fields of the item from the selection of the view the
// input screen was entered from.
void SelectionKey(Program& program);

}  // namespace dz
