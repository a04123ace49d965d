#pragma once

#include <vector>

class QString;
class QWidget;

namespace dz {

// The width a control needs to show the whole of its caption, and of each
// of the other captions it may show, in its own font and style: the text
// (without its "&" marks) and what the style draws beside it. 0 for a
// control without a caption (an edit, a list, a slider).
int CaptionWidth(const QWidget& control, const std::vector<QString>& otherCaptions = {});

}  // namespace dz
