#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace dz {

// Turns SIGTERM and SIGINT into a call on the event loop, so that a logout
// or Ctrl+C ends the program the same orderly way as its own exit command.
// Only one may exist at a time: signal handlers are process-wide.
class TerminationSignals final : public QObject {
public:
    explicit TerminationSignals(std::function<void()> onTerminate);
    ~TerminationSignals() override;

private:
    std::function<void()> onTerminate_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace dz
