// Not a benchmark: `process_cpu CALLS COMMAND [WORDS...]` runs the command
// CALLS times, one after the other, its output thrown away, and prints the
// processor time (user + system) the calls took together, in seconds. Each
// call is started with posix_spawn, so no copy of a shell is charged to it:
// what is measured is the program, from its start to its exit.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: process_cpu CALLS COMMAND [WORDS...]\n");
        return 2;
    }
    const int calls = std::atoi(argv[1]);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    double seconds = 0;
    for (int call = 0; call < calls; ++call) {
        pid_t child = 0;
        const int failure = posix_spawnp(&child, argv[2], &quiet, nullptr, argv + 2, environ);
        if (failure != 0) {
            std::fprintf(stderr, "cannot start %s: %s\n", argv[2], std::strerror(failure));
            return 1;
        }
        int status = 0;
        rusage usage{};
        while (wait4(child, &status, 0, &usage) < 0) {
            if (errno != EINTR) return 1;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "%s failed\n", argv[2]);
            return 1;
        }
        seconds += Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::printf("%.6f\n", seconds);
    return 0;
}
