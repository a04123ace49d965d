#pragma once

#include "dialogs/options/options_page.h"

namespace dz {

// Page 118, ToDo: where ToDo items show and how the ToDo view lists them.
class ToDoPage final : public OptionsPage {
public:
    static constexpr int kMonthView = 1047;
    static constexpr int kWeekView = 1048;
    static constexpr int kDayView = 1097;
    static constexpr int kGrayView = 1098;
    static constexpr int kRange = 1102;
    static constexpr int kInSchedule = 1103;
    static constexpr int kHalfYear = 1104;
    static constexpr int kSorted = 1131;
    static constexpr int kPopup = 1132;

    ToDoPage();
    void Load(const Settings& settings) override;
    void Apply(Settings& settings) const override;

protected:
    std::span<const CheckedEdit> CheckedEdits() const override;
};

}  // namespace dz
