#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace dz {

// Keeps the program to one running instance per user. A later start hands its
// command line to the running instance over a local socket and then ends;
// what the command line means is for the receiving program to decide.
class SingleInstance {
public:
    using CommandLineHandler = std::function<void(const QString& commandLine)>;

    explicit SingleInstance(QString serverName);
    ~SingleInstance();

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // A socket path private to the current user: inside $XDG_RUNTIME_DIR when
    // it is set, otherwise inside a folder of the user's own (mode 0700) in
    // the temporary folder. Empty when that folder exists but is not safely
    // the user's.
    static QString DefaultInstanceName();

    // True once a running instance has acknowledged the command line. False
    // when no instance answers, or when one accepts the connection but does not
    // acknowledge within a couple of seconds.
    bool ForwardToRunning(const QString& commandLine);

    // Claims the name for this process. A socket file left behind by a crashed
    // instance is replaced; a socket that a live instance answers on never is.
    // False when another instance holds the name or no socket can be made.
    // Each forwarded command line reaches onCommandLine from the event loop.
    bool Listen(CommandLineHandler onCommandLine);

private:
    void Serve(QLocalSocket* peer);
    void Deliver(const QString& commandLine);

    QString name_;
    CommandLineHandler onCommandLine_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace dz
