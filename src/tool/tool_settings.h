#pragma once

#include "settings/settings.h"

namespace dz {

// The settings the tool's commands work with: the program's defaults, with
// every change made on the calling thread.
Settings ToolSettings();

}  // namespace dz
