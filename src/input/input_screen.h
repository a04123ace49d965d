#pragma once

#include "calendar/time_text.h"
#include "input/input_commands.h"
#include "input/input_form.h"
#include "input/item_preparation.h"
#include "program/entry_request.h"
#include "program/view.h"
#include "repeat/item_change.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

class QPlainTextEdit;
class QWidget;

namespace dz {

class IconBitmaps;
class Program;
class Ui;

// The input screen (ViewMode 4): prepares the current item as an entry
// request asks, shows it in the form, and commits or drops what the user
// typed, returning to the previous view.
class InputScreen final : public View, public EntryScreen, public InputCommandSink {
public:
    struct Services {
        // The program state an item's save works on.
        std::function<ItemChangeContext()> itemChanges;
        // The device's full-screen button.
        std::function<void()> toggleFullScreen;
        // The dialogs opened over the form, owned by `owner`: an icon (-1
        // for none), the repeat rule edited in place, the two times. Each
        // gives nothing, or false, when cancelled.
        std::function<std::optional<int>(QWidget* owner, const IconBitmaps& icons)> pickIcon;
        std::function<bool(QWidget* owner, Ui& ui, RepeatRule& working)> editRepeat;
        std::function<std::optional<std::pair<std::u16string, std::u16string>>(QWidget* owner, std::u16string start,
                                                                               std::u16string end, TimeStyle style)>
            pickTimes;
    };

    InputScreen(Program& program, ViewShell& shell, QWidget* area, Services services);

    InputForm& Form() { return form_; }
    // The memo pad while the form shows a memo, else nothing.
    QPlainTextEdit* ShownMemoPad() const;

    // EntryScreen: reads the requested item, or prepares a new one at its
    // place, fills the form and types the request's first character.
    void Open(const EntryRequest& request) override;

    // View: the form is filled when the screen is opened; hiding drops what
    // it holds. Characters that reach the window are input commands.
    void OnShow() override {}
    void OnHide() override;
    void OnResize() override;
    void OnDayChanged() override {}
    bool TakeFocus() override;
    RecordKey SelectionKey() const override;
    void Paint() override;
    void OnCharacter(char16_t character) override;
    void OnKeyDown(int, KeyModifiers) override {}
    void OnTap(int, int) override {}
    void OnDoubleTap(int, int) override {}
    void OnCommand(ViewCommand command) override;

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
    EntryKind kind_ = EntryKind::Appointment;
    ItemEditing editing_;
};

}  // namespace dz
