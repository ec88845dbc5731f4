/*
 * Tests the scrambled file stream, which writes a header, random start padding, a start marker,
 * the scrambled payload and end padding. Files written with Create, Write and Finish are read back
 * through the stream. For layout checks they are also read by hand: Unscramble XORs each byte
 * after the header with the key byte at its offset modulo 256. Further tests cover chunked and
 * byte-by-byte reads, seeking back, reading at the end, a wrong key, short files, failed opens and
 * aborted saves.
 */
#include "core/chardata/scrambled_stream.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

using TStream = TQVEncryptedFileStream;

TCryptKey MakeKey(quint32 seed)
{
    // A generator seeded with seed fills every key byte, so the same seed always gives the same
    // key. A different seed, as in WrongKeyGivesGarbageNotThePayload, gives another key.
    QRandomGenerator random(seed);
    TCryptKey key{};
    for (quint8& byte : key)
        byte = static_cast<quint8>(random.bounded(256u));
    return key;
}

QByteArray RandomBytes(qsizetype size, quint32 seed)
{
    // Seeded like MakeKey, so each payload is the same on every run.
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256u));
    return bytes;
}

QByteArray ReadRaw(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The plain bytes after the header, undoing the scrambling by hand.
QByteArray Unscramble(const QByteArray& raw, qsizetype headerLength, const TCryptKey& key)
{
    // The key repeats every 256 bytes counted from the end of the header; for example, plain byte
    // 300 is XORed with key[44].
    QByteArray plain = raw.mid(headerLength);
    for (qsizetype k = 0; k < plain.size(); ++k)
        plain[k] = static_cast<char>(static_cast<quint8>(plain[k]) ^ key[static_cast<std::size_t>(k % 256)]);
    return plain;
}

class ScrambledStream : public ::testing::Test {
protected:
    QString Path(const char* name) const { return fDir.filePath(QLatin1StringView(name)); }

    // Write must take every byte, and Finish completes the file.
    void WriteFile(const QString& path, const QByteArray& payload, const QByteArray& header = "qv02")
    {
        TStream stream;
        ASSERT_TRUE(stream.Create(path, TStream::fmCreate, fKey, header));
        ASSERT_EQ(stream.Write(payload.constData(), payload.size()), payload.size());
        ASSERT_TRUE(stream.Finish());
    }

    QTemporaryDir fDir;
    TCryptKey fKey = MakeKey(7);
};

TEST_F(ScrambledStream, EmptyFileHasHeaderPaddingMarkerAndEndPadding)
{
    const QByteArray header = "qv01";
    // The start padding is random, so 30 files are made and each is checked. The file is the
    // header plus 114 bytes: start padding, one marker byte, and end padding that fills the rest,
    // e.g. 40 + 1 + 73.
    for (int round = 0; round < 30; ++round) {
        const QString path = Path("empty.qv1");
        int startPadding = 0;
        {
            TStream stream;
            ASSERT_TRUE(stream.Create(path, TStream::fmCreate, fKey, header));
            startPadding = stream.FileStartPaddingBytes();
        } // destroying the stream finishes the file
        ASSERT_GE(startPadding, 1);
        ASSERT_LE(startPadding, 112);
        const QByteArray raw = ReadRaw(path);
        ASSERT_EQ(raw.size(), header.size() + 114);
        EXPECT_EQ(raw.left(header.size()), header);
        const QByteArray plain = Unscramble(raw, header.size(), fKey);
        // No padding byte equals the marker, so a reader searching for the marker cannot stop
        // early. Each end-padding byte lies between 1 and 112.
        for (int i = 0; i < startPadding; ++i)
            EXPECT_NE(static_cast<quint8>(plain[i]), data_keys::StartMarker);
        EXPECT_EQ(static_cast<quint8>(plain[startPadding]), data_keys::StartMarker);
        for (qsizetype i = startPadding + 1; i < plain.size(); ++i) {
            EXPECT_GE(plain[i], 1);
            EXPECT_LE(plain[i], 112);
        }

        TStream reader;
        ASSERT_TRUE(reader.Create(path, TStream::fmOpenRead, fKey, header));
        EXPECT_EQ(reader.BOF(), header);
        EXPECT_TRUE(reader.StartMarkerFound());
        EXPECT_EQ(reader.FileStartPaddingBytes(), startPadding);
        // The reader finds the same padding length and stands just after the marker.
        EXPECT_EQ(reader.pos(), header.size() + startPadding + 1);
    }
}

TEST_F(ScrambledStream, PayloadReadsBackInOneCallOrByteByByte)
{
    const QByteArray payload = RandomBytes(40000, 11);
    const QString path = Path("data.qv2");
    WriteFile(path, payload);
    // The file is the header, the fixed 114 bytes, and the payload.
    EXPECT_EQ(ReadRaw(path).size(), 4 + 114 + payload.size());

    TStream whole;
    ASSERT_TRUE(whole.Create(path, TStream::fmOpenRead, fKey, "qv02"));
    QByteArray inOneCall(20000, '\0');
    ASSERT_EQ(whole.Read(inOneCall.data(), 20000), 20000); // two chunks
    EXPECT_EQ(inOneCall, payload.left(20000));

    TStream single;
    ASSERT_TRUE(single.Create(path, TStream::fmOpenRead, fKey, "qv02"));
    QByteArray bytewise;
    char byte = 0;
    // The loop stops at the payload's size because end padding follows the payload and would also
    // be read.
    while (bytewise.size() < payload.size() && single.Read(&byte, 1) == 1)
        bytewise.append(byte);
    EXPECT_EQ(bytewise, payload);
}

TEST_F(ScrambledStream, MovingBackAfterReadingAheadKeepsBytesCorrect)
{
    const QByteArray payload = RandomBytes(30000, 12);
    const QString path = Path("data.qv2");
    WriteFile(path, payload);

    TStream stream;
    ASSERT_TRUE(stream.Create(path, TStream::fmOpenRead, fKey, "qv02"));
    const qint64 start = stream.pos();
    QByteArray ahead(16384, '\0');
    // The stream is read 16384 bytes ahead, then moved back 10000 to payload offset 6384. The next
    // 12000 bytes must then be payload bytes 6384 to 18383.
    ASSERT_EQ(stream.Read(ahead.data(), ahead.size()), ahead.size());
    ASSERT_TRUE(stream.seek(stream.pos() - 10000));
    QByteArray again(12000, '\0');
    ASSERT_EQ(stream.Read(again.data(), again.size()), again.size());
    EXPECT_EQ(again, payload.mid(16384 - 10000, 12000));
    // Any other position reads correctly too.
    ASSERT_TRUE(stream.seek(start + 777));
    QByteArray later(100, '\0');
    ASSERT_EQ(stream.Read(later.data(), later.size()), later.size());
    EXPECT_EQ(later, payload.mid(777, 100));
}

TEST_F(ScrambledStream, ReadAtEndReturnsOnlyWhatIsLeft)
{
    const QString path = Path("short.qv2");
    WriteFile(path, "abc");
    TStream stream;
    ASSERT_TRUE(stream.Create(path, TStream::fmOpenRead, fKey, "qv02"));
    QByteArray buffer(1000, '\0');
    const qint64 got = stream.Read(buffer.data(), buffer.size());
    // The stream does not know where the payload ends, so it returns the payload plus the end
    // padding. That padding is 113 minus the start padding, e.g. 3 + 93 bytes for 20 padding
    // bytes. The next read returns 0.
    EXPECT_EQ(got, 3 + 113 - stream.FileStartPaddingBytes());
    EXPECT_EQ(buffer.left(3), "abc");
    EXPECT_EQ(stream.Read(buffer.data(), buffer.size()), 0);
}

TEST_F(ScrambledStream, WrongKeyGivesGarbageNotThePayload)
{
    const QByteArray payload = RandomBytes(5000, 13);
    const QString path = Path("data.qv2");
    WriteFile(path, payload);
    TStream stream;
    // Create still succeeds with the wrong key. The stream gives up the marker search within 113
    // bytes, and what it then reads does not match the payload.
    ASSERT_TRUE(stream.Create(path, TStream::fmOpenRead, MakeKey(8), "qv02"));
    EXPECT_LE(stream.pos(), 4 + 113); // the marker search stops after 113 bytes
    QByteArray read(5000, '\0');
    read.resize(stream.Read(read.data(), read.size()));
    EXPECT_NE(read, payload.left(read.size()));
}

TEST_F(ScrambledStream, FileShorterThanItsHeaderOpensButYieldsNothing)
{
    const QString path = Path("tiny.qv2");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("qv");
    file.close();
    TStream stream;
    // Create succeeds on the two-byte file. BOF returns what there is, no marker is found, and a
    // read returns nothing.
    ASSERT_TRUE(stream.Create(path, TStream::fmOpenRead, fKey, "qv02"));
    EXPECT_EQ(stream.BOF(), "qv");
    EXPECT_FALSE(stream.StartMarkerFound());
    char byte = 0;
    EXPECT_EQ(stream.Read(&byte, 1), 0);
}

TEST_F(ScrambledStream, OpenFailuresChangeNothing)
{
    TStream stream;
    // Each failed open (a missing file for reading, a folder that does not exist, a mode value the
    // stream does not know) returns false and creates no file.
    EXPECT_FALSE(stream.Create(Path("missing.qv2"), TStream::fmOpenRead, fKey, "qv02"));
    EXPECT_FALSE(stream.errorString().isEmpty());
    EXPECT_FALSE(QFile::exists(Path("missing.qv2")));
    EXPECT_FALSE(stream.Create(Path("no/such/folder/x.qv2"), TStream::fmCreate, fKey, "qv02"));
    EXPECT_FALSE(stream.Create(Path("x.qv2"), 0x1234, fKey, "qv02"));
    EXPECT_FALSE(QFile::exists(Path("x.qv2")));
}

TEST_F(ScrambledStream, AbortedOrRepositionedSaveKeepsTheOldFile)
{
    const QString path = Path("data.qv2");
    WriteFile(path, "old payload");
    const QByteArray before = ReadRaw(path);

    TStream stream;
    ASSERT_TRUE(stream.Create(path, TStream::fmCreate, fKey, "qv02"));
    ASSERT_EQ(stream.Write("new", 3), 3);
    // Writing only goes forward, so moving back fails. Abort then leaves the earlier file byte for
    // byte.
    EXPECT_FALSE(stream.seek(stream.pos() - 2)); // writing is sequential
    stream.Abort();
    EXPECT_EQ(ReadRaw(path), before);
}

} // namespace
