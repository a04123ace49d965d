#include "app/sync_job.h"

#include "calendar/unicode_text.h"
#include "platform/qt/qt_text.h"
#include "seams/no_file_dialogs.h"
#include "seams/ui.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <chrono>
#include <string>

namespace dz {
namespace {

constexpr auto kVdirsyncer = u"vdirsyncer";
// A vdirsyncer that neither ends nor fails on its own (a server that never
// answers) is stopped after this long.
constexpr int kVdirsyncerLimitMs = 10 * 60 * 1000;
constexpr int kStopLookMs = 200;
// The last lines of vdirsyncer's output say why it failed.
constexpr int kOutputLinesShown = 5;

// Message boxes of a store on the job's thread, which may show none: the
// first one is kept to tell why the sync stopped, questions are answered
// the cautious way.
class KeptMessages final : public Ui {
public:
    MessageAnswer MessageBox(std::u16string_view text, std::u16string_view, MessageButtons buttons,
                             MessageIcon) override
    {
        if (first.empty()) first = text;
        return CautiousAnswer(buttons);
    }
    void Beep(BeepKind) override {}
    void SetWaitCursor(bool) override {}

    std::u16string first;
};

std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One sync with the folder, what moved added to `outcome`; false when it stopped.
bool SyncOnce(const SyncJob& job, FileSystem& files, const CodePage& codePage, SyncOutcome& outcome)
{
    KeptMessages messages;
    NoFileDialogs dialogs;
    SyncServices services{files, messages, dialogs, codePage, job.settings, job.stampUtc, job.today, NowNs(), {}};
    SyncResult result = SyncScheduleWithVdir({job.schedulePath, job.vdirPath}, services);
    outcome.sent += result.sent;
    outcome.received += result.received;
    outcome.conflicts += result.conflicts;
    outcome.skipped = std::move(result.skipped);
    if (result.error.empty()) return true;
    outcome.error = u"同期できませんでした。\r\n";
    if (!messages.first.empty()) outcome.error += messages.first + u"\r\n";
    outcome.error += Utf8ToUtf16(result.error);
    return false;
}

std::u16string LastLines(const QByteArray& output)
{
    QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() > kOutputLinesShown) lines = lines.mid(lines.size() - kOutputLinesShown);
    return FromQString(lines.join(QStringLiteral("\r\n")));
}

// `vdirsyncer sync PAIR`, found on the PATH and given its words as a list,
// never through a shell; nothing when it succeeded, else why not.
std::optional<std::u16string> RunVdirsyncer(const std::u16string& pair, const std::atomic<bool>& stop)
{
    const std::u16string named = std::u16string(kVdirsyncer) + u" sync " + pair;
    const QString program = QStandardPaths::findExecutable(ToQString(kVdirsyncer));
    if (program.isEmpty())
        return u"vdirsyncer が見つかりません。\r\nvdirsyncer を入れるか、ｵﾌﾟｼｮﾝの同期でﾍﾟｱを空にしてください。";
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("sync"), ToQString(pair)});
    // Nobody is there to type a password: one it asks for reads as none.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted()) return named + u" を始められませんでした。";
    for (int waited = 0; !process.waitForFinished(kStopLookMs); waited += kStopLookMs) {
        if (process.state() == QProcess::NotRunning) break;
        if (stop || waited >= kVdirsyncerLimitMs) {
            process.kill();
            process.waitForFinished();
            return named + u" を止めました。";
        }
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return std::nullopt;
    std::u16string why =
        named + u" が失敗しました (終了コード " + Utf8ToUtf16(std::to_string(process.exitCode())) + u")。";
    const std::u16string said = LastLines(process.readAll());
    if (!said.empty()) why += u"\r\n" + said;
    return why;
}

}  // namespace

SyncOutcome RunSyncJob(const SyncJob& job, FileSystem& files, const CodePage& codePage, const std::atomic<bool>& stop)
{
    SyncOutcome outcome;
    if (!SyncOnce(job, files, codePage, outcome) || job.pair.empty()) return outcome;
    if (std::optional<std::u16string> failed = RunVdirsyncer(job.pair, stop)) {
        outcome.error = std::move(*failed);
        return outcome;
    }
    SyncOnce(job, files, codePage, outcome);
    return outcome;
}

std::u16string MovedLine(const SyncOutcome& outcome)
{
    const auto number = [](int count) { return Utf8ToUtf16(std::to_string(count)); };
    return number(outcome.sent) + u" 件送信, " + number(outcome.received) + u" 件受信, 衝突 " +
           number(outcome.conflicts);
}

}  // namespace dz
