/*
 * Starts a companion program that lives in the same directory as the running executable and waits
 * for it. It passes the companion's own path as argv[0], followed by the tool's words. The
 * directory comes from /proc/self/exe, so it is the real file's directory and not the one the tool
 * was invoked from.
 */
#include "tool/companion.h"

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

std::filesystem::path CompanionPath(std::string_view name)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the path is empty, and posix_spawn then fails with a reason
    // that is reported.
    return error ? std::filesystem::path() : self.parent_path() / name;
}

}  // namespace

int RunCompanion(std::string_view name, const ToolArguments& words, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path companion = CompanionPath(name);
    std::vector<std::string> line{companion.string()};
    line.insert(line.end(), words.begin(), words.end());
    std::vector<char*> argv;
    // argv points into the strings held by `line`, so `line` must stay alive and unchanged until
    // posix_spawn has returned.
    for (std::string& word : line) argv.push_back(word.data());
    argv.push_back(nullptr);

    // Flushing first keeps the tool's own buffered output ahead of the child's, which writes to
    // the same descriptors.
    out.flush();
    err.flush();
    pid_t child = 0;
    const int failure = posix_spawn(&child, companion.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failure != 0) {
        err << "cannot start " << companion.string() << ": " << std::strerror(failure) << '\n';
        return kToolFailure;
    }
    int status = 0;
    // The wait is retried when a signal interrupts it. A child that ends by a signal, rather than
    // by exiting, counts as a failure.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return kToolFailure;
    return WIFEXITED(status) ? WEXITSTATUS(status) : kToolFailure;
}

}  // namespace dz
