/*
 * Starts other programs with posix_spawnp, which searches PATH for `program`, and collects their
 * exit status with waitpid. Start returns once the child is launched, leaving a detached thread to
 * reap it; Run silences the child's standard streams and blocks until it ends.
 */
#include "platform/posix_processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <thread>

// The process's environment, passed unchanged to each child.
extern char** environ;

namespace dz {

namespace {

// The program's name, then the arguments, then the terminating null.
std::vector<char*> ArgumentVector(const std::string& program, const std::vector<std::string>& arguments)
{
    // The pointers point into `program` and `arguments`, which must outlive the spawn; const_cast
    // suits posix_spawn's char* const[] parameter.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// The pid of the started program, or -1.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments, bool quiet)
{
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    // Quiet children read from and write to /dev/null; these calls' results are not checked.
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> argv = ArgumentVector(program, arguments);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

int WaitFor(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A child ended by a signal yields -1, as a failed wait does; exit codes run from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool PosixProcesses::Start(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty()) return false;
    const pid_t pid = Spawn(program, arguments, false);
    if (pid < 0) return false;
    // Detached, so Start need not wait; the thread ends when the child does.
    std::thread([pid] { WaitFor(pid); }).detach();
    return true;
}

int PosixProcesses::Run(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty()) return -1;
    const pid_t pid = Spawn(program, arguments, true);
    return pid < 0 ? -1 : WaitFor(pid);
}

}  // namespace dz
