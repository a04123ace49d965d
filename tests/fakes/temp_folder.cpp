/*
 * Makes a uniquely named folder under the system temporary folder, mkdtemp filling in the XXXXXX
 * in place, and removes it with everything inside on destruction, ignoring errors.
 */
#include "fakes/temp_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace dz {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "dz-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace dz
