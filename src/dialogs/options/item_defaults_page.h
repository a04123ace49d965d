#pragma once

#include "dialogs/options/options_page.h"

#include <cstdint>

namespace dz {

// Which settings a defaults page edits: those of normal or of secret items.
struct ItemDefaultSettings {
    std::int32_t Settings::*monthView;
    std::int32_t Settings::*weekView;
    std::int32_t Settings::*dayView;
    std::int32_t Settings::*grayView;
    std::int32_t Settings::*alarmEnabled;
    std::int32_t Settings::*leadTime;
    std::int32_t Settings::*duration;
    std::int32_t Settings::*grayDays;
};

// Pages 102, ﾒｲﾝ, and 119, ひみつ: what a new item starts with.
class ItemDefaultsPage final : public OptionsPage {
public:
    static constexpr int kMonthView = 1047;
    static constexpr int kWeekView = 1048;
    static constexpr int kDayView = 1097;
    static constexpr int kGrayView = 1098;
    static constexpr int kAlarm = 1045;
    static constexpr int kLeadTime = 1046;
    static constexpr int kDuration = 1044;
    // 日 月 火 水 木 金 土: the check of each day, Sunday first.
    static constexpr int kGrayDays[7] = {1022, 1016, 1017, 1018, 1019, 1020, 1021};

    ItemDefaultsPage(std::u16string_view caption, ItemDefaultSettings fields);
    void Load(const Settings& settings) override;
    void Apply(Settings& settings) const override;

    // The settings of normal items (ﾒｲﾝ) and of secret ones (ひみつ).
    static const ItemDefaultSettings kNormal;
    static const ItemDefaultSettings kSecret;

protected:
    std::span<const CheckedEdit> CheckedEdits() const override;

private:
    ItemDefaultSettings fields_;
};

}  // namespace dz
