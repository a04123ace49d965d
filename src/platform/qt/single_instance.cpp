#include "platform/qt/single_instance.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMetaObject>
#include <QTimer>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace dz {

namespace {

// On the wire a command line is its UTF-8 length as four big-endian bytes
// followed by the UTF-8 bytes; the receiver answers with one byte.
constexpr qsizetype kHeaderBytes = 4;
constexpr quint32 kMaxCommandLineBytes = 64 * 1024;
constexpr char kAcknowledgement = '\x06';

// Long enough for a busy running instance to come round to its event loop.
constexpr int kAnswerWaitMs = 2000;
// A peer that has not sent its whole frame by then is broken or hostile.
constexpr int kPeerPatienceMs = 5000;
constexpr int kNameLockWaitMs = 5000;

QByteArray EncodeFrame(const QString& commandLine)
{
    const QByteArray text = commandLine.toUtf8();
    QByteArray frame(kHeaderBytes, '\0');
    qToBigEndian(static_cast<quint32>(text.size()), frame.data());
    return frame + text;
}

// What the bytes received so far from one peer amount to.
struct Frame {
    enum class State { Incomplete, Complete, Invalid };
    State state;
    QString commandLine;
};

Frame DecodeFrame(const QByteArray& received)
{
    if (received.size() < kHeaderBytes) return {Frame::State::Incomplete, {}};
    const quint32 length = qFromBigEndian<quint32>(received.constData());
    if (length > kMaxCommandLineBytes) return {Frame::State::Invalid, {}};
    if (received.size() < kHeaderBytes + static_cast<qsizetype>(length)) {
        return {Frame::State::Incomplete, {}};
    }
    return {Frame::State::Complete, QString::fromUtf8(received.constData() + kHeaderBytes, length)};
}

void Drop(QLocalSocket* peer)
{
    peer->abort();
    peer->deleteLater();
}

// Whether anybody answers on a name, judged by connecting to it.
enum class NameState { Free, Stale, Taken };

NameState Inspect(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(kAnswerWaitMs)) return NameState::Taken;
    switch (socket.error()) {
    case QLocalSocket::ServerNotFoundError: return NameState::Free;
    case QLocalSocket::ConnectionRefusedError: return NameState::Stale;
    default:
        // Unreachable, full or not ours: nothing to remove on a guess.
        return NameState::Taken;
    }
}

// The file QLocalServer binds for a name.
QString SocketPath(const QString& name)
{
    return QDir::isAbsolutePath(name) ? name : QDir(QDir::tempPath()).filePath(name);
}

}  // namespace

SingleInstance::SingleInstance(QString serverName) : name_(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultInstanceName()
{
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeFolder.isEmpty()) return QDir(runtimeFolder).filePath("duzarodivaz.sock");
    // Without a runtime folder the socket goes into a folder of our own in
    // the shared temp folder: a name there could be taken by another user,
    // who would then receive our command lines.
    const QString privateFolder = QDir(QDir::tempPath()).filePath(QStringLiteral("duzarodivaz-%1").arg(getuid()));
    mkdir(QFile::encodeName(privateFolder).constData(), 0700);
    struct stat info {};
    const bool ours = lstat(QFile::encodeName(privateFolder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
                      info.st_uid == getuid() && (info.st_mode & 077) == 0;
    if (!ours) return QString();
    return QDir(privateFolder).filePath(QStringLiteral("duzarodivaz.sock"));
}

bool SingleInstance::ForwardToRunning(const QString& commandLine)
{
    QLocalSocket running;
    running.connectToServer(name_);
    if (!running.waitForConnected(kAnswerWaitMs)) return false;
    running.write(EncodeFrame(commandLine));
    const QDeadlineTimer deadline(kAnswerWaitMs);
    while (running.bytesAvailable() == 0) {
        if (!running.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return false;
    }
    return running.read(1) == QByteArray(1, kAcknowledgement);
}

bool SingleInstance::Listen(CommandLineHandler onCommandLine)
{
    // With owner-only access Qt binds the socket in a private folder and
    // renames it over the name, so listen() would silently take the name from
    // a live instance. Whether the name is free is therefore settled by
    // connecting first, under a lock so that two simultaneous starts cannot
    // both find it free.
    QLockFile nameLock(SocketPath(name_) + ".lock");
    if (!nameLock.tryLock(kNameLockWaitMs)) return false;
    switch (Inspect(name_)) {
    case NameState::Taken: return false;
    case NameState::Stale:
        if (!QLocalServer::removeServer(name_)) return false;
        break;
    case NameState::Free: break;
    }

    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name_)) return false;

    onCommandLine_ = std::move(onCommandLine);
    server_ = std::move(server);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) Serve(peer);
    });
    return true;
}

void SingleInstance::Serve(QLocalSocket* peer)
{
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    QTimer::singleShot(kPeerPatienceMs, peer, [peer] { Drop(peer); });

    auto received = std::make_shared<QByteArray>();
    QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer, received] {
        received->append(peer->readAll());
        const Frame frame = DecodeFrame(*received);
        switch (frame.state) {
        case Frame::State::Incomplete: return;
        case Frame::State::Invalid: Drop(peer); return;
        case Frame::State::Complete:
            // One command line per connection; anything after it is ignored.
            QObject::disconnect(peer, &QLocalSocket::readyRead, peer, nullptr);
            // Sent straight away: the handler may keep the event loop busy
            // for longer than the forwarding start is willing to wait.
            peer->write(&kAcknowledgement, 1);
            peer->flush();
            peer->disconnectFromServer();
            Deliver(frame.commandLine);
            return;
        }
    });
}

void SingleInstance::Deliver(const QString& commandLine)
{
    // Queued, so that the handler may open dialogs or stop the program without
    // running inside the socket's own signal.
    QMetaObject::invokeMethod(
        server_.get(), [this, commandLine] { onCommandLine_(commandLine); }, Qt::QueuedConnection);
}

}  // namespace dz
