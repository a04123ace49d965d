#pragma once

#include "store/store_paths.h"

#include <string>

namespace dz {

class FileSystem;

// The two ways a schedule's name changes hands. Both keep a complete file
// under the schedule's name at every moment, so that neither a failure nor
// a crash or power loss part-way can leave the schedule missing or half
// written, and both make each step durable before the next. Second names
// they make on the way are working files of this run, which a crash leaves
// for the next change to remove.

// The working file `working`, already written and forced to the disk,
// becomes the schedule; the schedule as it was becomes the previous
// version.
bool ReplaceKeepingPrevious(FileSystem& files, const RelatedPaths& paths, const std::string& working);

// The schedule and its previous version change places.
bool ExchangeWithPrevious(FileSystem& files, const RelatedPaths& paths);

}  // namespace dz
