#pragma once

namespace dz {

class DrawKit;
class Surface;

// What a new user needs to begin with: on the plain background of a view
// area with no schedule open, one line that says where schedules are made
// and opened.
inline constexpr char16_t kEmptyViewHint[] = u"ｽｹｼﾞｭｰﾙを作る・開く: ＊ › ﾌｧｲﾙ › 新規 / 開く";

// Draws the view area of `width` × `height` pixels without a schedule.
void DrawEmptyView(Surface& surface, const DrawKit& kit, int width, int height);

}  // namespace dz
