// Reading and writing the scrambled, checksummed dictionary file.

#include "core/dictionary/dictionary_file_format.h"

#include "core/chardata/data_keys.h"
#include "core/services/cancel_flag.h"
#include "core/services/progress.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <vector>

namespace qv {

namespace {

constexpr char Signature[4] = {'q', 'v', '0', '1'};
constexpr int StringCount = 4;

const std::uint8_t* Bytes(const QByteArray& Data)
{
    return reinterpret_cast<const std::uint8_t*>(Data.constData());
}

// Each UTF-16 code unit becomes two bytes, low byte first whatever the host order, so "ab" gives
// 61 00 62 00; no terminator or byte-order mark is added.
QByteArray Utf16Bytes(const QString& Text)
{
    QByteArray bytes(Text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < Text.size(); ++i)
        qToLittleEndian<std::uint16_t>(Text[i].unicode(), bytes.data() + 2 * i);
    return bytes;
}

// The inverse of Utf16Bytes; a trailing odd byte would be dropped by the halving, but
// ReadHeaderString refuses odd lengths before calling this.
QString FromUtf16Bytes(const QByteArray& Bytes)
{
    QString text(Bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(qFromLittleEndian<std::uint16_t>(Bytes.constData() + 2 * i));
    return text;
}

// The four header strings as stored: three lists joined by CR LF, then the filler.
std::array<QByteArray, StringCount> HeaderStrings(const TDictFileContent& Content)
{
    return {Utf16Bytes(Content.LanguageList.join(QStringLiteral("\r\n"))),
            Utf16Bytes(Content.POSList.join(QStringLiteral("\r\n"))),
            Utf16Bytes(Content.CategoryList.join(QStringLiteral("\r\n"))),
            Utf16Bytes(QString::fromUtf16(data_keys::DictFiller))};
}

// A bounded reader over the bytes of a file.
class TFileReader {
public:
    // Holds a reference, so the array must outlive the reader; a read that would run past the end
    // fails without moving the position.
    explicit TFileReader(const QByteArray& Data) : fData(Data) {}
    bool ReadU32(std::uint32_t& Value)
    {
        if (fData.size() - fPos < 4)
            return false;
        Value = qFromLittleEndian<std::uint32_t>(fData.constData() + fPos);
        fPos += 4;
        return true;
    }
    bool ReadBytes(qint64 Length, QByteArray& Out)
    {
        // The bounds test comes before mid(), so a length that decodes to a huge value is refused
        // without allocating anything.
        if (Length < 0 || Length > fData.size() - fPos)
            return false;
        Out = fData.mid(fPos, Length);
        fPos += Length;
        return true;
    }
    [[nodiscard]] qint64 Remaining() const { return fData.size() - fPos; }

private:
    const QByteArray& fData;
    qint64 fPos = 0;
};

// One header string: masked length, scrambled bytes, checksum from M. False when the string
// is cut short, its length is odd or its checksum does not match.
bool ReadHeaderString(TFileReader& Reader, std::uint32_t M, const TDictFileKey& Key, QString& Text,
                      std::uint32_t& Checksum)
{
    std::uint32_t length = 0;
    QByteArray bytes;
    std::uint32_t stored = 0;
    if (!Reader.ReadU32(length))
        return false;
    // Lengths are stored XORed with M, which is the count mask XORed with the seed.
    length ^= M;
    // Text is UTF-16, two bytes per unit, so an odd length cannot be a valid string.
    if (length % 2 != 0 || !Reader.ReadBytes(qint64(length), bytes) || !Reader.ReadU32(stored))
        return false;
    // Unscrambling happens in place from a fresh state, and the checksum is taken over the plain
    // bytes, as WriteDictFile does; Checksum is set even when it fails to match.
    DictScramble(reinterpret_cast<std::uint8_t*>(bytes.data()), std::size_t(bytes.size()), Key);
    Checksum = DictChecksum(M, Bytes(bytes), std::size_t(bytes.size()));
    if (Checksum != stored)
        return false;
    Text = FromUtf16Bytes(bytes);
    return true;
}

QStringList SplitLines(const QString& Text)
{
    // QString::split on an empty string yields one empty item; this returns an empty list instead.
    return Text.isEmpty() ? QStringList() : Text.split(QStringLiteral("\r\n"));
}

void ReadData(TFileReader& Reader, std::uint32_t M, std::uint32_t Seed, std::uint32_t Start,
              TDictFileContent& Content)
{
    std::uint32_t words = 0;
    std::uint32_t defs = 0;
    std::uint32_t bytes = 0;
    if (!Reader.ReadU32(words) || !Reader.ReadU32(defs) || !Reader.ReadU32(bytes))
        return;
    // The three counts are masked with the same M as the string lengths.
    words ^= M;
    defs ^= M;
    bytes ^= M;
    // A dictionary without definitions, or without words, is still a dictionary. The block can
    // never be longer than what is left of the file.
    if (words > DictMaxFileCount || defs > DictMaxFileCount || qint64(bytes) > Reader.Remaining() - 4)
        return;
    if (!Reader.ReadBytes(qint64(bytes), Content.Data))
        return;
    // The pad uses the same seed key as the header strings; each chunk is unscrambled from a fresh
    // state, matching WriteData's chunking, so a 40000-byte block goes through as 16384, 16384 and
    // 7232 bytes.
    const TDictChunkPad pad(DictFileKey(Seed));
    auto* data = reinterpret_cast<std::uint8_t*>(Content.Data.data());
    for (qint64 pos = 0; pos < Content.Data.size(); pos += DictChunkBytes)
        pad.Apply(data + pos, std::size_t(std::min<qint64>(DictChunkBytes, Content.Data.size() - pos)));
    std::uint32_t stored = 0;
    // Counts and Data are kept even when the final checksum fails; only Matched records the
    // failure.
    Content.WordCount = int(words);
    Content.DefCount = int(defs);
    // Matched needs four more bytes and a checksum chained from Start, the checksum of the last
    // header string.
    Content.Matched = Reader.ReadU32(stored) &&
                      stored == DictChecksum(Start, Bytes(Content.Data), std::size_t(Content.Data.size()));
}

} // namespace

// Seed byte i % 4 is taken from the low end: seed 0x11223344 repeats 0x44, 0x33, 0x22, 0x11 over
// all 256 entries before the table XOR.
TDictFileKey DictFileKey(std::uint32_t Seed)
{
    TDictFileKey key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = std::uint8_t((Seed >> (8 * (i % 4))) & 0xFF) ^ data_keys::DictKey[i];
    return key;
}

void DictScramble(std::uint8_t* Data, std::size_t Length, const TDictFileKey& Key)
{
    const std::size_t keyLength = Key.size();
    // With a 256-byte key, s starts at 255 and p at the last entry and walks down, wrapping to 255
    // after 0. First byte: bit 3 of 255 is set, so there is no flip; ~255 is 0, rotated stays 0,
    // and the byte is XORed with Key[255]. Second byte: 0 gets its low bit set to 1, ~1 is 0xFE,
    // rotated right gives 0x7F.
    std::uint8_t s = std::uint8_t((keyLength - 1) % 256);
    std::size_t p = keyLength - 1;
    for (std::size_t i = 0; i < Length; ++i) {
        if ((s & 0x08) == 0)
            s ^= 0x01;
        s = std::uint8_t(~s);
        s = std::uint8_t((s >> 1) | (s << 7));
        Data[i] ^= Key[p] ^ s;
        p = p == 0 ? keyLength - 1 : p - 1;
    }
}

TDictChunkPad::TDictChunkPad(const TDictFileKey& Key) : fPad(DictChunkBytes, 0)
{
    // Scrambling zeros leaves exactly the stream of key bytes XOR state that DictScramble would
    // apply to any data of that length.
    DictScramble(fPad.data(), fPad.size(), Key);
}

void TDictChunkPad::Apply(std::uint8_t* Data, std::size_t Length) const
{
    // Lengths above the pad are clipped; memcpy lets the 8-byte XOR work on unaligned data.
    Length = std::min(Length, fPad.size());
    std::size_t i = 0;
    for (; i + 8 <= Length; i += 8) {
        std::uint64_t word;
        std::uint64_t pad;
        std::memcpy(&word, Data + i, 8);
        std::memcpy(&pad, fPad.data() + i, 8);
        word ^= pad;
        std::memcpy(Data + i, &word, 8);
    }
    for (; i < Length; ++i)
        Data[i] ^= fPad[i];
}

// Only the signature, the seed and the first string are read, so Head needs to hold no more than
// those.
bool DictFileHeaderReads(const QByteArray& Head)
{
    TFileReader reader(Head);
    std::uint32_t signature = 0;
    std::uint32_t seed = 0;
    if (!reader.ReadU32(signature) || !reader.ReadU32(seed))
        return false;
    seed ^= data_keys::DictSeedMask;
    QString languages;
    std::uint32_t checksum = 0;
    return ReadHeaderString(reader, data_keys::DictCountMask ^ seed, DictFileKey(seed), languages, checksum);
}

TDictFileContent ReadDictFile(const QString& Path)
{
    TDictFileContent content;
    QFile file(Path);
    // The size test runs before any read, and Found is set only once both tests pass.
    if (!file.open(QIODevice::ReadOnly) || file.size() > DictMaxFileBytes)
        return content;
    content.Found = true;
    const QByteArray all = file.read(DictMaxFileBytes);
    file.close();
    TFileReader reader(all);
    std::uint32_t signature = 0; // not checked: a file with other signature bytes still loads
    std::uint32_t seed = 0;
    if (!reader.ReadU32(signature) || !reader.ReadU32(seed))
        return content;
    // The seed, key and M are derived exactly as WriteDictFile derives them.
    seed ^= data_keys::DictSeedMask;
    const TDictFileKey key = DictFileKey(seed);
    const std::uint32_t m = data_keys::DictCountMask ^ seed;
    std::array<QString, StringCount> texts;
    std::uint32_t checksum = 0;
    // Only when the first string is sound are the others read; else the counts are read from
    // where the file stands, and normally fail their checks.
    if (ReadHeaderString(reader, m, key, texts[0], checksum)) {
        for (int i = 1; i < StringCount; ++i) {
            // A later string that fails leaves all three lists and the data empty, with Matched
            // false.
            if (!ReadHeaderString(reader, m, key, texts[std::size_t(i)], checksum))
                return content;
        }
        content.LanguageList = SplitLines(texts[0]);
        content.POSList = SplitLines(texts[1]);
        content.CategoryList = SplitLines(texts[2]);
    }
    // checksum now holds the last string's (the filler's) checksum, which seeds the data checksum.
    ReadData(reader, m, seed, checksum, content);
    return content;
}

namespace {

class TFileWriter {
public:
    // The first failed write sets fOk false; every later write is skipped, and Ok() reports the
    // failure once.
    explicit TFileWriter(QFile& File) : fFile(File) {}
    void Write(const char* Data, qint64 Length)
    {
        // An empty string writes nothing, because Length is 0.
        if (fOk && Length > 0)
            fOk = fFile.write(Data, Length) == Length;
    }
    void WriteU32(std::uint32_t Value)
    {
        char bytes[4];
        qToLittleEndian<std::uint32_t>(Value, bytes);
        Write(bytes, 4);
    }
    [[nodiscard]] bool Ok() const { return fOk; }

private:
    QFile& fFile;
    bool fOk = true;
};

std::uint32_t ContentSeed(const TDictFileContent& Content, const std::array<QByteArray, StringCount>& Strings)
{
    // The seed chains checksums over the data and then the four plain strings, so any change to
    // any of them changes the seed, and with it the key, M and every masked value.
    std::uint32_t seed =
        DictChecksum(data_keys::DictSeedStart, Bytes(Content.Data), std::size_t(Content.Data.size()));
    for (const QByteArray& text : Strings)
        seed = DictChecksum(seed, Bytes(text), std::size_t(text.size()));
    return seed;
}

// Writes the data chunk by chunk through one reused buffer; false when cancelled.
bool WriteData(TFileWriter& Writer, const QByteArray& Data, const TDictFileKey& Key, TQVOnProgress* Progress)
{
    const TDictChunkPad pad(Key);
    // Each chunk is copied into the buffer before the pad is applied, so Data itself is never
    // changed.
    std::vector<std::uint8_t> buffer(DictChunkBytes);
    const qint64 total = Data.size();
    // A failed write ends the loop, yet the result is still true; WriteDictFile then sees the
    // failure through writer.Ok().
    for (qint64 pos = 0; pos < total && Writer.Ok(); pos += DictChunkBytes) {
        const qint64 length = std::min<qint64>(DictChunkBytes, total - pos);
        std::copy_n(Bytes(Data) + pos, length, buffer.begin());
        pad.Apply(buffer.data(), std::size_t(length));
        Writer.Write(reinterpret_cast<const char*>(buffer.data()), length);
        // Only full chunks report progress: with 40000 bytes the reports are 40 and 81, and
        // WriteDictFile sends the closing 100.
        if (Progress != nullptr && length == DictChunkBytes) {
            Progress->SetProgress(int(std::min<qint64>(100, (pos + length) * 100 / total)), true, QString());
            // Cancelling is possible only at these full-chunk reports, so a block smaller than one
            // chunk, or a write with no callback, always finishes.
            if (UserCancel())
                return false;
        }
    }
    return true;
}

} // namespace

TDictWriteResult WriteDictFile(const QString& Path, const TDictFileContent& Content,
                               TQVOnProgress* OnProgressValue)
{
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return TDictWriteResult::Failed;
    // The cancel flag is cleared only when a callback is given, because only then is it checked.
    if (OnProgressValue != nullptr)
        SetUserCancel(false);
    const std::array<QByteArray, StringCount> strings = HeaderStrings(Content);
    const std::uint32_t seed = ContentSeed(Content, strings);
    const TDictFileKey key = DictFileKey(seed);
    const std::uint32_t m = data_keys::DictCountMask ^ seed;
    TFileWriter writer(file);
    writer.Write(Signature, 4);
    writer.WriteU32(seed ^ data_keys::DictSeedMask);
    std::uint32_t checksum = 0;
    // Each string's checksum starts from m rather than from the previous string; only the last one
    // carries on into the data checksum. The length written is the byte count, masked with m.
    for (const QByteArray& text : strings) {
        QByteArray scrambled = text;
        DictScramble(reinterpret_cast<std::uint8_t*>(scrambled.data()), std::size_t(scrambled.size()), key);
        checksum = DictChecksum(m, Bytes(text), std::size_t(text.size()));
        writer.WriteU32(std::uint32_t(text.size()) ^ m);
        writer.Write(scrambled.constData(), scrambled.size());
        writer.WriteU32(checksum);
    }
    writer.WriteU32(std::uint32_t(Content.WordCount) ^ m);
    writer.WriteU32(std::uint32_t(Content.DefCount) ^ m);
    writer.WriteU32(std::uint32_t(Content.Data.size()) ^ m);
    if (!WriteData(writer, Content.Data, key, OnProgressValue)) {
        file.close();
        return TDictWriteResult::Cancelled;
    }
    // Chained from the filler's checksum, which ReadData receives as Start.
    writer.WriteU32(DictChecksum(checksum, Bytes(Content.Data), std::size_t(Content.Data.size())));
    if (OnProgressValue != nullptr)
        OnProgressValue->SetProgress(100, true, QString());
    // Written requires every write, the flush and the close to finish without error.
    const bool flushed = writer.Ok() && file.flush();
    file.close();
    return flushed && file.error() == QFileDevice::NoError ? TDictWriteResult::Written
                                                           : TDictWriteResult::Failed;
}

} // namespace qv
