/*
 * Lets one instance per user own a local socket and hands later starts' command lines to it. Start
 * probes the socket first: a live same-user listener makes this start Secondary, which then sends
 * an EncodeMessage frame through ForwardCommandLine. Otherwise any leftover socket is removed and
 * this instance listens as Primary. On the primary, AcceptConnections vets each peer and arms a
 * timeout, ReadFrom buffers bytes per socket in fBuffers until one whole frame arrives, and
 * Deliver decodes and emits it, while Refuse ends a bad connection.
 */
#include "platform/single_instance.h"

#include "core/shell/document_argument.h"

#include <QDir>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>
#include <sys/socket.h>
#include <unistd.h>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "quorvel.instance")

constexpr char kMagic[4] = {'Q', 'V', 'I', '1'};
constexpr qsizetype kHeaderBytes = 8;
constexpr int kProbeTimeoutMs = 1000;

// The payload's fields, or nothing when it is not NUL-terminated UTF-8.
bool DecodePayload(const QByteArray& payload, QStringList& fields)
{
    // The trailing NUL is required so a truncated payload is refused, and it is stripped before
    // splitting: "/w\0a\0" yields ["/w", "a"].
    if (payload.isEmpty() || !payload.endsWith('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(payload.first(payload.size() - 1));
    // The stateless decoder reports bytes that are not valid UTF-8 through hasError.
    if (decoder.hasError())
        return false;
    fields = text.split(QChar(0));
    return true;
}

} // namespace

bool LocalPeerIsSameUser(qintptr descriptor)
{
#ifdef SO_PEERCRED
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    // A negative descriptor or a failed query counts as another user. SO_PEERCRED gives the peer's
    // uid, which is compared with this process's effective uid.
    if (descriptor < 0 || getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == geteuid();
#else
    Q_UNUSED(descriptor);
    return true;
#endif
}

TSingleInstance::TSingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), fSocketPath(std::move(socketPath))
{
    fServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&fServer, &QLocalServer::newConnection, this, &TSingleInstance::AcceptConnections);
}

TSingleInstance::~TSingleInstance()
{
    fServer.close();
}

QString TSingleInstance::DefaultSocketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The uid keeps users apart when the folder is shared, as a temp folder is: uid 1000 gives
    // "quorvel-1000.instance".
    return folder + QStringLiteral("/quorvel-") + QString::number(geteuid()) + QStringLiteral(".instance");
}

bool TSingleInstance::Listen()
{
    if (!fServer.listen(fSocketPath))
        return false;
    fRole = TRole::Primary;
    return true;
}

TSingleInstance::TRole TSingleInstance::Start()
{
    // A later call on the primary does not probe its own socket.
    if (fRole == TRole::Primary)
        return fRole;
    // Listening would replace the socket of a running instance, so look for one first.
    QLocalSocket probe;
    probe.connectToServer(fSocketPath);
    if (probe.waitForConnected(kProbeTimeoutMs)) {
        // A listener of another user blocks this path but is not forwarded to, so this start runs
        // Alone.
        fRole = LocalPeerIsSameUser(probe.socketDescriptor()) ? TRole::Secondary : TRole::Alone;
        probe.abort();
        return fRole;
    }
    // Nobody listens: whatever is left at the path is a socket of an instance that crashed.
    QLocalServer::removeServer(fSocketPath);
    if (Listen())
        return fRole;
    qCWarning(lcInstance).noquote() << "cannot listen on" << fSocketPath << ':' << fServer.errorString();
    fRole = TRole::Alone;
    return fRole;
}

QByteArray TSingleInstance::EncodeMessage(const QStringList& args, const QString& workingDir)
{
    QByteArray payload;
    // The working folder is always the first field, which Deliver relies on.
    for (const QString& field : QStringList{workingDir} + args) {
        // NUL separates the fields, so a field containing one could not be decoded back.
        if (field.contains(QChar(0)))
            return {};
        payload += field.toUtf8();
        payload += '\0';
        if (payload.size() > MaxMessageBytes)
            return {};
    }
    QByteArray frame(kMagic, sizeof kMagic);
    char length[4];
    // Example: workingDir "/w" and args ["a"] give a 5-byte payload, so the frame is "QVI1", then
    // 00 00 00 05, then the payload, 13 bytes in all.
    qToBigEndian(quint32(payload.size()), length);
    frame.append(length, 4);
    return frame + payload;
}

bool TSingleInstance::ForwardCommandLine(const QStringList& args, const QString& workingDir, int timeoutMs)
{
    const QByteArray frame = EncodeMessage(args, workingDir);
    if (frame.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(fSocketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // Checked before writing so the command line never goes to another user's listener.
    if (!LocalPeerIsSameUser(socket.socketDescriptor())) {
        socket.abort();
        return false;
    }
    socket.write(frame);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeoutMs))
            return false;
    socket.disconnectFromServer();
    return true;
}

void TSingleInstance::AcceptConnections()
{
    while (QLocalSocket* socket = fServer.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The buffer entry goes with the socket, so fBuffers never keeps a deleted pointer.
        connect(socket, &QObject::destroyed, this, [this, socket] { fBuffers.remove(socket); });
        if (!LocalPeerIsSameUser(socket->socketDescriptor())) {
            Refuse(socket, QStringLiteral("the peer is another user"));
            continue;
        }
        // Parented to the socket so it dies with it. A peer that sends too little is cut off after
        // ReceiveTimeoutMs.
        auto* timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this,
                [this, socket] { Refuse(socket, QStringLiteral("the message did not arrive in time")); });
        timer->start(ReceiveTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
        // Bytes may already have arrived before readyRead was connected.
        ReadFrom(socket);
    }
}

void TSingleInstance::ReadFrom(QLocalSocket* socket)
{
    QByteArray& buffer = fBuffers[socket];
    buffer += socket->readAll();
    if (buffer.size() < kHeaderBytes)
        return;
    if (!buffer.startsWith(QByteArray(kMagic, sizeof kMagic)))
        return Refuse(socket, QStringLiteral("not a command-line message"));
    const qsizetype length = qFromBigEndian<quint32>(buffer.constData() + 4);
    if (length > MaxMessageBytes)
        return Refuse(socket, QStringLiteral("the message is over the size limit"));
    // Each connection carries exactly one message, so any extra byte gets it refused.
    if (buffer.size() > kHeaderBytes + length)
        return Refuse(socket, QStringLiteral("bytes after the message"));
    if (buffer.size() < kHeaderBytes + length)
        return;
    const QByteArray payload = buffer.sliced(kHeaderBytes);
    fBuffers.remove(socket);
    // The socket's signals to this object are cut so that later data cannot rerun ReadFrom.
    socket->disconnect(this);
    socket->disconnectFromServer();
    Deliver(payload);
}

void TSingleInstance::Refuse(QLocalSocket* socket, const QString& reason)
{
    qCWarning(lcInstance).noquote() << "refused a message from a later start:" << reason;
    fBuffers.remove(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit MessageRefused(reason);
}

void TSingleInstance::Deliver(const QByteArray& payload)
{
    QStringList fields;
    if (!DecodePayload(payload, fields)) {
        qCWarning(lcInstance) << "refused a message from a later start: not UTF-8 text fields";
        emit MessageRefused(QStringLiteral("not UTF-8 text fields"));
        return;
    }
    // split always yields at least one field, so takeFirst is valid.
    const QString workingDir = fields.takeFirst();
    emit CommandLineReceived(fields, workingDir);
    const QString document = FirstDocumentArgument(fields, workingDir);
    if (!document.isEmpty())
        emit OpenDocumentRequested(document);
}

} // namespace qv
