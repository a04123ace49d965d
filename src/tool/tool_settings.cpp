#include "tool/tool_settings.h"

namespace dz {

Settings ToolSettings()
{
    Settings settings;
    settings.Background = 0;
    return settings;
}

}  // namespace dz
