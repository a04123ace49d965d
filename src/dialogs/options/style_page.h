/*
 * Declares the style page: the control ids its table and radio groups use, and the two hours it
 * keeps between Load and a change of time style.
 */
#pragma once

#include "dialogs/options/options_page.h"

namespace dz {

// Page 109, ｽﾀｲﾙ: the time style, what the day's ladder shows and its hours.
class StylePage final : public OptionsPage {
public:
    static constexpr int kTwelveHour = 1035;
    static constexpr int kTwentyFourHour = 1036;
    static constexpr int kAllTimes = 1039;
    static constexpr int kItemTimesOnly = 1040;
    static constexpr int kHourRows = 1054;
    static constexpr int kHalfHourRows = 1055;
    static constexpr int kGraph = 1043;
    static constexpr int kUnderline = 1053;
    static constexpr int kStartHour = 1041;
    static constexpr int kFinalHour = 1042;

    StylePage();
    void Load(const Settings& settings) override;
    void Apply(Settings& settings) const override;

protected:
    std::span<const CheckedEdit> CheckedEdits() const override;
    void OnCommand(int id) override;

private:
    void ShowHours(bool twelveHour);

    // Load sets both from DefStartTime and DefFinalTime; ShowHours formats them as whole hours.
    std::int32_t startHour_ = 8;
    std::int32_t finalHour_ = 23;
};

}  // namespace dz
