#include "tool/schedule_commands.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace dz {

namespace {

constexpr const char* kRenderProgram = "duzarodivaz-render";

// The drawing companion lives beside the tool, wherever both were put.
std::filesystem::path CompanionPath()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path() / kRenderProgram;
}

}  // namespace

// Drawing needs Qt and the views; the tool's other commands start without
// them, so a picture is handed to the companion with the same arguments.
int RenderForwardCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path companion = CompanionPath();
    std::vector<std::string> words{companion.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    out.flush();
    err.flush();
    pid_t child = 0;
    const int failure = posix_spawn(&child, companion.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failure != 0) {
        err << "cannot start " << companion.string() << ": " << std::strerror(failure) << '\n';
        return kToolFailure;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return kToolFailure;
    return WIFEXITED(status) ? WEXITSTATUS(status) : kToolFailure;
}

}  // namespace dz
