#pragma once

#include "dialogs/options/options_page.h"

namespace dz {

// Page 122, ｶﾗｰ: the background, gray, text and line colours, each either
// the default (規定値) or three numbers R, G, B.
class ColorPage final : public OptionsPage {
public:
    // The ids of one colour's controls and its setting.
    struct Group {
        int isDefault;
        int red;
        int green;
        int blue;
        std::int32_t Settings::*setting;
    };
    static const Group kGroups[4];  // 背景, ｸﾞﾚｰ表示, ﾃｷｽﾄ, 線

    ColorPage();
    void Load(const Settings& settings) override;
    void Apply(Settings& settings) const override;

protected:
    void OnCommand(int id) override;

private:
    void EnableParts();
};

}  // namespace dz
