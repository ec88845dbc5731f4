// The data block: bounded reads, the record writer, dead space and compaction.

#include "core/dictionary/dictionary.h"

#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cstring>

namespace qv {

namespace {

// Returns a reference to one static pointer, so Dictionary() and TScopedDictionary read and swap
// the same slot. The pointer starts out null.
TDictionary*& CurrentInstance()
{
    static TDictionary* instance = nullptr;
    return instance;
}

// UTF-8 of a text cut to at most MaxBytes without splitting a character.
QByteArray Utf8Cut(const QString& Text, int MaxBytes)
{
    // When the cut lands inside a character, the cut moves back to that character's lead byte, so
    // the character is dropped whole. Example: "aé" is 61 C3 A9. With MaxBytes 2, bytes[2] is A9,
    // a continuation byte, so the cut moves to 1 and the result is "a". Indexing bytes[cut] stays
    // in range because bytes.size() > MaxBytes here.
    QByteArray bytes = Text.toUtf8();
    if (bytes.size() <= MaxBytes)
        return bytes;
    int cut = MaxBytes;
    while (cut > 0 && (std::uint8_t(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

// At most 10 UTF-16 code units; U+FFFE and U+FFFF could form a marker in the block and are
// replaced.
QString ChineseCut(const QString& Text)
{
    QString cut = Text.left(DictMaxChineseChars);
    for (QChar& ch : cut) {
        if (ch.unicode() >= 0xFFFE)
            ch = QChar(0xFFFD);
    }
    return cut;
}

int Align4(int Value)
{
    // Rounds up to a multiple of 4, for example 13 to 16 and 16 to 16. Records are laid out in
    // whole 4-byte words, which RecordEnd and CompactBlock step through.
    return (Value + 3) & ~3;
}

} // namespace

TDictionary& Dictionary()
{
    // While no instance is installed, a function-local default is created once and installed. This
    // also happens when a TScopedDictionary has restored a null previous pointer; the same static
    // object is then put back.
    if (CurrentInstance() == nullptr) {
        static TDictionary instance;
        CurrentInstance() = &instance;
    }
    return *CurrentInstance();
}

// Saves the instance in effect and installs Instance. The destructor puts the saved one back, so
// nested scopes must end in reverse order.
TScopedDictionary::TScopedDictionary(TDictionary& Instance) : fPrevious(CurrentInstance())
{
    CurrentInstance() = &Instance;
}

TScopedDictionary::~TScopedDictionary()
{
    CurrentInstance() = fPrevious;
}

TDictionary::TDictionary()
{
    ResetDictData();
}

void TDictionary::Touch()
{
    // A single atomic counter is shared by every TDictionary. Each write therefore gets a
    // generation number that no other instance has used.
    static std::atomic<std::uint64_t> generation{0};
    fWriteCounter = ++generation;
}

void TDictionary::TouchWordIDs()
{
    // Word IDs get the same generation as the write. It is called where records are added, moved
    // or dropped.
    Touch();
    fWordIDCounter = fWriteCounter;
}

void TDictionary::ResetDictData()
{
    // With RecordCount 0, each main index still holds one default record at position 0. An empty
    // block counts as validly indexed for definitions.
    TouchWordIDs();
    DictData.clear();
    fBytesUsed = 0;
    ChinMainIndex.RecordCount = 0;
    ChinMainIndex.Records.assign(1, TChinIndexRec());
    DefsMainIndex.RecordCount = 0;
    DefsMainIndex.Records.assign(1, TDefIndexRec());
    DefsMainIndex.IsValid = true;
    InvalidateChinSortIndexes();
    InvalidateDefsSortIndexes();
    LanguageList.clear();
}

void TDictionary::SetByteCapacity(int Capacity)
{
    // Never shrinks below the bytes in use, and added bytes are zero. Example: with Capacity 100
    // and 240 bytes used, the size becomes 240.
    DictData.resize(std::size_t(std::max(Capacity, fBytesUsed)), 0);
}

QByteArray TDictionary::BlockBytes() const
{
    // Copies only the bytes in use, not the spare capacity.
    return QByteArray(reinterpret_cast<const char*>(DictData.data()), fBytesUsed);
}

void TDictionary::SetBlockBytes(QByteArrayView Bytes)
{
    // The new bytes are not indexed yet, so both main indexes are emptied and the definition index
    // is marked invalid. Capacity now equals the data size, so the next append grows through
    // GrowFor.
    TouchWordIDs();
    DictData.assign(Bytes.begin(), Bytes.end());
    fBytesUsed = int(DictData.size());
    ChinMainIndex.RecordCount = 0;
    ChinMainIndex.Records.assign(1, TChinIndexRec());
    DefsMainIndex.RecordCount = 0;
    DefsMainIndex.Records.assign(1, TDefIndexRec());
    DefsMainIndex.IsValid = false;
    InvalidateChinSortIndexes();
    InvalidateDefsSortIndexes();
}

int TDictionary::ReadI32(qint64 Pos, int Default) const
{
    // A read that does not fit in the block returns Default instead. Values are little-endian on
    // every host.
    if (!InBlock(Pos, 4))
        return Default;
    return qFromLittleEndian<std::int32_t>(DictData.data() + Pos);
}

int TDictionary::ReadU8(qint64 Pos, int Default) const
{
    if (!InBlock(Pos, 1))
        return Default;
    return DictData[std::size_t(Pos)];
}

void TDictionary::WriteI32(qint64 Pos, int Value)
{
    // The generation advances even when Pos is outside the block and nothing is written.
    Touch();
    if (InBlock(Pos, 4))
        qToLittleEndian<std::int32_t>(Value, DictData.data() + Pos);
}

void TDictionary::WriteU8(qint64 Pos, int Value)
{
    Touch();
    if (InBlock(Pos, 1))
        DictData[std::size_t(Pos)] = std::uint8_t(Value);
}

QString TDictionary::ReadUtf16(qint64 Pos, int Chars) const
{
    // Chars counts UTF-16 units of 2 bytes each. The size is computed in qint64 so a large Chars
    // cannot overflow. Zero, negative or out-of-block requests give an empty string.
    if (Chars <= 0 || !InBlock(Pos, qint64(Chars) * 2))
        return QString();
    QString text(Chars, Qt::Uninitialized);
    for (int i = 0; i < Chars; ++i)
        text[i] = QChar(qFromLittleEndian<std::uint16_t>(DictData.data() + Pos + 2 * i));
    return text;
}

QByteArrayView TDictionary::BytesAt(qint64 Pos, int Length) const
{
    // The view points into DictData without copying. Any resize (GrowFor, SetByteCapacity,
    // CompactBlock with trimming) can leave it dangling.
    if (Length <= 0 || !InBlock(Pos, Length))
        return QByteArrayView();
    return QByteArrayView(reinterpret_cast<const char*>(DictData.data() + Pos), Length);
}

// The length of the zero-terminated bytes at Pos within Limit bytes and the block, or -1.
int TDictionary::TerminatedBytes(qint64 Pos, int Limit) const
{
    if (Pos < 0 || Pos >= fBytesUsed)
        return -1;
    // Example: with Pos 10, Limit 50 and 30 bytes in use, only 20 bytes are searched. If none of
    // them is zero, the result is -1.
    const std::size_t span = std::size_t(std::min<qint64>(Limit, fBytesUsed - Pos));
    const std::uint8_t* start = DictData.data() + Pos;
    const void* nul = std::memchr(start, 0, span);
    return nul ? int(static_cast<const std::uint8_t*>(nul) - start) : -1;
}

int TDictionary::TerminatedLength(qint64 Pos, int Limit, int Step) const
{
    // For steps other than 1, the code looks for a 0x0000 pair aligned to Pos and returns the
    // count of 2-byte units before it. Example: 41 00 42 00 00 00 gives 2. An odd last byte is
    // never examined.
    if (Step == 1)
        return TerminatedBytes(Pos, Limit);
    if (Pos < 0 || Pos >= fBytesUsed)
        return -1;
    const qint64 span = std::min<qint64>(Limit, fBytesUsed - Pos);
    const std::uint8_t* p = DictData.data() + Pos;
    for (qint64 len = 0; len + 2 <= span; len += 2) {
        if (p[len] == 0 && p[len + 1] == 0)
            return int(len / 2);
    }
    return -1;
}

int TDictionary::RecordEnd(int MarkerPos, int MinWords) const
{
    const int end = UsedWordsEnd();
    // The first MinWords words after the marker are taken as part of the record without checking
    // them. After that, the scan stops at the next word marker, definition marker or dead-space
    // word, or at UsedWordsEnd. The result is the end byte.
    int pos = std::min(MarkerPos + 4 * MinWords, end);
    for (; pos < end && pos >= 0 && pos + 4 <= fBytesUsed; pos += 4) {
        const std::uint32_t value = LoadU32(DictData.data() + pos);
        if (value == DictWordMarker || value == DictDefMarker || value == DictDeadSpace)
            break;
    }
    return pos;
}

void TDictionary::MarkDeadSpace(int FromByte, int ToByte)
{
    // FromByte is rounded down to a word, ToByte is clamped to the last whole word, and the length
    // is cut to whole words. Example: 6..17 becomes bytes 4..15 filled with 0xFF.
    FromByte = std::max(FromByte, 0) & ~3;
    ToByte = std::min(ToByte, UsedWordsEnd());
    Touch();
    if (FromByte < ToByte)
        std::memset(DictData.data() + FromByte, 0xFF, std::size_t(ToByte - FromByte) & ~std::size_t(3));
}

void TDictionary::ReserveForWrite()
{
    // Keeps at least DictGrowBytes spare past the used bytes, so appends that follow need not
    // reallocate. It only ever grows.
    if (ByteCapacity() < fBytesUsed + DictGrowBytes)
        DictData.resize(std::size_t(fBytesUsed) + DictGrowBytes, 0);
}

void TDictionary::GrowFor(int RecordBytes)
{
    Touch();
    // Grows by at least DictGrowBytes, so small appends do not reallocate each time. Pointers into
    // DictData must be taken after this call.
    if (fBytesUsed + RecordBytes > ByteCapacity())
        DictData.resize(std::size_t(fBytesUsed) + std::max(RecordBytes, DictGrowBytes), 0);
}

int TDictionary::AppendWordRecord(const TChinWordData& Data)
{
    // The texts are cut first, so the length is computed from exactly what is written. Layout:
    // marker at +0, rank at +4, frequency at +8, level and segment bits at +12, flags at +13. Then
    // come simplified and traditional as zero-terminated UTF-16, then Mandarin and Cantonese as
    // zero-terminated UTF-8.
    const QString simp = ChineseCut(Data.Simplified);
    const QString trad = ChineseCut(Data.Traditional);
    const QByteArray mand = Utf8Cut(Data.Mandarin, DictMaxRomBytes);
    const QByteArray cant = Utf8Cut(Data.Cantonese, DictMaxRomBytes);
    const int length = 4 + WordFixedBytes + 2 * (int(simp.size()) + 1) + 2 * (int(trad.size()) + 1) +
                       int(mand.size()) + 1 + int(cant.size()) + 1;
    const int recordBytes = Align4(length);
    GrowFor(recordBytes);
    TouchWordIDs();

    std::uint8_t* p = DictData.data() + fBytesUsed;
    // Zeroing the record supplies every terminator and the alignment padding. The text loops only
    // skip over these zeros.
    std::memset(p, 0, std::size_t(recordBytes));
    qToLittleEndian<std::uint32_t>(DictWordMarker, p);
    qToLittleEndian<std::int32_t>(std::max(Data.Rank, 0), p + 4);
    // The rank is stored as at least 0. The unsigned frequency is capped at 0x7FFFFFFF to fit the
    // signed 32-bit field.
    qToLittleEndian<std::int32_t>(std::int32_t(std::min<std::uint32_t>(Data.Frequency, 0x7FFFFFFF)), p + 8);
    // A level above DictMaxLevel is stored as 0. The byte shares the low bits with SegFreq (mask
    // 0x30) and SegSpec (mask 0xC0).
    const int level = Data.Level > DictMaxLevel ? 0 : Data.Level;
    p[12] = std::uint8_t(level | (Data.SegFreq & 0x30) | (Data.SegSpec & 0xC0));
    // Each empty text marks itself as needing a check.
    p[13] = std::uint8_t(Data.Flags | (simp.isEmpty() ? ChinWord_SimpNeedsCheck : 0) |
                         (trad.isEmpty() ? ChinWord_TradNeedsCheck : 0) |
                         (mand.isEmpty() ? ChinWord_MandNeedsCheck : 0) |
                         (cant.isEmpty() ? ChinWord_CantNeedsCheck : 0));
    int at = 14;
    for (const QString* text : {&simp, &trad}) {
        for (QChar ch : *text) {
            qToLittleEndian<std::uint16_t>(ch.unicode(), p + at);
            at += 2;
        }
        at += 2;
    }
    for (const QByteArray* text : {&mand, &cant}) {
        std::memcpy(p + at, text->constData(), std::size_t(text->size()));
        at += int(text->size()) + 1;
    }
    // Returns the byte just after the marker. AppendDefCopy expects the marker 4 bytes before the
    // value it is given.
    const int startByte = fBytesUsed + 4;
    fBytesUsed += recordBytes;
    fSaved = false;
    DefsMainIndex.IsValid = false;
    return startByte;
}

int TDictionary::AppendDefRecord(const TDefsData& Data)
{
    // Layout: marker at +0, rank at +4, frequency at +8, then language, level, flags, POSID and
    // CatID at +12..+16. The text starts at +17, and the notes follow its zero terminator. Only
    // Touch runs here, not TouchWordIDs.
    const QByteArray text = Utf8Cut(Data.DefText, DictMaxDefTextBytes);
    const QByteArray notes = Utf8Cut(Data.Notes, DictMaxNotesBytes);
    const int recordBytes = Align4(4 + DefFixedBytes + int(text.size()) + 1 + int(notes.size()) + 1);
    GrowFor(recordBytes);

    std::uint8_t* p = DictData.data() + fBytesUsed;
    std::memset(p, 0, std::size_t(recordBytes));
    qToLittleEndian<std::uint32_t>(DictDefMarker, p);
    qToLittleEndian<std::int32_t>(std::max(Data.Rank, 0), p + 4);
    qToLittleEndian<std::int32_t>(std::max(Data.Frequency, 0), p + 8);
    p[12] = Data.Language;
    p[13] = Data.Level;
    p[14] = Data.Flags;
    p[15] = Data.POSID;
    p[16] = Data.CatID;
    std::memcpy(p + 17, text.constData(), std::size_t(text.size()));
    std::memcpy(p + 17 + text.size() + 1, notes.constData(), std::size_t(notes.size()));
    const int startByte = fBytesUsed + 4;
    fBytesUsed += recordBytes;
    fSaved = false;
    DefsMainIndex.IsValid = false;
    return startByte;
}

int TDictionary::AppendDefCopy(int DefStartByte)
{
    const int marker = DefStartByte - 4;
    // Returns -1 unless a definition marker sits word-aligned 4 bytes before DefStartByte.
    if (ReadU32(marker, 0) != DictDefMarker || (marker & 3) != 0)
        return -1;
    // Five words (20 bytes) cover the marker and the fixed fields up to +16. Only the text words
    // after them are checked for the next record's marker.
    const int end = RecordEnd(marker, 5);
    const int recordBytes = end - marker;
    GrowFor(recordBytes);
    // Both pointers are taken after GrowFor, so a resize cannot leave the source pointing at freed
    // memory.
    std::memmove(DictData.data() + fBytesUsed, DictData.data() + marker, std::size_t(recordBytes));
    const int startByte = fBytesUsed + 4;
    fBytesUsed += recordBytes;
    fSaved = false;
    DefsMainIndex.IsValid = false;
    return startByte;
}

bool TDictionary::CompactBlock(bool TrimToExactSize)
{
    // Example: with words A, dead, dead, B, first is 4, and B is copied to 4. write ends at 8
    // against an end of 16, so moved is true and 8 bytes are freed.
    const int end = UsedWordsEnd();
    // Everything before the first dead word stays where it is.
    int first = 0;
    while (first < end && LoadU32(DictData.data() + first) != DictDeadSpace)
        first += 4;
    int write = first;
    for (int read = first; read < end; read += 4) {
        if (LoadU32(DictData.data() + read) == DictDeadSpace)
            continue;
        if (write != read)
            std::memcpy(DictData.data() + write, DictData.data() + read, 4);
        write += 4;
    }
    const bool moved = write != end;
    if (moved)
        TouchWordIDs();
    const int tail = fBytesUsed - end; // bytes of a damaged block past the last whole word
    if (moved && tail > 0)
        std::memmove(DictData.data() + write, DictData.data() + end, std::size_t(tail));
    fBytesUsed = write + tail;
    // The freed bytes, and any spare capacity after them, are reset to zero.
    if (moved)
        std::fill(DictData.begin() + fBytesUsed, DictData.end(), std::uint8_t(0));
    if (TrimToExactSize) {
        // After trimming, capacity equals the bytes in use, so the next append reallocates through
        // GrowFor.
        DictData.resize(std::size_t(fBytesUsed));
        DictData.shrink_to_fit();
    }
    return moved;
}

void TDictionary::Compact(bool TrimToExactSize)
{
    // Record positions change only when words moved. Only then are the main indexes rebuilt with
    // the current record counts.
    if (CompactBlock(TrimToExactSize))
        BuildMainIndexes(ChinMainIndex.RecordCount, DefsMainIndex.RecordCount);
}

} // namespace qv
