#pragma once

#include <filesystem>
#include <string>

namespace dz {

// A folder of its own under the system's temporary folder, removed with
// everything in it at the end. Every test that writes files writes them
// into one of these, never to a fixed path nor the user's home.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With the separator at its end, as the store keeps its folder.
    std::string Path() const { return path_.string() + "/"; }
    // A file or folder inside it.
    std::string PathOf(const std::string& name) const { return (path_ / name).string(); }
    std::u16string WidePathOf(const std::string& name) const { return (path_ / name).u16string(); }

private:
    std::filesystem::path path_;
};

}  // namespace dz
