/*
 * Builds the tool's Settings from the user's settings file when its path is known, and from the
 * defaults otherwise.
 */
#include "tool/tool_settings.h"

#include "platform/ini_settings_file.h"
#include "platform/posix_file_system.h"
#include "settings/settings_io.h"
#include "tool/headless_ui.h"

namespace dz {

Settings ToolSettings()
{
    Settings settings;
    // With no user path, every value keeps its default.
    if (const std::optional<std::string> path = IniSettingsFile::UserPath()) {
        PosixFileSystem files;
        IniSettingsFile stored(files, *path);
        HeadlessUi unseen;
        LoadSettings(settings, stored, unseen);
    }
    // Background is forced to 0 whatever the file held.
    settings.Background = 0;
    return settings;
}

}  // namespace dz
