// Not a benchmark: `process_cpu [--stdin FILE] [--none-found-ok] CALLS
// COMMAND [WORDS...]` runs the command CALLS times, one after the other,
// its output thrown away (and its input read from FILE when given; exit
// status 1, grep's "nothing found", taken as success with
// --none-found-ok), and prints three
// figures: the processor time (user + system) the calls took together and
// their wall-clock time, in seconds, and the largest peak resident memory
// of one call, in KiB. Each call is started with posix_spawn, so no copy of
// a shell is charged to it: what is measured is the program, from its
// start to its exit.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

}  // namespace

int main(int argc, char** argv)
{
    const char* input = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--stdin") == 0) {
        input = argv[2];
        argc -= 2;
        argv += 2;
    }
    const bool noneFoundOk = argc > 1 && std::strcmp(argv[1], "--none-found-ok") == 0;
    if (noneFoundOk) {
        --argc;
        ++argv;
    }
    if (argc < 3 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: process_cpu [--stdin FILE] [--none-found-ok] CALLS COMMAND [WORDS...]\n");
        return 2;
    }
    const int calls = std::atoi(argv[1]);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    if (input != nullptr) posix_spawn_file_actions_addopen(&quiet, 0, input, O_RDONLY, 0);
    double seconds = 0;
    long peak = 0;
    const auto start = std::chrono::steady_clock::now();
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
        const bool succeeded =
            WIFEXITED(status) && (WEXITSTATUS(status) == 0 || (noneFoundOk && WEXITSTATUS(status) == 1));
        if (!succeeded) {
            std::fprintf(stderr, "%s failed\n", argv[2]);
            return 1;
        }
        seconds += Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
        peak = std::max(peak, usage.ru_maxrss);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&quiet);
    std::printf("%.6f %.6f %ld\n", seconds, wall.count(), peak);
    return 0;
}
