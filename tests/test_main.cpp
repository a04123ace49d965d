#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string PrivateFolder(const std::string& name)
{
    const auto dir = std::filesystem::temp_directory_path() / ("dz-test-" + std::to_string(getuid())) / name;
    std::filesystem::create_directories(dir);
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    return dir.string();
}

}  // namespace

// Tests must never reach the user's display, settings, data or the socket of
// the user's running program.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) setenv("XDG_RUNTIME_DIR", PrivateFolder("runtime").c_str(), 1);
    setenv("XDG_CONFIG_HOME", PrivateFolder("config").c_str(), 1);
    setenv("XDG_DATA_HOME", PrivateFolder("data").c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
