/*
 * Tests the single-instance channel over a local socket in a temporary folder. The first
 * TSingleInstance to Start becomes primary and listens; later ones become secondary and forward
 * their command line together with their working folder. The fixture records the primary's three
 * signals into lists. SendRaw writes hand-made frames (a QVI1 tag, a big-endian length, then the
 * payload) and spins until the primary has received or refused one more message. The tests cover
 * forwarding and opening documents, refusing oversized or malformed frames, taking over a stale
 * socket file, and the per-user default path.
 */
#include "platform/single_instance.h"
#include "platform/test_application.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace qv {
namespace {

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::TestApplication();
        ASSERT_TRUE(fDir.isValid());
        // Each test gets its own socket path inside the temporary folder, apart from the per-user
        // default path.
        fPrimary = std::make_unique<TSingleInstance>(SocketPath());
        ASSERT_EQ(fPrimary->Start(), TSingleInstance::TRole::Primary);
        QObject::connect(fPrimary.get(), &TSingleInstance::CommandLineReceived,
                         [this](const QStringList& args, const QString&) { fReceived << args; });
        QObject::connect(fPrimary.get(), &TSingleInstance::OpenDocumentRequested,
                         [this](const QString& path) { fOpened << path; });
        QObject::connect(fPrimary.get(), &TSingleInstance::MessageRefused,
                         [this](const QString& reason) { fRefused << reason; });
    }

    QString SocketPath() const { return fDir.filePath(QStringLiteral("instance")); }

    // Creates an empty file and answers its full path. A failed open fails the test but the path
    // is still returned.
    QString Touch(const QString& name)
    {
        QFile file(fDir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }

    // Sends raw bytes as a later start would, and waits until the primary has dealt with them.
    void SendRaw(const QByteArray& bytes)
    {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(bytes);
        socket.waitForBytesWritten(2000);
        // Summing both lists lets one wait cover either outcome, accepted or refused. It only
        // waits for progress, not for a particular kind.
        const int before = fRefused.size() + fReceived.size();
        EXPECT_TRUE(test::SpinUntil([&] { return fRefused.size() + fReceived.size() > before; }));
    }

    static QByteArray Header(quint32 length)
    {
        QByteArray header("QVI1");
        char bytes[4];
        // Big-endian order puts the most significant byte first, e.g. a length of 5 follows the
        // tag as the bytes 00 00 00 05.
        qToBigEndian(length, bytes);
        return header + QByteArray(bytes, 4);
    }

    QTemporaryDir fDir;
    std::unique_ptr<TSingleInstance> fPrimary;
    QList<QStringList> fReceived;
    QStringList fOpened;
    QStringList fRefused;
};

TEST_F(SingleInstance, ASecondStartForwardsItsCommandLineAndTheDocumentIsOpened)
{
    const QString doc = Touch(QStringLiteral("lesson.qvdoc"));
    Touch(QStringLiteral("notes.txt"));
    TSingleInstance second(SocketPath());
    ASSERT_EQ(second.Start(), TSingleInstance::TRole::Secondary);

    // A relative name is resolved in the second start's folder, not the running instance's.
    ASSERT_TRUE(second.ForwardCommandLine({QStringLiteral("notes.txt"), QStringLiteral("lesson.qvdoc")},
                                          fDir.path()));
    ASSERT_TRUE(test::SpinUntil([&] { return !fOpened.isEmpty(); }));
    // Only the existing .qvdoc file is opened, with its path cleaned and resolved in the folder
    // the second start passed.
    EXPECT_EQ(fOpened, QStringList{QDir::cleanPath(doc)});
    EXPECT_EQ(fReceived.value(0), (QStringList{QStringLiteral("notes.txt"), QStringLiteral("lesson.qvdoc")}));

    // Paths that are no existing .qvdoc file arrive but open nothing.
    ASSERT_TRUE(second.ForwardCommandLine({QStringLiteral("notes.txt"), QStringLiteral("/etc/passwd"),
                                           QStringLiteral("missing.qvdoc"), fDir.path()},
                                          fDir.path()));
    ASSERT_TRUE(test::SpinUntil([&] { return fReceived.size() == 2; }));
    // Still one document opened: the second batch holds a text file, a system file, a missing name
    // and a folder, none an existing .qvdoc file.
    EXPECT_EQ(fOpened.size(), 1);
    // Ignoring such paths is not a refusal, because the message itself was well formed.
    EXPECT_TRUE(fRefused.isEmpty());
}

TEST_F(SingleInstance, RefusesOversizedAndMalformedMessages)
{
    const QString doc = Touch(QStringLiteral("lesson.qvdoc"));
    // A header announcing more than the limit is refused before the payload is read.
    SendRaw(Header(quint32(TSingleInstance::MaxMessageBytes + 1)) + QByteArray(1000, 'x'));
    SendRaw("HELLO123"); // not a command-line message
    // Two null-terminated fields, a folder then a path, framed as EncodeMessage would frame them.
    // Only the second field's bytes are not valid UTF-8.
    const QByteArray payload = QByteArray("/tmp\0", 5) + QByteArray("\xff\xfe.qvdoc", 8) + '\0';
    SendRaw(Header(quint32(payload.size())) + payload); // not UTF-8
    const QByteArray valid = QDir::tempPath().toUtf8() + '\0' + doc.toUtf8() + '\0';
    // The length matches the valid message, but extra bytes follow it, so the whole frame is
    // refused and its existing document opens nothing.
    SendRaw(Header(quint32(valid.size())) + valid + "extra"); // bytes after the message
    // Each of the four raw sends is expected to be refused exactly once. On failure the joined
    // reasons are printed.
    EXPECT_EQ(fRefused.size(), 4) << fRefused.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(fRefused.value(0).contains(QStringLiteral("size limit")));
    EXPECT_TRUE(fReceived.isEmpty());
    EXPECT_TRUE(fOpened.isEmpty());

    // The sender refuses to build a message over the limit at all.
    const QStringList huge{QString(TSingleInstance::MaxMessageBytes, QLatin1Char('a'))};
    EXPECT_TRUE(TSingleInstance::EncodeMessage(huge, QString()).isEmpty());
    TSingleInstance second(SocketPath());
    EXPECT_FALSE(second.ForwardCommandLine(huge, fDir.path()));

    // The channel still works afterwards.
    SendRaw(TSingleInstance::EncodeMessage({doc}, fDir.path()));
    ASSERT_TRUE(test::SpinUntil([&] { return !fOpened.isEmpty(); }));
}

TEST_F(SingleInstance, ASocketLeftByACrashedInstanceIsTakenOver)
{
    // The primary is destroyed first so that nothing listens on the path.
    fPrimary.reset();
    // A crash leaves the socket file behind with nobody listening on it.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(SocketPath());
    // sun_path must hold the path plus a terminating null, which the zero-initialised address
    // supplies.
    ASSERT_LT(std::size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    // Binding creates the socket file. Closing without ever listening leaves that file with nobody
    // behind it, as a crash would.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
    ASSERT_TRUE(QFile::exists(SocketPath()));

    TSingleInstance restarted(SocketPath());
    // The new start finds the stale file but no listener, and takes the path over as primary. A
    // further start then reaches it as secondary.
    EXPECT_EQ(restarted.Start(), TSingleInstance::TRole::Primary);
    TSingleInstance second(SocketPath());
    EXPECT_EQ(second.Start(), TSingleInstance::TRole::Secondary);
}

TEST(SingleInstancePeer, TheSocketPathIsPerUserInThePrivateRuntimeFolder)
{
    const QString path = TSingleInstance::DefaultSocketPath();
    // The name carries the effective user id, e.g. quorvel-1000.instance for uid 1000.
    EXPECT_TRUE(path.endsWith(QStringLiteral("/quorvel-%1.instance").arg(geteuid()))) << path.toStdString();
    // An invalid descriptor is never taken as belonging to the same user.
    EXPECT_FALSE(LocalPeerIsSameUser(-1));
}

} // namespace
} // namespace qv
