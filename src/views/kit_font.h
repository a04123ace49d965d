#pragma once

#include <QFont>
#include <QString>

#include <optional>

namespace dz {

// The face used when the settings leave the choice to the program. Qt's own
// default face has no kana.
inline constexpr QLatin1String kAutomaticFace("IPAGothic");

// A font of the face asked for a cell height in pixels (ascent plus
// descent), as the pocket device's font mapper read a positive height: the
// largest size whose cell is not taller. A face that is not installed, or no
// face at all, gives the automatic face. Empty for a height below one pixel.
std::optional<QFont> CreateKitFont(const QString& face, int cellHeight);

}  // namespace dz
