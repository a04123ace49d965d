#pragma once

#include <optional>

class QWidget;

namespace dz {

class IconBitmaps;

// The ids of the first icon button and of the remove button.
inline constexpr int kRemoveIconButton = 1212;
inline constexpr int kFirstIconButton = 1180;

// Lets the user pick one of the 32 item icons, or none ("アイコン取り消し",
// which gives -1). Nothing when the dialog is cancelled or closed.
std::optional<int> PickIcon(QWidget* owner, const IconBitmaps& icons);

}  // namespace dz
