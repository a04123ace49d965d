#pragma once

#include "app/sync_job.h"
#include "settings/sync_options.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace dz {

class Program;

// The window's syncs of the schedule with its calendar folder: 同期, and
// those the options ask for after each change and every few minutes. A
// sync runs on a thread of its own, taking the schedule's lock as every
// writer does, so the window goes on meanwhile; one runs at a time, and a
// sync asked for while one runs follows it.
class SyncShell final : public QObject {
    Q_OBJECT

public:
    // `written` is called on the main thread after each sync, so that the
    // window shows at once what it brought in.
    SyncShell(Program& program, std::function<void()> written);
    // A sync still running is asked to stop its vdirsyncer and waited for.
    ~SyncShell() override;

    // 同期: a sync now, and a message box with what moved.
    void SyncNow();
    // The window changed the schedule: a sync follows a moment later when
    // the options ask for one, later changes putting it off again.
    void OnScheduleChanged();
    // The options as now stored, read again after the options sheet.
    void ReadOptions();
    const SyncOptions& Options() const { return options_; }

    bool Running() const { return running_; }
    // How long after the last change a sync starts.
    void SetChangeDelay(std::chrono::milliseconds delay) { changeTimer_.setInterval(delay); }
    std::chrono::milliseconds PeriodicInterval() const { return periodTimer_.intervalAsDuration(); }
    bool PeriodicActive() const { return periodTimer_.isActive(); }

signals:
    // A sync ended: what moved ("3 件送信, 1 件受信, 衝突 0"), or why it stopped.
    void finished(const QString& line);

private:
    // Starts a sync, or has one follow the sync running; `told` shows its
    // end in a message box even when it succeeds (a failure or a conflict
    // always shows one).
    void Start(bool told);
    void OnEnded();
    // The folder as the file system takes it, a leading "~/" the home folder.
    std::string VdirPath() const;

    Program& program_;
    std::function<void()> written_;
    SyncOptions options_;
    QTimer changeTimer_;
    QTimer periodTimer_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    SyncOutcome outcome_;  // written by the thread, read once it has ended
    bool running_ = false;
    bool told_ = false;
    bool again_ = false;
    bool againTold_ = false;
};

}  // namespace dz
