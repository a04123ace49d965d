// Not a benchmark: `process_cpu [--stdin FILE] [--none-found-ok]
// [--until-idle MS] CALLS COMMAND [WORDS...]` runs the command CALLS times,
// one after the other, its output thrown away (and its input read from FILE
// when given; exit status 1, grep's "nothing found", taken as success with
// --none-found-ok), and prints three
// figures: the processor time (user + system) the calls took together and
// their wall-clock time, in seconds, and the largest peak resident memory
// of one call, in KiB. Each call is started with posix_spawn, so no copy of
// a shell is charged to it: what is measured is the program, from its
// start to its exit. With --until-idle, a program that keeps running (the
// window) is ended once it has used no processor time for MS milliseconds,
// so that what is measured is its start up to the first idle moment.
#include <signal.h>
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
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// The clock ticks of processor time a running process has used so far, all
// its threads together; -1 once it is gone.
long TicksOf(pid_t process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // The fields after the command's name, which ends with the last ')':
    // state is the first, user and system time the 12th and 13th.
    std::size_t at = line.rfind(')');
    if (at == std::string::npos) return -1;
    long ticks = 0;
    for (int field = 0; field < 13; ++field) {
        at = line.find(' ', at + 1);
        if (at == std::string::npos) return -1;
        if (field >= 11) ticks += std::strtol(line.c_str() + at + 1, nullptr, 10);
    }
    return ticks;
}

// Ends the process once its processor time has stood still for `idleMs`
// milliseconds; returns when it has ended by itself.
void EndWhenIdle(pid_t process, int idleMs)
{
    constexpr int kPollMs = 10;
    long last = TicksOf(process);
    int stillMs = 0;
    while (last >= 0 && stillMs < idleMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        const long now = TicksOf(process);
        stillMs = now == last ? stillMs + kPollMs : 0;
        last = now;
    }
    if (last >= 0) kill(process, SIGKILL);
}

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
    int idleMs = 0;
    if (argc > 2 && std::strcmp(argv[1], "--until-idle") == 0) {
        idleMs = std::atoi(argv[2]);
        argc -= 2;
        argv += 2;
    }
    if (argc < 3 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr,
                     "usage: process_cpu [--stdin FILE] [--none-found-ok] [--until-idle MS] CALLS COMMAND "
                     "[WORDS...]\n");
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
        if (idleMs > 0) EndWhenIdle(child, idleMs);
        int status = 0;
        rusage usage{};
        while (wait4(child, &status, 0, &usage) < 0) {
            if (errno != EINTR) return 1;
        }
        const bool ended = idleMs > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        const bool succeeded =
            ended || (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || (noneFoundOk && WEXITSTATUS(status) == 1)));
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
