// The main indexes that locate every word and definition record in the block, and the
// clean-up of a freshly loaded block.

#include "core/dictionary/def_key_set.h"
#include "core/dictionary/dictionary.h"

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

constexpr int DefTextScanLimit = DictMaxDefTextBytes + 1;
constexpr int NotesScanLimit = DictMaxNotesBytes + 2; // notes of up to 1,000 bytes are read

} // namespace

// Compaction has to come first: it moves records, so offsets taken before it would point at stale
// positions.
void TDictionary::CreateMainIndexes(int ChineseWordCount, int DefsCount)
{
    CompactBlock(true);
    BuildMainIndexes(ChineseWordCount, DefsCount);
    TouchWordIDs();
}

// Steps through the used part of the block one 4-byte word at a time, so records are expected to
// start on 4-byte boundaries. A word or definition marker hands the position just after the marker
// to the callback. The scan then jumps over that record's minimum size, so those leading bytes are
// never tested as markers. Past that minimum, it goes on word by word until the next marker.
template <class TOnWord, class TOnDef> void TDictionary::WalkBlock(TOnWord&& OnWord, TOnDef&& OnDef) const
{
    const int end = UsedWordsEnd();
    const std::uint8_t* data = DictData.data();
    for (int pos = 0; pos < end;) {
        const std::uint32_t value = LoadU32(data + pos);
        if (value == DictDefMarker) {
            OnDef(pos + 4);
            pos += 4 * DefMinWords;
        } else if (value == DictWordMarker) {
            OnWord(pos + 4);
            pos += 4 * WordMinWords;
        } else {
            pos += 4;
        }
    }
}

// The std::function callbacks are checked before each call, so a caller can pass nullptr for the
// kind of record it does not need, as GetCPDefCounts does for words.
void TDictionary::ScanBlock(const std::function<void(int)>& OnWord,
                            const std::function<void(int)>& OnDef) const
{
    WalkBlock(
        [&](int Start) {
            if (OnWord)
                OnWord(Start);
        },
        [&](int Start) {
            if (OnDef)
                OnDef(Start);
        });
}

void TDictionary::BuildMainIndexes(int ChineseWordCount, int DefsCount)
{
    // Slot 0 of each index is an empty placeholder, so IDs start at 1 and RecordCount is the size
    // less one.
    auto& words = ChinMainIndex.Records;
    auto& defs = DefsMainIndex.Records;
    words.assign(1, TChinIndexRec());
    defs.assign(1, TDefIndexRec());
    // The caller's counts only size the reservation. They are clamped to 0 and to fBytesUsed/24 or
    // fBytesUsed/20, so a negative or inflated count cannot ask for more records than the used
    // bytes allow.
    words.reserve(std::size_t(std::clamp(ChineseWordCount, 0, fBytesUsed / 24)) + 1);
    defs.reserve(std::size_t(std::clamp(DefsCount, 0, fBytesUsed / 20)) + 1);

    WalkBlock([&](int start) { words.push_back(ReadChinIndexRec(start)); },
              [&](int start) {
                  TDefIndexRec rec;
                  rec.StartByte = start;
                  defs.push_back(rec);
              });
    // Text and notes lengths are filled in once all positions are known. IndexDefinition may also
    // rewrite legacy braces in the block, but it never moves a record.
    for (std::size_t i = 1; i < defs.size(); ++i)
        IndexDefinition(defs[i]);
    ChinMainIndex.RecordCount = int(words.size()) - 1;
    DefsMainIndex.RecordCount = int(defs.size()) - 1;
    // Only the definition index carries a validity flag here; EnsureDefsIndex rebuilds everything
    // when it is false. The sort indexes refer to the old numbering, so they are invalidated.
    DefsMainIndex.IsValid = true;
    InvalidateChinSortIndexes();
    InvalidateDefsSortIndexes();
}

// A word record holds the fixed bytes, then simplified and traditional text as NUL-terminated
// 2-byte units, then Mandarin and Cantonese as NUL-terminated bytes. Each offset is the previous
// offset plus the previous length and its terminator. Example: 2 simplified characters put
// traditional at WordFixedBytes+6. Two traditional characters put Mandarin at WordFixedBytes+12,
// and an 8-byte Mandarin "ni3 hao3" puts Cantonese at WordFixedBytes+21.
TChinIndexRec TDictionary::ReadChinIndexRec(int StartByte) const
{
    TChinIndexRec rec;
    rec.StartByte = StartByte;
    const int simp = TerminatedLength(qint64(StartByte) + WordFixedBytes, 2 * (DictMaxChineseChars + 1), 2);
    const int tradOffset = WordFixedBytes + 2 * (simp + 1);
    // A negative length means no terminator within the limit. It is carried forward, so later
    // texts are not read from an unknown position.
    const int trad =
        simp < 0 ? -1 : TerminatedLength(qint64(StartByte) + tradOffset, 2 * (DictMaxChineseChars + 1), 2);
    const int mandOffset = tradOffset + 2 * (trad + 1);
    const int mand = trad < 0 ? -1 : TerminatedLength(qint64(StartByte) + mandOffset, DictMaxRomBytes + 1, 1);
    const int cantOffset = mandOffset + mand + 1;
    const int cant = mand < 0 ? -1 : TerminatedLength(qint64(StartByte) + cantOffset, DictMaxRomBytes + 1, 1);
    if (cant < 0)
        return rec; // a text without terminator: all offsets stay 0 and every text reads empty
    rec.TradOffset = std::uint8_t(tradOffset);
    rec.MandOffset = std::uint8_t(mandOffset);
    rec.CantOffset = std::uint8_t(cantOffset);
    rec.CantLength = std::uint8_t(cant);
    return rec;
}

// Finds the text and notes of one definition. A legacy record holds its notes inside the text
// as "{notes}": the "{" becomes the text terminator and the "}" a blank.
void TDictionary::IndexDefinition(TDefIndexRec& Rec)
{
    // Lengths are zeroed first, so every early return leaves a definition whose text and notes
    // read empty.
    Rec.TextLength = 0;
    Rec.NotesLength = 0;
    const qint64 textPos = qint64(Rec.StartByte) + DefFixedBytes;
    int textLength = TerminatedBytes(textPos, DefTextScanLimit);
    // The scan for "{" covers what the scan for the terminator covered.
    const int braceSpan =
        textLength >= 0 ? textLength : int(std::clamp<qint64>(fBytesUsed - textPos, 0, DefTextScanLimit));
    void* brace =
        braceSpan > 0 ? std::memchr(DictData.data() + textPos, '{', std::size_t(braceSpan)) : nullptr;
    const bool converted = brace != nullptr;
    if (converted) {
        *static_cast<std::uint8_t*>(brace) = 0;
        textLength = int(static_cast<std::uint8_t*>(brace) - (DictData.data() + textPos));
        fSaved = false;
    }
    if (textLength < 0)
        return;
    // The notes start right after the text's terminator.
    const qint64 notesPos = textPos + textLength + 1;
    const int notesLength = TerminatedBytes(notesPos, NotesScanLimit);
    // The "}" is only looked for in converted records, and only when the notes are not empty. In
    // the example, the notes "pet}" become "pet " with length 4.
    if (converted && notesLength != 0) {
        const int closeSpan = notesLength >= 0
                                  ? notesLength
                                  : int(std::clamp<qint64>(fBytesUsed - notesPos, 0, NotesScanLimit));
        if (closeSpan > 0) {
            if (void* close = std::memchr(DictData.data() + notesPos, '}', std::size_t(closeSpan)))
                *static_cast<std::uint8_t*>(close) = ' ';
        }
    }
    // Notes without a terminator within the limit leave the text empty too, not only the notes.
    if (notesLength < 0)
        return;
    // Both lengths are bounded by the scan limits, so they fit the 16-bit fields.
    Rec.TextLength = std::int16_t(textLength);
    Rec.NotesLength = std::int16_t(notesLength);
}

// A definition whose language and trimmed text an earlier definition of the same entry already
// has becomes dead space; a text over 200 bytes is cut.
int TDictionary::CleanEntryDef(int MarkerPos, TDefKeySet& Keys, bool& Changed)
{
    // Here the text is bounded by the record's own end rather than a scan limit. When no NUL is
    // found, the text runs to that end.
    const int recordEnd = RecordEnd(MarkerPos, DefMinWords);
    const int textPos = MarkerPos + 4 + DefFixedBytes;
    int textLength = 0;
    if (textPos < recordEnd) {
        const auto* text = DictData.data() + textPos;
        const auto* nul =
            static_cast<const std::uint8_t*>(std::memchr(text, 0, std::size_t(recordEnd - textPos)));
        textLength = nul ? int(nul - text) : recordEnd - textPos;
    }
    QByteArray storage;
    const QByteArrayView key = DefDuplicateKey(BytesAt(textPos, textLength), storage);
    // The byte at MarkerPos+12 is used as the language. Insert fails when this entry already holds
    // that language with the same key, and the whole record then becomes dead space.
    if (!Keys.Insert(ReadU8(MarkerPos + 12, 0), key)) {
        MarkDeadSpace(MarkerPos, recordEnd);
        Changed = true;
        return recordEnd;
    }
    if (textLength <= DictMaxDefTextBytes)
        return recordEnd;
    // Cut to 200 bytes at a character boundary; keep an empty notes text after the terminator.
    int cut = DictMaxDefTextBytes;
    // Steps back over UTF-8 continuation bytes (top bits 10) so the cut falls before a character's
    // lead byte. Example: a 3-byte character starting at text byte 199 moves the cut from 200 to
    // 199, dropping that character whole.
    while (cut > 0 && (DictData[std::size_t(textPos + cut)] & 0xC0) == 0x80)
        --cut;
    // Keeps two zero bytes after the cut (text terminator and empty notes) and rounds up to a
    // 4-byte boundary, capped at the record end. Example: textPos 1000 and cut 200 give 1202,
    // rounded to 1204. Everything after that becomes dead space.
    const int keepEnd = std::min((textPos + cut + 2 + 3) & ~3, recordEnd);
    std::memset(DictData.data() + textPos + cut, 0, std::size_t(keepEnd - textPos - cut));
    MarkDeadSpace(keepEnd, recordEnd);
    Changed = true;
    return recordEnd;
}

void TDictionary::CleanLoadedDefs()
{
    TDefKeySet keys;
    bool changed = false;
    const int end = UsedWordsEnd();
    for (int pos = 0; pos < end;) {
        const std::uint32_t value = LoadU32(DictData.data() + pos);
        if (value == DictWordMarker) {
            // A word's definitions follow it in the block, so clearing the keys at each word
            // limits duplicate detection to one entry's definitions.
            keys.Clear();
            pos += 4 * WordMinWords;
        } else if (value == DictDefMarker) {
            // The max guarantees at least one 4-byte step, so the loop always advances.
            pos = std::max(CleanEntryDef(pos, keys, changed), pos + 4);
        } else {
            pos += 4;
        }
    }
    if (changed)
        fSaved = false;
    // Compaction reclaims the dead space left by dropped definitions and cut texts.
    Compact(true);
}

void TDictionary::EnsureDefsIndex()
{
    // The current record counts only serve as reservation hints for the rebuild, which also
    // compacts the block.
    if (!DefsMainIndex.IsValid)
        CreateMainIndexes(ChinMainIndex.RecordCount, DefsMainIndex.RecordCount);
}

} // namespace qv
