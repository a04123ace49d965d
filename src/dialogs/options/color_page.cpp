/*
 * An options page for four colour settings, each a group of a default box and red, green and blue
 * edits. The kGroups table of control ids and Settings member pointers drives building the
 * controls, loading, enabling and applying, so a group is added there and in kCaptions. A setting
 * of 0 means the default colour.
 */
#include "dialogs/options/color_page.h"

#include "settings/option_values.h"
#include "settings/settings.h"

#include <iterator>
#include <vector>

namespace dz {
namespace {

using K = DialogControlKind;

// Parallel to kGroups by index.
constexpr std::u16string_view kCaptions[] = {u"背景", u"ｸﾞﾚｰ表示", u"ﾃｷｽﾄ", u"線"};

// Four group boxes alike, one under the other: 規定値 and the three edits.
std::vector<DialogControl> ColorControls()
{
    std::vector<DialogControl> controls;
    for (std::size_t i = 0; i < std::size(ColorPage::kGroups); ++i) {
        const ColorPage::Group& group = ColorPage::kGroups[i];
        // Group tops fall at 3, 27, 51 and 75; the last box ends at 97, inside the page's height
        // of 100.
        const int top = 3 + 24 * static_cast<int>(i);
        controls.insert(controls.end(), {
                                            {-1, K::GroupBox, kCaptions[i], 5, top, 143, 22},
                                            {group.isDefault, K::CheckBox, u"規定値", 10, top + 9, 40, 10},
                                            {-1, K::Label, u"R", 52, top + 10, 6, 9},
                                            {group.red, K::Edit, u"", 58, top + 8, 22, 12},
                                            {-1, K::Label, u"G", 83, top + 10, 6, 9},
                                            {group.green, K::Edit, u"", 89, top + 8, 22, 12},
                                            {-1, K::Label, u"B", 114, top + 10, 6, 9},
                                            {group.blue, K::Edit, u"", 120, top + 8, 22, 12},
                                        });
    }
    return controls;
}

}  // namespace

// Each group holds its four ids and a pointer to the Settings member it edits.
const ColorPage::Group ColorPage::kGroups[4] = {
    {1115, 1116, 1117, 1118, &Settings::BackColor},
    {1119, 1120, 1121, 1122, &Settings::GrayColor},
    {1123, 1124, 1125, 1126, &Settings::TextColor},
    {1127, 1128, 1129, 1130, &Settings::LineColor},
};

ColorPage::ColorPage() : OptionsPage(u"ｶﾗｰ", {152, 100}, ColorControls()) {}

void ColorPage::Load(const Settings& settings)
{
    for (const Group& group : kGroups) {
        const std::int32_t color = settings.*group.setting;
        // A 0 colour checks the default box and leaves the three edits as they were.
        SetChecked(group.isDefault, color == 0);
        if (color == 0) continue;
        const ColorParts parts = PartsOfColor(color);
        SetNumber(group.red, static_cast<std::int32_t>(parts.red));
        SetNumber(group.green, static_cast<std::int32_t>(parts.green));
        SetNumber(group.blue, static_cast<std::int32_t>(parts.blue));
    }
    // Runs after every box is set, since enabling follows the boxes.
    EnableParts();
}

void ColorPage::EnableParts()
{
    for (const Group& group : kGroups) {
        const bool own = !Checked(group.isDefault);
        for (const int id : {group.red, group.green, group.blue}) Item(id)->setEnabled(own);
    }
}

void ColorPage::OnCommand(int id)
{
    // Any default box re-enables all groups, which also covers the others.
    for (const Group& group : kGroups)
        if (id == group.isDefault) EnableParts();
}

void ColorPage::Apply(Settings& settings) const
{
    for (const Group& group : kGroups) {
        if (Checked(group.isDefault)) {
            // A default box wins over whatever its edits hold.
            settings.*group.setting = 0;
            continue;
        }
        // Each edit is read as an unsigned number before the three are joined into one colour.
        const auto part = [this](int id) { return static_cast<std::uint32_t>(UnsignedFromText(Text(id))); };
        settings.*group.setting = ColorFromParts(part(group.red), part(group.green), part(group.blue));
    }
}

}  // namespace dz
