/*
 * Treats the command line as a schedule path when it ends in ".adb" in any letter case, and
 * empties program.commandLine as soon as it does, whether or not the file then opens. When a named
 * file opens, its absolute path is split into the remembered folder and name. Otherwise the
 * remembered schedule is opened from the folder and name joined as they stand.
 */
#include "app/starting_schedule.h"

#include "store/store_paths.h"
#include "views/program.h"

#include <QFileInfo>
#include <QString>

namespace dz {

namespace {

// A command line that names a schedule file rather than a keyword.
bool NamesScheduleFile(const QString& commandLine)
{
    return commandLine.endsWith(QStringLiteral(".adb"), Qt::CaseInsensitive);
}

bool OpenNamedSchedule(Program& program, const QString& commandLine)
{
    // A relative name is resolved against the current folder, so the folder recorded below still
    // points at the same file on a later start.
    const std::u16string path = QFileInfo(commandLine).absoluteFilePath().toStdU16String();
    if (!program.store.OpenStore(path, OpenMode::Open)) return false;
    FolderAndName place = SplitPath(path);
    program.settings.AppFileDir = std::move(place.folder);
    program.settings.AppFileName = std::move(place.name);
    return true;
}

}  // namespace

void OpenStartingSchedule(Program& program)
{
    Settings& settings = program.settings;
    const QString commandLine = QString::fromStdU16String(program.commandLine);
    if (NamesScheduleFile(commandLine)) {
        program.commandLine.clear();
        if (OpenNamedSchedule(program, commandLine)) {
            program.shell.ViewMode = kMonthView;
            return;
        }
    }
    if (settings.AppFileName.empty()) return;
    if (program.store.OpenStore(settings.AppFileDir + settings.AppFileName, OpenMode::Open))
        program.shell.ViewMode = kMonthView;
    else
        settings.AppFileName.clear();
}

}  // namespace dz
