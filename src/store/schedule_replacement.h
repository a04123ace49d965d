#pragma once

#include "store/store_paths.h"

namespace dz {

class FileSystem;

// The two ways a schedule's name changes hands. Both keep a complete file
// under the schedule's name at every moment, so that neither a failure nor
// a crash or power loss part-way can leave the schedule missing or half
// written, and both make each step durable before the next.

// The working file, already written and forced to the disk, becomes the
// schedule; the schedule as it was becomes the previous version.
bool ReplaceKeepingPrevious(FileSystem& files, const RelatedPaths& paths);

// The schedule and its previous version change places.
bool ExchangeWithPrevious(FileSystem& files, const RelatedPaths& paths);

}  // namespace dz
