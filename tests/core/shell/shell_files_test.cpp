/*
 * Checks two shell helpers: the bytes of a mono 16-bit PCM WAV file built from speech audio, and
 * which command-line argument is taken as the document to open. The document tests make empty
 * files, a folder and a named pipe in a temporary folder.
 */
#include "core/shell/document_argument.h"
#include "core/shell/wav_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qv {
namespace {

TEST(WavFile, HeaderDescribesMono16BitPcm)
{
    TSpeechAudio audio;
    audio.SampleRate = 22050;
    audio.Samples = {0, 1, -1, 32767, -32768};
    const QByteArray wav = WavFileBytes(audio);
    // A 44-byte header is followed by two bytes for each of the five samples.
    ASSERT_EQ(wav.size(), 44 + 10);
    EXPECT_TRUE(wav.startsWith("RIFF"));
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
    // The RIFF size counts everything after its own eight bytes: 36 header bytes plus 10 data
    // bytes.
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), 36u + 10u);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 1u); // channels
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 22050u);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 34), 16u); // bits
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), 10u);
    // Samples begin at byte 44, so the fourth and fifth sit at 50 and 52.
    EXPECT_EQ(qFromLittleEndian<qint16>(wav.constData() + 50), qint16(32767));
    EXPECT_EQ(qFromLittleEndian<qint16>(wav.constData() + 52), qint16(-32768));

    // A zero sample rate yields no bytes at all.
    audio.SampleRate = 0;
    EXPECT_TRUE(WavFileBytes(audio).isEmpty());
}

class DocumentArgument : public ::testing::Test {
protected:
    QTemporaryDir fDir;

    // Creates an empty file in the temporary folder and returns its cleaned absolute path.
    QString Touch(const QString& name)
    {
        QFile file(fDir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return QDir::cleanPath(file.fileName());
    }
};

TEST_F(DocumentArgument, OnlyTheFirstExistingRegularQvdocFileCounts)
{
    ASSERT_TRUE(fDir.isValid());
    const QString doc = Touch(QStringLiteral("story.qvdoc"));
    Touch(QStringLiteral("upper.QVDOC"));
    Touch(QStringLiteral("story.qvdoc.txt"));
    ASSERT_TRUE(QDir(fDir.path()).mkdir(QStringLiteral("folder.qvdoc")));
    ASSERT_EQ(mkfifo(QFile::encodeName(fDir.filePath(QStringLiteral("pipe.qvdoc"))).constData(), 0600), 0);

    // Each entry fails one check: an option, a missing file, a differently cased extension, a
    // longer extension, a folder, a pipe and an empty string.
    const QStringList skipped{QStringLiteral("--minimized"),
                              QStringLiteral("missing.qvdoc"),
                              QStringLiteral("upper.QVDOC"),
                              QStringLiteral("story.qvdoc.txt"),
                              QStringLiteral("folder.qvdoc"),
                              QStringLiteral("pipe.qvdoc"),
                              QString()};
    EXPECT_EQ(FirstDocumentArgument(skipped, fDir.path()), QString());
    // Relative names are taken in the starting folder; the answer is absolute.
    EXPECT_EQ(FirstDocumentArgument(skipped + QStringList{QStringLiteral("story.qvdoc"), doc}, fDir.path()),
              doc);
    EXPECT_EQ(FirstDocumentArgument({doc}, QStringLiteral("/")), doc);
    // A relative name is looked up in the starting folder given, so from the root it is not found.
    EXPECT_EQ(FirstDocumentArgument({QStringLiteral("story.qvdoc")}, QStringLiteral("/")), QString());
}

} // namespace
} // namespace qv
