#pragma once

#include "dialogs/common/control_table.h"
#include "settings/option_values.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dz {

struct Settings;

// A check box that stands for a setting, 1 when checked and 0 when not.
struct CheckSetting {
    int id;
    std::int32_t Settings::*setting;
};

// An edit whose text must fit its setting, named by its label.
struct CheckedEdit {
    int id;
    OptionText kind;
    std::u16string_view label;
};

// One page of the options sheet, laid out from its table of controls. The
// settings go into its controls when the page is first shown and come back
// when the sheet is closed with OK.
class OptionsPage : public TableDialog {
public:
    OptionsPage(std::u16string_view caption, DialogSize size, std::span<const DialogControl> controls);

    virtual void Load(const Settings& settings) = 0;
    virtual void Apply(Settings& settings) const = 0;

    // The first of the page's edits whose text its setting cannot hold.
    std::optional<CheckedEdit> FirstUnfitEdit(TimeStyle style) const;

    bool Checked(int id) const;
    void SetChecked(int id, bool checked);
    std::u16string Text(int id) const;
    void SetText(int id, std::u16string_view text);
    void SetNumber(int id, std::int32_t value);
    void LoadChecks(std::span<const CheckSetting> checks, const Settings& settings);
    void ApplyChecks(std::span<const CheckSetting> checks, Settings& settings) const;

    // A radio group is read as the index of its first checked button;
    // nothing when none is checked. Loading checks the button of the index.
    std::optional<std::int32_t> CheckedRadio(std::span<const int> ids) const;
    void CheckRadio(std::span<const int> ids, std::int32_t index);

protected:
    void OnCommand(int) override {}
    // Enter and Esc belong to the sheet: a page is a dialog of its own to
    // Qt, which would take them for itself and close only the page.
    void keyPressEvent(QKeyEvent* event) override;
    // The edits a page checks before the sheet takes its values.
    virtual std::span<const CheckedEdit> CheckedEdits() const { return {}; }
    // The radios of one group exclude each other, and only each other.
    void MakeRadioGroup(std::span<const int> ids);
    // An edit that holds a path takes as many characters as a path does.
    void LimitToPath(int id);
};

}  // namespace dz
