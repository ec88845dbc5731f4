// Fields of the word records: getters and setters, texts, flags, lengths and definition counts.

#include "core/dictionary/dictionary.h"

#include <algorithm>
#include <limits>

namespace qv {

namespace {

// Byte offsets of the word fields from StartByte. Rank and frequency are 32-bit, then come one
// packed byte and one flags byte, which adds up to WordFixedBytes (10).
constexpr int RankOffset = 0;
constexpr int FreqOffset = 4;
constexpr int PackedOffset = 8;
constexpr int FlagsOffset = 9;
// Packed byte layout: the low four bits hold the level (0–10 fits), bits 4–5 the SegFreq value,
// and bits 6–7 the SegSpec value. These match the constants 16/32/48 and 64/128/192 unshifted.
constexpr int LevelMask = 0x0F;
constexpr int SegFreqMask = 0x30;
constexpr int SegSpecMask = 0xC0;

// Valid text lengths are 1..10 characters. Anything else is reported as 0 characters by
// ChinTextPos.
bool IsChineseLength(int Chars)
{
    return Chars >= 1 && Chars <= DictMaxChineseChars;
}

// Valid readings are 1..79 bytes. An empty reading or one past the limit reads back as an empty
// view.
bool IsRomLength(int Bytes)
{
    return Bytes >= 1 && Bytes <= DictMaxRomBytes;
}

} // namespace

// The single gate to a word record. It rejects IDs outside 1..RecordCount, IDs past the end of
// Records, and deleted entries whose StartByte is -1, so a non-null result always has a
// non-negative StartByte.
const TChinIndexRec* TDictionary::WordRec(int WordID) const
{
    if (WordID < 1 || WordID > ChinMainIndex.RecordCount || WordID >= int(ChinMainIndex.Records.size()))
        return nullptr;
    const TChinIndexRec& rec = ChinMainIndex.Records[std::size_t(WordID)];
    return rec.StartByte >= 0 ? &rec : nullptr;
}

bool TDictionary::GetChinWordIsValid(int WordID) const
{
    return WordRec(WordID) != nullptr;
}

// Texts are UTF-16 units, each followed by a 2-byte terminator. Simplified starts at StartByte+10
// and ends at TradOffset, so its count is (TradOffset-10-2)/2 = TradOffset/2-6; for example,
// TradOffset 16 gives 2 characters. Traditional runs from TradOffset to MandOffset minus its
// terminator. Chars becomes 0 when out of range or when TradOffset is 0, but the position is still
// returned.
int TDictionary::ChinTextPos(const TChinIndexRec& Rec, bool Simplified, int& Chars) const
{
    Chars = Simplified ? Rec.TradOffset / 2 - 6 : (Rec.MandOffset - Rec.TradOffset - 2) / 2;
    if (!IsChineseLength(Chars) || Rec.TradOffset == 0)
        Chars = 0;
    return Rec.StartByte + (Simplified ? WordFixedBytes : Rec.TradOffset);
}

// The Mandarin bytes end one byte before CantOffset, which leaves room for a one-byte terminator;
// for example, MandOffset 26 and CantOffset 31 give 4 bytes. TradOffset 0 means the entry has no
// text offsets and yields an empty view.
QByteArrayView TDictionary::MandRawBytes(int WordID) const
{
    const TChinIndexRec* rec = WordRec(WordID);
    if (rec == nullptr || rec->TradOffset == 0)
        return QByteArrayView();
    const int length = rec->CantOffset - rec->MandOffset - 1;
    return IsRomLength(length) ? BytesAt(qint64(rec->StartByte) + rec->MandOffset, length) : QByteArrayView();
}

// Unlike Mandarin, the length comes from CantLength, because no later offset in the index entry
// bounds the Cantonese text.
QByteArrayView TDictionary::CantRawBytes(int WordID) const
{
    const TChinIndexRec* rec = WordRec(WordID);
    if (rec == nullptr || rec->TradOffset == 0 || !IsRomLength(rec->CantLength))
        return QByteArrayView();
    return BytesAt(qint64(rec->StartByte) + rec->CantOffset, rec->CantLength);
}

// Returns -1 for an invalid ID; -1 is also the fallback handed to ReadI32.
int TDictionary::GetCWRank(int WordID) const
{
    const TChinIndexRec* rec = WordRec(WordID);
    return rec ? ReadI32(rec->StartByte + RankOffset, -1) : -1;
}

// Negative ranks and invalid IDs are ignored silently. Any write clears fSaved so the dictionary
// counts as changed.
void TDictionary::SetCWRank(int WordID, int Value)
{
    const TChinIndexRec* rec = WordRec(WordID);
    if (rec == nullptr || Value < 0)
        return;
    WriteI32(rec->StartByte + RankOffset, Value);
    fSaved = false;
}

int TDictionary::GetCWFreq(int WordID) const
{
    const TChinIndexRec* rec = WordRec(WordID);
    return rec ? ReadI32(rec->StartByte + FreqOffset, -1) : -1;
}

void TDictionary::SetCWFreq(int WordID, int Value)
{
    const TChinIndexRec* rec = WordRec(WordID);
    if (rec == nullptr || Value < 0)
        return;
    WriteI32(rec->StartByte + FreqOffset, Value);
    fSaved = false;
}

// Stops at INT_MAX instead of wrapping to a negative value. The -1 from an invalid ID also skips
// the write.
void TDictionary::IncreaseWordFreq(int WordID)
{
    const int freq = GetCWFreq(WordID);
    if (freq >= 0 && freq < std::numeric_limits<int>::max())
        SetCWFreq(WordID, freq + 1);
}

// Returns 255, outside the 0..10 level range, for an invalid ID or an unreadable byte; otherwise
// only the low four bits.
int TDictionary::GetCWLevel(int WordID) const
{
    const TChinIndexRec* rec = WordRec(WordID);
    const int packed = rec ? ReadU8(rec->StartByte + PackedOffset, -1) : -1;
    return packed < 0 ? 255 : packed & LevelMask;
}

// Read-modify-write of the packed byte: bits outside Mask are kept and Bits is clipped to Mask.
// For example, packed 0x53 with Mask 0x0F and Bits 7 gives 0x57. An invalid ID writes nothing.
void TDictionary::SetPackedBits(int WordID, int Mask, int Bits)
{
    const TChinIndexRec* rec = WordRec(WordID);
    if (rec == nullptr)
        return;
    const int packed = ReadU8(rec->StartByte + PackedOffset, 0);
    WriteU8(rec->StartByte + PackedOffset, (packed & ~Mask) | (Bits & Mask));
    fSaved = false;
}

void TDictionary::SetCWLevel(int WordID, int Value)
{
    // Levels that are negative or above 10 are ignored.
    if (Value >= 0 && Value <= DictMaxLevel)
        SetPackedBits(WordID, LevelMask, Value);
}

// Returns the bits in place rather than shifted, so results compare directly with
// SegFreqAbove1/Above2/Below. An invalid ID gives 0.
int TDictionary::GetCWSegFreq(int WordID) const
{
    const TChinIndexRec* rec = WordRec(WordID);
    return rec ? ReadU8(rec->StartByte + PackedOffset, 0) & SegFreqMask : 0;
}

// Also returned unshifted, as 0, 64, 128 or 192, and 0 for an invalid ID.
int TDictionary::GetCWSegSpec(int WordID) const
{
    const TChinIndexRec* rec = WordRec(WordID);
    return rec ? ReadU8(rec->StartByte + PackedOffset, 0) & SegSpecMask : 0;
}

// A non-zero SegFreq overrides a forced SegSpec (64, 128) but keeps the suffix mark (192).
void TDictionary::SetCWSegFreq(int WordID, int Value)
{
    // Only 0, 16, 32 and 48 are accepted. Example: with SegSpec 64, setting 32 writes both masks
    // with 32, so SegSpec becomes 0. With SegSpec 192, only the SegFreq bits change.
    if (Value != 0 && Value != SegFreqAbove1 && Value != SegFreqAbove2 && Value != SegFreqBelow)
        return;
    const int segSpec = GetCWSegSpec(WordID);
    if (Value != 0 && (segSpec == SegSpecAbove || segSpec == SegSpecBelow))
        SetPackedBits(WordID, SegFreqMask | SegSpecMask, Value);
    else
        SetPackedBits(WordID, SegFreqMask, Value);
}

// A forced SegSpec (64, 128) clears SegFreq; 0 and the suffix mark (192) keep it.
void TDictionary::SetCWSegSpec(int WordID, int Value)
{
    // Writing 64 or 128 through both masks zeros SegFreq, because those values have no SegFreq
    // bits. 0 or 192 changes only the SegSpec bits.
    if (Value != 0 && Value != SegSpecAbove && Value != SegSpecBelow && Value != SegSpecSuffix)
        return;
    if (Value == SegSpecAbove || Value == SegSpecBelow)
        SetPackedBits(WordID, SegFreqMask | SegSpecMask, Value);
    else
        SetPackedBits(WordID, SegSpecMask, Value);
}

bool TDictionary::GetCWSegAboveNormal(int WordID) const
{
    // A forced SegSpec decides on its own. SegFreq 16 or 32 counts only when SegSpec is 0, so the
    // suffix mark 192 makes this false whatever SegFreq holds.
    const int segSpec = GetCWSegSpec(WordID);
    const int freq = GetCWSegFreq(WordID);
    return segSpec == SegSpecAbove || (segSpec == 0 && (freq == SegFreqAbove1 || freq == SegFreqAbove2));
}

bool TDictionary::GetCWSegBelowNormal(int WordID) const
{
    // SegFreq 48 counts only when SegSpec is 0; SegSpec 128 counts regardless of SegFreq.
    const int segSpec = GetCWSegSpec(WordID);
    return segSpec == SegSpecBelow || (segSpec == 0 && GetCWSegFreq(WordID) == SegFreqBelow);
}

int TDictionary::GetCWFlags(int WordID) const
{
    // Returns 255 for an invalid ID, so bit tests must check validity first.
    const TChinIndexRec* rec = WordRec(WordID);
    return rec ? ReadU8(rec->StartByte + FlagsOffset, 255) : 255;
}

void TDictionary::SetCWFlags(int WordID, int Value)
{
    const TChinIndexRec* rec = WordRec(WordID);
    if (rec == nullptr || Value < 0 || Value > 255)
        return;
    WriteU8(rec->StartByte + FlagsOffset, Value);
    fSaved = false;
}

void TDictionary::SetWordFlag(int WordID, int Flag, bool Value)
{
    // The validity test keeps the 255 that GetCWFlags returns for an invalid ID out of the write.
    const int flags = GetCWFlags(WordID);
    if (WordRec(WordID) != nullptr)
        SetCWFlags(WordID, Value ? (flags | Flag) : (flags & ~Flag));
}

namespace {
bool HasFlag(const TDictionary& Dict, int WordID, int Flag)
{
    // The validity test matters because an invalid ID would otherwise read as 255, with every flag
    // set.
    return Dict.GetChinWordIsValid(WordID) && (Dict.GetCWFlags(WordID) & Flag) != 0;
}
} // namespace

bool TDictionary::GetChinWord_UserAmended(int WordID) const
{
    return HasFlag(*this, WordID, ChinWord_UserAmended);
}
bool TDictionary::GetChinWord_Imported(int WordID) const
{
    return HasFlag(*this, WordID, ChinWord_Imported);
}
bool TDictionary::GetChinWord_SimpNeedsCheck(int WordID) const
{
    return HasFlag(*this, WordID, ChinWord_SimpNeedsCheck);
}
bool TDictionary::GetChinWord_TradNeedsCheck(int WordID) const
{
    return HasFlag(*this, WordID, ChinWord_TradNeedsCheck);
}
bool TDictionary::GetChinWord_MandNeedsCheck(int WordID) const
{
    return HasFlag(*this, WordID, ChinWord_MandNeedsCheck);
}
bool TDictionary::GetChinWord_CantNeedsCheck(int WordID) const
{
    return HasFlag(*this, WordID, ChinWord_CantNeedsCheck);
}
bool TDictionary::GetChinWord_MandarinOnly(int WordID) const
{
    return HasFlag(*this, WordID, ChinWord_MandarinOnly);
}
bool TDictionary::GetChinWord_CantoneseOnly(int WordID) const
{
    return HasFlag(*this, WordID, ChinWord_CantoneseOnly);
}
void TDictionary::SetChinWord_UserAmended(int WordID, bool Value)
{
    SetWordFlag(WordID, ChinWord_UserAmended, Value);
}
void TDictionary::SetChinWord_Imported(int WordID, bool Value)
{
    SetWordFlag(WordID, ChinWord_Imported, Value);
}

QString TDictionary::GetCWChinese(int WordID, bool Simplified) const
{
    // Reads as many UTF-16 units as ChinTextPos reports; an out-of-range stored length reads as an
    // empty text.
    const TChinIndexRec* rec = WordRec(WordID);
    if (rec == nullptr)
        return QString();
    int chars = 0;
    const int pos = ChinTextPos(*rec, Simplified, chars);
    return ReadUtf16(pos, chars);
}

QString TDictionary::GetCWSimp(int WordID) const
{
    return GetCWChinese(WordID, true);
}
QString TDictionary::GetCWTrad(int WordID) const
{
    return GetCWChinese(WordID, false);
}
QString TDictionary::GetCWMandRaw(int WordID) const
{
    return QString::fromUtf8(MandRawBytes(WordID));
}
QString TDictionary::GetCWCantRaw(int WordID) const
{
    return QString::fromUtf8(CantRawBytes(WordID));
}

int TDictionary::GetChinWord_SimpLength(int WordID) const
{
    const TChinIndexRec* rec = WordRec(WordID);
    int chars = 0;
    if (rec != nullptr)
        ChinTextPos(*rec, true, chars);
    return chars;
}

int TDictionary::GetChinWord_TradLength(int WordID) const
{
    const TChinIndexRec* rec = WordRec(WordID);
    int chars = 0;
    if (rec != nullptr)
        ChinTextPos(*rec, false, chars);
    return chars;
}

int TDictionary::GetChinWord_MandLength(int WordID) const
{
    return int(MandRawBytes(WordID).size());
}
int TDictionary::GetChinWord_CantLength(int WordID) const
{
    return int(CantRawBytes(WordID).size());
}

bool TDictionary::GetChinWord_SimpTradEqual(int WordID) const
{
    // Compares the raw UTF-16 bytes of both texts. Two texts reported as 0 characters compare
    // equal and give true.
    const TChinIndexRec* rec = WordRec(WordID);
    if (rec == nullptr)
        return false;
    int simpChars = 0;
    int tradChars = 0;
    const int simpPos = ChinTextPos(*rec, true, simpChars);
    const int tradPos = ChinTextPos(*rec, false, tradChars);
    return simpChars == tradChars && BytesAt(simpPos, 2 * simpChars) == BytesAt(tradPos, 2 * tradChars);
}

// End of the entry's last live record: its definitions follow the word record up to the next
// word marker; dead space between them (a deleted definition) belongs to no one.
int TDictionary::WordEntryEnd(int WordID) const
{
    const TChinIndexRec* rec = WordRec(WordID);
    if (rec == nullptr)
        return -1;
    // The word record begins at its marker, 4 bytes before StartByte. The walk steps 4 bytes at a
    // time over dead space, jumps over each definition record, and stops at the next word marker
    // or at UsedWordsEnd. lastEnd moves only after a definition, so dead space after the last one
    // is left out.
    int lastEnd = RecordEnd(rec->StartByte - 4, 6);
    const int end = UsedWordsEnd();
    for (int pos = lastEnd; pos < end;) {
        const std::uint32_t value = ReadU32(pos, 0);
        if (value == DictWordMarker)
            break;
        if (value == DictDefMarker) {
            pos = RecordEnd(pos, 5);
            lastEnd = pos;
        } else {
            pos += 4;
        }
    }
    return lastEnd;
}

void TDictionary::ForEachWordDef(int WordID, const std::function<void(int)>& Visit) const
{
    // Same walk as WordEntryEnd, but it hands each definition's start (4 bytes past its marker) to
    // Visit in block order.
    const TChinIndexRec* rec = WordRec(WordID);
    if (rec == nullptr)
        return;
    const int end = UsedWordsEnd();
    for (int pos = RecordEnd(rec->StartByte - 4, 6); pos < end;) {
        const std::uint32_t value = ReadU32(pos, 0);
        if (value == DictWordMarker)
            break;
        if (value == DictDefMarker) {
            Visit(pos + 4);
            pos = RecordEnd(pos, 5);
        } else {
            pos += 4;
        }
    }
}

int TDictionary::GetChinWord_TotalLength(int WordID) const
{
    // Bytes from the word marker to the end of the last definition, including any dead space
    // between them; 0 for an invalid ID.
    const TChinIndexRec* rec = WordRec(WordID);
    return rec ? WordEntryEnd(WordID) - (rec->StartByte - 4) : 0;
}

int TDictionary::GetChinWordDefsCount(int WordID) const
{
    return GetChinWordLangDefsCount(WordID, 0);
}

int TDictionary::GetChinWordLangDefsCount(int WordID, int LanguageID) const
{
    // LanguageID 0 counts every definition of the word.
    int count = 0;
    ForEachWordDef(WordID, [&](int start) {
        if (LanguageID == 0 || DefLangFromStartByte(start) == LanguageID)
            ++count;
    });
    return count;
}

int TDictionary::GetHighestChineseRank() const
{
    // Deleted entries give -1 from GetCWRank and never raise the maximum; the result is -1 when no
    // word is live.
    int highest = -1;
    for (int id = 1; id <= ChinMainIndex.RecordCount; ++id)
        highest = std::max(highest, GetCWRank(id));
    return highest;
}

} // namespace qv
