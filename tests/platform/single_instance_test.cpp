/*
 * Tests SingleInstance end to end through instance_probe processes and raw QLocalSocket peers.
 * Each probe either forwards its command line or listens and prints what it receives. The raw
 * peers write the wire format by hand: a four-byte big-endian length, then UTF-8 text, which the
 * listener answers with one acknowledgement byte. The tests cover the default socket name,
 * forwarding, the 64 * 1024 character limit, owner-only permissions, sockets left by crashes,
 * racing starts, and peers sending nonsense, partial or oversized frames.
 */
#include "platform/qt/single_instance.h"
#include "fakes/scoped_environment.h"
#include "fakes/temp_folder.h"
#include "qt/test_application.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dz {
namespace {

// Bounds every wait in this file, so a hang fails a test instead of blocking it forever.
constexpr int kGenerousWaitMs = 30000;
// Stands in for a line that never came, so a failed expectation shows why.
const std::string kNoLine = "<no line: the probe ended or stayed silent>";

// The wire format, written out by hand so that tests can misbehave on purpose.
QByteArray FrameOf(const QByteArray& utf8, quint32 declaredLength)
{
    // declaredLength may differ from the payload size so tests can send lying headers. It goes
    // big-endian into the first four bytes.
    QByteArray frame(4, '\0');
    qToBigEndian(declaredLength, frame.data());
    return frame + utf8;
}

QByteArray FrameOf(const QByteArray& utf8) { return FrameOf(utf8, static_cast<quint32>(utf8.size())); }

// The single byte a listener sends back once it holds a whole frame.
const QByteArray kAcknowledgement(1, '\x06');

// Turns the event loop in 20 ms slices until done is true, returning false once kGenerousWaitMs
// passes. This is needed when the listener lives in this process and can only act while events
// run.
bool ProcessEventsUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(kGenerousWaitMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// One start of the program, played by instance_probe, read line by line.
class Probe {
public:
    Probe(QString name, const QString& commandLine) : name_(std::move(name))
    {
        process_.setProgram(DZ_INSTANCE_PROBE);
        process_.setArguments({name_, commandLine});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
    }

    ~Probe()
    {
        // A probe still running at destruction is killed, so no stray instance holds a socket
        // name.
        if (process_.state() != QProcess::NotRunning) Crash();
    }

    const QString& Name() const { return name_; }

    std::string NextLine()
    {
        const QDeadlineTimer deadline(kGenerousWaitMs);
        // A wake-up may bring only part of a line, so this loops until a whole line is buffered; a
        // probe that ends makes waitForReadyRead fail and the wait stop early.
        while (!process_.canReadLine()) {
            if (deadline.hasExpired()) return kNoLine;
            if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())) && !process_.canReadLine()) {
                return kNoLine;
            }
        }
        // chopped(1) drops the newline that Qt::endl wrote.
        return QString::fromUtf8(process_.readLine()).chopped(1).toStdString();
    }

    // Ends the probe the way a crash would: it gets no chance to tidy up.
    void Crash()
    {
        // kill gives the probe no chance to remove its socket file.
        process_.kill();
        process_.waitForFinished(kGenerousWaitMs);
    }

    bool Finish() { return process_.waitForFinished(kGenerousWaitMs); }
    int ExitCode() const { return process_.exitCode(); }
    QByteArray RemainingOutput() { return process_.readAllStandardOutput(); }

private:
    QString name_;
    QProcess process_;
};

void ExpectForwarded(const QString& name, const QString& commandLine)
{
    Probe second(name, commandLine);
    EXPECT_EQ(second.NextLine(), "forwarded");
    EXPECT_TRUE(second.Finish());
    EXPECT_EQ(second.ExitCode(), 0);
}

void ExpectReceived(Probe& first, const QString& commandLine)
{
    EXPECT_EQ(first.NextLine(), "received: " + commandLine.toStdString());
}

// Quits the first probe through a forwarded "quit". Empty remaining output shows nothing further
// was printed after it.
void ExpectQuits(Probe& first)
{
    ExpectForwarded(first.Name(), "quit");
    ExpectReceived(first, "quit");
    EXPECT_TRUE(first.Finish());
    EXPECT_EQ(first.ExitCode(), 0);
    EXPECT_EQ(first.RemainingOutput(), QByteArray());
}

std::unique_ptr<QLocalSocket> ConnectTo(const QString& name)
{
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(name);
    EXPECT_TRUE(socket->waitForConnected(kGenerousWaitMs));
    return socket;
}

// Returns only once the bytes have left the socket's buffer, so a following pause or abort comes
// after they were written.
void Send(QLocalSocket& socket, const QByteArray& bytes)
{
    socket.write(bytes);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kGenerousWaitMs)) break;
    }
}

class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override { TestApplication(); }

    QString Name() const { return QString::fromStdString(folder_.PathOf("instance.sock")); }

private:
    TempFolder folder_;
};

TEST_F(SingleInstanceTest, DefaultNameIsASocketInTheRuntimeFolder)
{
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", "/run/user/4242");
    EXPECT_EQ(SingleInstance::DefaultInstanceName().toStdString(), "/run/user/4242/duzarodivaz.sock");
}

TEST_F(SingleInstanceTest, DefaultNameWithoutRuntimeFolderCarriesTheUserId)
{
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    // Without XDG_RUNTIME_DIR, the socket goes in a per-user folder under the temp path, named
    // with the uid and created with mode 0700.
    const std::string folder = QDir::tempPath().toStdString() + "/duzarodivaz-" + std::to_string(getuid());
    EXPECT_EQ(SingleInstance::DefaultInstanceName().toStdString(), folder + "/duzarodivaz.sock");
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A folder others can write into is not trusted with the socket.
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    // An empty name means no socket is used. The mode is then restored, so later runs find the
    // folder as it was made.
    EXPECT_TRUE(SingleInstance::DefaultInstanceName().isEmpty());
    ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
}

TEST_F(SingleInstanceTest, NothingToForwardToWhenNoInstanceRuns)
{
    EXPECT_FALSE(SingleInstance(Name()).ForwardToRunning("Update"));
}

TEST_F(SingleInstanceTest, SecondStartsHandTheirCommandLinesUnchangedToTheFirst)
{
    Probe first(Name(), "AppRunAtTime");
    ASSERT_EQ(first.NextLine(), "listening");

    // Names differing only in case, an empty line, and Japanese with half-width kana and doubled
    // spaces must all arrive unchanged.
    for (const QString commandLine :
         {"AppRunAtTime", "Update", "appruntime", "APPRUNATTIME", "", "予定 ｽｹｼﾞｭｰﾙ  two  spaces"}) {
        ExpectForwarded(Name(), commandLine);
        ExpectReceived(first, commandLine);
    }
    ExpectQuits(first);
}

TEST_F(SingleInstanceTest, CommandLineAtTheSizeLimitIsForwarded)
{
    Probe first(Name(), "");
    ASSERT_EQ(first.NextLine(), "listening");

    const QString longest(64 * 1024, QChar('x'));
    ExpectForwarded(Name(), longest);
    ExpectReceived(first, longest);
    ExpectQuits(first);
}

TEST_F(SingleInstanceTest, CommandLineOverTheSizeLimitIsRefusedWithoutHarm)
{
    Probe first(Name(), "");
    ASSERT_EQ(first.NextLine(), "listening");

    // One character over the limit: this start can neither forward nor take the name, so it exits
    // 1, and the first instance keeps working.
    Probe second(Name(), QString(64 * 1024 + 1, QChar('x')));
    EXPECT_EQ(second.NextLine(), "not listening");
    EXPECT_TRUE(second.Finish());
    EXPECT_EQ(second.ExitCode(), 1);

    ExpectQuits(first);
}

TEST_F(SingleInstanceTest, ListenerInThisProcessDeliversThroughTheEventLoop)
{
    std::vector<QString> received;
    {
        SingleInstance instance(Name());
        // The listener runs in the test process, so its callback fires only while
        // ProcessEventsUntil turns the event loop.
        ASSERT_TRUE(instance.Listen([&](const QString& commandLine) { received.push_back(commandLine); }));

        QProcess second;
        second.start(DZ_INSTANCE_PROBE, {Name(), "AppRunAtTime"});
        ASSERT_TRUE(ProcessEventsUntil([&] { return second.state() == QProcess::NotRunning; }));
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_EQ(second.readAllStandardOutput(), "forwarded\n");

        ASSERT_TRUE(ProcessEventsUntil([&] { return !received.empty(); }));
        EXPECT_EQ(received, std::vector<QString>{"AppRunAtTime"});
    }
    // Destroying the SingleInstance at the end of the block removes its socket file.
    EXPECT_FALSE(std::filesystem::exists(Name().toStdString())) << "a clean end leaves no socket behind";
}

TEST_F(SingleInstanceTest, SocketIsOpenToItsOwnerOnly)
{
    SingleInstance instance(Name());
    ASSERT_TRUE(instance.Listen([](const QString&) {}));

    using std::filesystem::perms;
    // No group or other bits may be set; owner write must be, as connecting to a Unix socket needs
    // it.
    const perms permissions = std::filesystem::status(Name().toStdString()).permissions();
    EXPECT_EQ(permissions & (perms::group_all | perms::others_all), perms::none);
    EXPECT_NE(permissions & perms::owner_write, perms::none);
}

TEST_F(SingleInstanceTest, SocketLeftByACrashedInstanceDoesNotStopANewOne)
{
    {
        Probe crashed(Name(), "");
        ASSERT_EQ(crashed.NextLine(), "listening");
        crashed.Crash();
    }
    ASSERT_TRUE(std::filesystem::exists(Name().toStdString()));
    // The leftover file must neither count as a running instance nor stop a new probe from
    // listening.
    EXPECT_FALSE(SingleInstance(Name()).ForwardToRunning("Update"));

    Probe first(Name(), "");
    ASSERT_EQ(first.NextLine(), "listening");
    ExpectForwarded(Name(), "AppRunAtTime");
    ExpectReceived(first, "AppRunAtTime");
    ExpectQuits(first);
}

TEST_F(SingleInstanceTest, SecondListenerDoesNotTakeTheNameFromALiveInstance)
{
    Probe first(Name(), "");
    ASSERT_EQ(first.NextLine(), "listening");

    SingleInstance intruder(Name());
    // Listen must not replace a socket a live instance answers on, though the intruder can still
    // forward through it.
    EXPECT_FALSE(intruder.Listen([](const QString&) {}));
    EXPECT_TRUE(intruder.ForwardToRunning("Update"));
    ExpectReceived(first, "Update");

    // The name still leads to the first instance.
    ExpectForwarded(Name(), "AppRunAtTime");
    ExpectReceived(first, "AppRunAtTime");
    ExpectQuits(first);
}

TEST_F(SingleInstanceTest, SimultaneousStartsEndWithExactlyOneListener)
{
    constexpr int kStarts = 4;
    std::vector<std::unique_ptr<Probe>> starts;
    // Four probes start at once. Exactly one must win the name; each of the others either forwards
    // or, losing the race, reports not listening.
    for (int i = 0; i < kStarts; ++i) starts.push_back(std::make_unique<Probe>(Name(), "racer"));

    Probe* first = nullptr;
    int listening = 0;
    int forwarded = 0;
    int refused = 0;
    for (auto& start : starts) {
        const std::string line = start->NextLine();
        if (line == "listening") {
            ++listening;
            first = start.get();
        }
        forwarded += line == "forwarded";
        refused += line == "not listening";
    }
    ASSERT_EQ(listening, 1);
    EXPECT_EQ(forwarded + refused, kStarts - 1);

    for (int i = 0; i < forwarded; ++i) ExpectReceived(*first, "racer");
    ExpectQuits(*first);
}

TEST_F(SingleInstanceTest, CommandLineArrivingInPiecesIsDeliveredWhole)
{
    Probe first(Name(), "");
    ASSERT_EQ(first.NextLine(), "listening");

    // Three-byte pieces split the header and the Japanese characters alike.
    const QString commandLine = "予定を確認 AppRunAtTime";
    // Three-byte pieces split the four-byte header and let the three-byte UTF-8 characters
    // straddle pieces, yet the listener must wait for the whole frame before delivering.
    const QByteArray frame = FrameOf(commandLine.toUtf8());
    const auto peer = ConnectTo(Name());
    for (qsizetype at = 0; at < frame.size(); at += 3) {
        Send(*peer, frame.mid(at, 3));
        QThread::msleep(10);
    }
    ASSERT_TRUE(peer->waitForReadyRead(kGenerousWaitMs));
    EXPECT_EQ(peer->readAll(), kAcknowledgement);
    ExpectReceived(first, commandLine);
    ExpectQuits(first);
}

TEST_F(SingleInstanceTest, BrokenPeersNeitherStopNorBlockTheFirstInstance)
{
    Probe first(Name(), "");
    ASSERT_EQ(first.NextLine(), "listening");

    // This peer connects and sends nothing; the others are handled while it stays connected, so
    // one idle peer blocks no one.
    const auto silent = ConnectTo(Name());

    const auto chatty = ConnectTo(Name());
    Send(*chatty, "hello, is anybody there?");
    EXPECT_TRUE(chatty->waitForDisconnected(kGenerousWaitMs)) << "nonsense is hung up on";

    const auto boastful = ConnectTo(Name());
    // A header claiming 0xFFFFFFFF bytes is refused rather than waited for.
    Send(*boastful, FrameOf("abc", 0xFFFFFFFF));
    EXPECT_TRUE(boastful->waitForDisconnected(kGenerousWaitMs)) << "an oversized frame is hung up on";

    const auto quitter = ConnectTo(Name());
    // Promises ten bytes, sends three and drops the connection; the half frame must be discarded.
    Send(*quitter, FrameOf("abc", 10));
    quitter->abort();

    ExpectForwarded(Name(), "Update");
    ExpectReceived(first, "Update");

    // By now the listener must have hung up on the silent peer, and forwarding still works after
    // that.
    EXPECT_TRUE(silent->waitForDisconnected(kGenerousWaitMs)) << "a silent peer is given up on";
    ExpectForwarded(Name(), "AppRunAtTime");
    ExpectReceived(first, "AppRunAtTime");
    ExpectQuits(first);
}

}  // namespace
}  // namespace dz
