#pragma once

class QLineEdit;
class QString;

namespace dz {

// The form's units were made for the pocket screen's narrow font; a
// desktop font may not fit the widest text of a short field. Gives the
// field a smaller font, down to a legible size, until `widest` fits its
// text area; a field wide enough keeps the form's font.
void FitFontToField(QLineEdit& field, const QString& widest);

}  // namespace dz
