/*
 * Builds the calendar file path in a fixed folder under the user's writable generic data location,
 * creating the folder on the way.
 */
#include "app/calendar_file.h"

#include <QDir>
#include <QStandardPaths>

namespace dz {

std::u16string DefaultCalendarPath()
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                      QStringLiteral("/Pelrin"));
    folder.mkpath(QStringLiteral("."));
    return folder.filePath(QStringLiteral("calendar.ics")).toStdU16String();
}

}  // namespace dz
