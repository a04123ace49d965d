#pragma once

#include "dialogs/options/options_page.h"

namespace dz {

// Page 113, ﾃﾞｨﾚｸﾄﾘ: the program file's path, from which the icon folder and
// the wake-up command are found.
class DirectoryPage final : public OptionsPage {
public:
    static constexpr int kProgramPath = 1067;
    static constexpr int kBrowse = 1065;

    DirectoryPage();
    void Load(const Settings& settings) override;
    void Apply(Settings& settings) const override;
};

}  // namespace dz
