#pragma once

#include "settings/settings.h"

namespace dz {

// The settings the tool's commands work with: the user's, read as the
// program reads them (the defaults where a value is missing or unreadable),
// never written back; every change runs on the calling thread.
Settings ToolSettings();

}  // namespace dz
