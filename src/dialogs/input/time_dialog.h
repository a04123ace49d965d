#pragma once

#include "calendar/time_text.h"

#include <optional>
#include <string>
#include <utility>

class QWidget;

namespace dz {

// Dialog 128, "時刻の設定": the start and end time picked on two clock faces
// from the form's two time texts. Nothing when cancelled or closed.
std::optional<std::pair<std::u16string, std::u16string>> PickTimes(QWidget* owner, std::u16string start,
                                                                   std::u16string end, TimeStyle style);

}  // namespace dz
