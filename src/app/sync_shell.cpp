/*
 * Both timers and SyncNow lead to Start, which copies what a sync needs into a SyncJob and runs
 * RunSyncJob on thread_. When the job ends, the thread posts OnEnded back to the main thread,
 * which joins it, reports the outcome and starts any sync asked for meanwhile. running_, told_,
 * again_ and againTold_ are used only on the main thread, while the job's thread writes outcome_
 * and reads stop_.
 */
#include "app/sync_shell.h"

#include "calendar/day_count.h"
#include "calendar/unicode_text.h"
#include "platform/qt/qt_text.h"
#include "platform/utc_stamp.h"
#include "program/program.h"
#include "store/store_paths.h"

#include <QDir>

#include <utility>

namespace dz {
namespace {

constexpr std::u16string_view kSyncCaption = u"同期";
constexpr std::u16string_view kNoFolder =
    u"同期するｶﾚﾝﾀﾞｰのﾌｫﾙﾀﾞが決まっていません。\r\nｵﾌﾟｼｮﾝの同期で選んでください。";
constexpr std::u16string_view kSkippedHead = u"\r\n\r\n読めなかったﾌｧｲﾙ (そのままです):";
// Changes that come one after another, as while items are typed in, are
// synced together once they pause.
constexpr std::chrono::milliseconds kChangeDelay{3000};

bool AnythingMoved(const SyncOutcome& outcome)
{
    return outcome.sent != 0 || outcome.received != 0 || outcome.conflicts != 0;
}

}  // namespace

SyncShell::SyncShell(Program& program, std::function<void()> written) : program_(program), written_(std::move(written))
{
    changeTimer_.setSingleShot(true);
    changeTimer_.setInterval(kChangeDelay);
    connect(&changeTimer_, &QTimer::timeout, this, [this] { Start(false); });
    connect(&periodTimer_, &QTimer::timeout, this, [this] { Start(false); });
    ReadOptions();
}

SyncShell::~SyncShell()
{
    // With stop_ set, RunVdirsyncer kills a running vdirsyncer at its next look, within 200 ms;
    // the join still waits for the rest of the job.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

void SyncShell::ReadOptions()
{
    options_ = ReadSyncOptions(program_.seams.settingsBackend);
    // A period of zero or less, or an empty folder, turns periodic syncs off; otherwise start
    // restarts the count, so reading the options puts the next sync a full period away.
    const bool periodic = options_.everyMinutes > 0 && !options_.folder.empty();
    if (periodic)
        periodTimer_.start(std::chrono::minutes(options_.everyMinutes));
    else
        periodTimer_.stop();
    if (!options_.afterEachChange) changeTimer_.stop();
}

void SyncShell::SyncNow()
{
    if (!program_.store.IsOpen()) {
        program_.seams.ui.Beep(BeepKind::Refusal);
        return;
    }
    if (options_.folder.empty()) {
        program_.seams.ui.MessageBox(kNoFolder, kSyncCaption, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    Start(true);
}

void SyncShell::OnScheduleChanged()
{
    if (options_.afterEachChange && !options_.folder.empty()) changeTimer_.start();
}

std::string SyncShell::VdirPath() const
{
    QString folder = ToQString(options_.folder).trimmed();
    // For example, "~/cal" becomes the home folder followed by "/cal", while "~user/cal" stays as
    // it is.
    if (folder == QStringLiteral("~") || folder.startsWith(QStringLiteral("~/")))
        folder.replace(0, 1, QDir::homePath());
    return OnDisk(FromQString(folder));
}

void SyncShell::Start(bool told)
{
    if (running_) {
        again_ = true;
        againTold_ = againTold_ || told;
        return;
    }
    if (!program_.store.IsOpen() || options_.folder.empty()) return;
    // The automatic sync restarts the change timer, so it tries again after the change delay, and
    // keeps doing so while the save lasts.
    if (program_.runner.SaveInProgress) {
        // The window's own change holds the schedule: an automatic sync
        // waits for it, 同期 is refused aloud as other commands are.
        if (told)
            program_.runner.RefusedWhileBusy();
        else
            changeTimer_.start();
        return;
    }
    // The thread works only on these copies; a pair made of blanks trims to empty, so no
    // vdirsyncer runs.
    SyncJob job{OnDisk(program_.store.Paths().schedule),
                VdirPath(),
                FromQString(ToQString(options_.pair).trimmed()),
                program_.settings,
                TodayDate(program_.seams.clock),
                UtcStampNow()};
    running_ = true;
    told_ = told;
    stop_ = false;
    thread_ = std::thread([this, job = std::move(job)] {
        outcome_ = RunSyncJob(job, program_.seams.files, program_.seams.codePage, stop_);
        // OnEnded must run on the main thread, where the widgets and flags live; the queued call
        // posts it there.
        QMetaObject::invokeMethod(this, &SyncShell::OnEnded, Qt::QueuedConnection);
    });
}

void SyncShell::OnEnded()
{
    thread_.join();
    if (written_) written_();
    std::u16string line = MovedLine(outcome_);
    Ui& ui = program_.seams.ui;
    // For example, error E after 2 items were sent shows E, a line break, then "2 件送信, 0 件受信, 衝突
    // 0"; when nothing moved, E appears alone.
    if (!outcome_.error.empty()) {
        // What the first sync with the folder did stands even when a later
        // step failed.
        line = AnythingMoved(outcome_) ? outcome_.error + u"\r\n" + line : outcome_.error;
        ui.MessageBox(line, kSyncCaption, MessageButtons::Ok, MessageIcon::Warning);
    } else if (told_ || outcome_.conflicts != 0) {
        // An item kept twice is news even when nobody asked for the sync.
        std::u16string text = line;
        if (!outcome_.skipped.empty()) text += kSkippedHead;
        for (const SkippedFile& skipped : outcome_.skipped)
            text += u"\r\n" + Utf8ToUtf16(skipped.name) + u": " + Utf8ToUtf16(skipped.reason);
        ui.MessageBox(text, kSyncCaption, MessageButtons::Ok, MessageIcon::Information);
    }
    // Cleared before finished is emitted, so a slot that calls SyncNow starts a sync at once
    // instead of queueing it behind this one.
    running_ = false;
    emit finished(ToQString(line));
    if (!std::exchange(again_, false)) return;
    Start(std::exchange(againTold_, false));
}

}  // namespace dz
