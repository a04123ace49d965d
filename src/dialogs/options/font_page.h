#pragma once

#include "dialogs/options/options_page.h"

#include <array>
#include <string>

class QComboBox;

namespace dz {

// Page 110, ﾌｫﾝﾄ: the face and size of the small, middle and big fonts,
// from the fonts the desktop has.
class FontPage final : public OptionsPage {
public:
    // One row: its face list, its size list and their settings.
    struct Row {
        int faceList;
        int sizeList;
        std::u16string Settings::*name;
        std::int32_t Settings::*size;
    };
    static const Row kRows[3];  // ちいさめ, まんなか, おっきい

    // The first row of every face list: the program chooses.
    static constexpr std::u16string_view kAutomatic = u" Auto";

    FontPage();
    void Load(const Settings& settings) override;
    void Apply(Settings& settings) const override;

    QComboBox* List(int id) const;

private:
    void FillSizes(std::size_t row);

    std::array<std::int32_t, 3> sizes_{};
};

}  // namespace dz
