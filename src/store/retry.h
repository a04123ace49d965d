#pragma once

#include "seams/file_system.h"

namespace dz {

// A storage card can take a moment to answer, so a file is asked a few
// times, with a pause after each failure, before the user hears of it.
inline constexpr int kFileTries = 5;
inline constexpr int kFileRetryPauseMs = 200;

// The first result of `attempt` that converts to true, or the last one.
template <class Attempt>
auto TryRepeatedly(FileSystem& files, Attempt attempt)
{
    for (int tries = 1;; ++tries) {
        auto result = attempt();
        if (result) return result;
        files.SleepMs(kFileRetryPauseMs);
        if (tries == kFileTries) return result;
    }
}

}  // namespace dz
