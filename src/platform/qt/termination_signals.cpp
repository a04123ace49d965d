/*
 * Turns SIGTERM and SIGINT into a call of onTerminate on the event loop. The handler writes one
 * byte into one end of a global socket pair, and a QSocketNotifier on the other end wakes the
 * loop. The destructor restores default handling before closing the pair, so no handler writes
 * into a closed descriptor.
 */
#include "platform/qt/termination_signals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace dz {

namespace {

// The handler may only do async-signal-safe work: it writes one byte into a
// socket whose other end the event loop watches.
int g_signalSocket[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_signalSocket[0], &byte, 1);
}

void InstallHandler(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onTerminate) : onTerminate_(std::move(onTerminate))
{
    // Without the pair no handler is installed, and both signals keep their default effect.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalSocket) != 0) return;
    notifier_ = new QSocketNotifier(g_signalSocket[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char drained[16];
        // The read end is non-blocking, so the drain stops once it is empty; several signals
        // arriving together can lead to a single onTerminate call.
        while (read(g_signalSocket[1], drained, sizeof drained) > 0) {}
        onTerminate_();
    });
    InstallHandler(SIGTERM, OnSignal);
    InstallHandler(SIGINT, OnSignal);
}

TerminationSignals::~TerminationSignals()
{
    InstallHandler(SIGTERM, SIG_DFL);
    InstallHandler(SIGINT, SIG_DFL);
    delete notifier_;
    for (int& fd : g_signalSocket) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

}  // namespace dz
