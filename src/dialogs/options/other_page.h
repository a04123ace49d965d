#pragma once

#include "dialogs/options/options_page.h"

namespace dz {

// Page 114, その他: the date style, the week view, file handling, the
// confirmations and what Esc does.
class OtherPage final : public OptionsPage {
public:
    static constexpr int kUsDates = 1085;
    static constexpr int kWeekFloat = 1076;
    static constexpr int kWeekSync = 1075;
    static constexpr int kGrayBack = 1077;
    static constexpr int kCache = 1037;
    static constexpr int kBackground = 1038;
    static constexpr int kConfirmDelete = 1069;
    static constexpr int kConfirmMany = 1086;
    static constexpr int kEscapeNothing = 1099;
    static constexpr int kEscapeExits = 1100;
    static constexpr int kEscapeHides = 1101;

    OtherPage();
    void Load(const Settings& settings) override;
    void Apply(Settings& settings) const override;
};

}  // namespace dz
