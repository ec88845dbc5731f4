#pragma once

#include <QByteArray>
#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalSocket;

namespace qv {

// Keeps the program to one instance per user and hands the command line of a second start to
// the running one.
//
// The running instance listens on a local socket in the user's runtime folder (owner-only
// access). A second start connects, checks that the listener belongs to the same user, sends
// its working folder and arguments in one framed message and exits. The running instance takes
// messages only from the same user (checked on the socket where the platform allows), refuses
// anything over MaxMessageBytes, malformed or not UTF-8, and of a valid message acts only on
// the first argument that is an existing regular ".qvdoc" file.
//
// Message: "QVI1", the payload length (32-bit big-endian), the payload: the working folder and
// the arguments in UTF-8, each ended by a NUL byte.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype MaxMessageBytes = 64 * 1024;
    static constexpr int ReceiveTimeoutMs = 5000;

    enum class TRole {
        Primary,   // this is the running instance and listens for later starts
        Secondary, // another instance runs: forward the command line to it and exit
        Alone,     // neither could be arranged (e.g. a socket of another user is in the way)
    };

    // `socketPath`: the listening socket; the default is DefaultSocketPath().
    explicit TSingleInstance(QString socketPath = DefaultSocketPath(), QObject* parent = nullptr);
    ~TSingleInstance() override;

    // The per-user socket path: "quorvel-<uid>.instance" in the user's runtime folder.
    static QString DefaultSocketPath();
    const QString& SocketPath() const { return fSocketPath; }

    // Becomes the running instance, or finds the one that runs. A socket left behind by a
    // crashed instance is removed and taken over.
    TRole Start();
    TRole Role() const { return fRole; }

    // Sends the command line to the running instance. False when none answers within
    // `timeoutMs`, the listener belongs to another user, or the message is over the limit.
    [[nodiscard]] bool ForwardCommandLine(const QStringList& args, const QString& workingDir,
                                          int timeoutMs = 3000);

    // The frame of one message; empty when it would exceed MaxMessageBytes.
    static QByteArray EncodeMessage(const QStringList& args, const QString& workingDir);

signals:
    // A valid message from a later start, with its arguments and working folder.
    void CommandLineReceived(const QStringList& args, const QString& workingDir);
    // The document that a later start asked to open (FirstDocumentArgument of its message).
    void OpenDocumentRequested(const QString& path);
    // A connection or message was refused; `reason` says why (for the log and for tests).
    void MessageRefused(const QString& reason);

private:
    void AcceptConnections();
    void ReadFrom(QLocalSocket* socket);
    void Refuse(QLocalSocket* socket, const QString& reason);
    void Deliver(const QByteArray& payload);
    bool Listen();

    QString fSocketPath;
    QLocalServer fServer;
    QHash<QLocalSocket*, QByteArray> fBuffers; // what each connection has sent so far
    TRole fRole = TRole::Alone;
};

// True when the process at the other end of the connected local socket `descriptor` runs as the
// same user as this one. Where the platform cannot tell, true.
bool LocalPeerIsSameUser(qintptr descriptor);

} // namespace qv
