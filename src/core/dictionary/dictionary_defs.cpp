// Fields of the definition records, read by DefID or by the record's StartByte.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_settings.h"

#include <algorithm>

namespace qv {

namespace {

// Offsets count from StartByte, the byte just after a definition's 4-byte marker, which the
// readers below check at StartByte - 4. Rank and frequency are 32-bit fields at 0 and 4. Language,
// level, flags, POS and category are single bytes at 8 to 12.
constexpr int RankOffset = 0;
constexpr int FreqOffset = 4;
constexpr int LangOffset = 8;
constexpr int LevelOffset = 9;
constexpr int FlagsOffset = 10;
constexpr int POSOffset = 11;
constexpr int CatOffset = 12;

} // namespace

// DefIDs are 1-based: slot 0 of Records is never returned. An ID must be within both RecordCount
// and the vector's size. A record whose StartByte is negative counts as absent, so callers get
// nullptr for it as for an out-of-range ID. Every DefID accessor in this file reaches the index
// through here.
const TDefIndexRec* TDictionary::DefRec(int DefID)
{
    EnsureDefsIndex();
    if (DefID < 1 || DefID > DefsMainIndex.RecordCount || DefID >= int(DefsMainIndex.Records.size()))
        return nullptr;
    const TDefIndexRec& rec = DefsMainIndex.Records[std::size_t(DefID)];
    return rec.StartByte >= 0 ? &rec : nullptr;
}

bool TDictionary::GetDefIsValid(int DefID)
{
    return DefRec(DefID) != nullptr;
}

// With LanguageID 0 the stored record count is returned without reading any record. Otherwise each
// record's language byte is read. A record with no marker before its StartByte reads as language
// 255, so it is counted only when 255 is asked for.
int TDictionary::GetDefCount(int LanguageID)
{
    EnsureDefsIndex();
    if (LanguageID == 0)
        return DefsMainIndex.RecordCount;
    int count = 0;
    for (int id = 1; id <= DefsMainIndex.RecordCount; ++id) {
        if (DefLangFromStartByte(DefsMainIndex.Records[std::size_t(id)].StartByte) == LanguageID)
            ++count;
    }
    return count;
}

// Rank and frequency take any non-negative 32-bit value; every other offset takes one byte, 0 to
// 255. Out-of-range values and invalid IDs are dropped silently and leave fSaved untouched. For
// example, SetDefLevel(id, 300) writes nothing.
void TDictionary::SetDefField(int DefID, int Offset, int Value)
{
    const TDefIndexRec* rec = DefRec(DefID);
    if (rec == nullptr)
        return;
    if (Offset == RankOffset || Offset == FreqOffset) {
        if (Value < 0)
            return;
        WriteI32(rec->StartByte + Offset, Value);
    } else {
        if (Value < 0 || Value > 255)
            return;
        WriteU8(rec->StartByte + Offset, Value);
    }
    fSaved = false;
}

// The flags byte is read, modified and written back. With flags 0x05, Flag 0x02 and Value true,
// 0x07 is written; with Flag 0x04 and Value false, 0x01 is written. For an invalid ID GetDefFlags
// gives 255, but the validity check stops that value from being written.
void TDictionary::SetDefFlag(int DefID, int Flag, bool Value)
{
    const int flags = GetDefFlags(DefID);
    if (GetDefIsValid(DefID))
        SetDefField(DefID, FlagsOffset, Value ? (flags | Flag) : (flags & ~Flag));
}

// Fixed fields by StartByte; a StartByte that does not follow a definition marker gives the
// defaults.
int TDictionary::DefRankFromStartByte(int StartByte) const
{
    // The marker position is computed in 64 bits, so a StartByte below 4 gives a negative position
    // rather than an int wrap. Without the marker, rank defaults to -1.
    return ReadU32(qint64(StartByte) - 4, 0) == DictDefMarker ? ReadI32(StartByte + RankOffset, -1) : -1;
}

int TDictionary::DefFreqFromStartByte(int StartByte) const
{
    return ReadU32(qint64(StartByte) - 4, 0) == DictDefMarker ? ReadI32(StartByte + FreqOffset, -1) : -1;
}

// Language, level and flags default to 255 when no marker precedes StartByte. POS and category,
// below, default to 0.
int TDictionary::DefLangFromStartByte(int StartByte) const
{
    return ReadU32(qint64(StartByte) - 4, 0) == DictDefMarker ? ReadU8(StartByte + LangOffset, 255) : 255;
}

int TDictionary::DefLevelFromStartByte(int StartByte) const
{
    return ReadU32(qint64(StartByte) - 4, 0) == DictDefMarker ? ReadU8(StartByte + LevelOffset, 255) : 255;
}

int TDictionary::DefFlagsFromStartByte(int StartByte) const
{
    return ReadU32(qint64(StartByte) - 4, 0) == DictDefMarker ? ReadU8(StartByte + FlagsOffset, 255) : 255;
}

int TDictionary::DefPOSIDFromStartByte(int StartByte) const
{
    return ReadU32(qint64(StartByte) - 4, 0) == DictDefMarker ? ReadU8(StartByte + POSOffset, 0) : 0;
}

int TDictionary::DefCatIDFromStartByte(int StartByte) const
{
    return ReadU32(qint64(StartByte) - 4, 0) == DictDefMarker ? ReadU8(StartByte + CatOffset, 0) : 0;
}

QString TDictionary::DefTextFromStartByte(int StartByte) const
{
    if (ReadU32(qint64(StartByte) - 4, 0) != DictDefMarker)
        return QString();
    // The text starts after the fixed fields and runs to its terminator. The scan limit is one
    // byte more than DictMaxDefTextBytes.
    const qint64 pos = qint64(StartByte) + DefFixedBytes;
    const int length = TerminatedLength(pos, DictMaxDefTextBytes + 1, 1);
    return QString::fromUtf8(BytesAt(pos, length));
}

QString TDictionary::DefNotesFromStartByte(int StartByte) const
{
    if (ReadU32(qint64(StartByte) - 4, 0) != DictDefMarker)
        return QString();
    const qint64 textPos = qint64(StartByte) + DefFixedBytes;
    const int textLength = TerminatedLength(textPos, DictMaxDefTextBytes + 1, 1);
    if (textLength < 0)
        return QString();
    // The notes start after the text and its single terminator byte. For example, with textPos 100
    // and textLength 12 they start at 113.
    const qint64 notesPos = textPos + textLength + 1;
    return QString::fromUtf8(BytesAt(notesPos, TerminatedLength(notesPos, DictMaxNotesBytes + 2, 1)));
}

// Each reader checks the marker again. A StartByte with no marker fills rank and frequency with
// -1, language, level and flags with 255, POS and category with 0, and both texts empty.
void TDictionary::PopulateDefDataFromStartByte(TDefsData& DefData, int StartByte) const
{
    DefData.Rank = DefRankFromStartByte(StartByte);
    DefData.Frequency = DefFreqFromStartByte(StartByte);
    DefData.Language = std::uint8_t(DefLangFromStartByte(StartByte));
    DefData.Level = std::uint8_t(DefLevelFromStartByte(StartByte));
    DefData.Flags = std::uint8_t(DefFlagsFromStartByte(StartByte));
    DefData.POSID = std::uint8_t(DefPOSIDFromStartByte(StartByte));
    DefData.CatID = std::uint8_t(DefCatIDFromStartByte(StartByte));
    DefData.DefText = DefTextFromStartByte(StartByte);
    DefData.Notes = DefNotesFromStartByte(StartByte);
}

// When AppendData is false the array is cleared first. LangID 0 keeps every definition; any other
// value keeps only definitions whose language byte matches. Definitions are kept in the order
// ForEachWordDef visits them.
void TDictionary::GetWordDefsDataArray(TDefsDataArray& ChinWordDefsData, int ChinWordID, int LangID,
                                       bool AppendData) const
{
    if (!AppendData)
        ChinWordDefsData.clear();
    ForEachWordDef(ChinWordID, [&](int start) {
        if (LangID != 0 && DefLangFromStartByte(start) != LangID)
            return;
        TDefsData data;
        PopulateDefDataFromStartByte(data, start);
        ChinWordDefsData.push_back(std::move(data));
    });
}

// For an invalid DefID these getters return the same defaults that a missing marker gives, so a
// caller cannot tell the two cases apart.
int TDictionary::GetDefRank(int DefID)
{
    const auto* r = DefRec(DefID);
    return r ? DefRankFromStartByte(r->StartByte) : -1;
}
int TDictionary::GetDefFreq(int DefID)
{
    const auto* r = DefRec(DefID);
    return r ? DefFreqFromStartByte(r->StartByte) : -1;
}
int TDictionary::GetDefLang(int DefID)
{
    const auto* r = DefRec(DefID);
    return r ? DefLangFromStartByte(r->StartByte) : 255;
}
int TDictionary::GetDefLevel(int DefID)
{
    const auto* r = DefRec(DefID);
    return r ? DefLevelFromStartByte(r->StartByte) : 255;
}
int TDictionary::GetDefPOSID(int DefID)
{
    const auto* r = DefRec(DefID);
    return r ? DefPOSIDFromStartByte(r->StartByte) : 0;
}
int TDictionary::GetDefCatID(int DefID)
{
    const auto* r = DefRec(DefID);
    return r ? DefCatIDFromStartByte(r->StartByte) : 0;
}
int TDictionary::GetDefFlags(int DefID)
{
    const auto* r = DefRec(DefID);
    return r ? DefFlagsFromStartByte(r->StartByte) : 255;
}
void TDictionary::SetDefRank(int DefID, int Value)
{
    SetDefField(DefID, RankOffset, Value);
}
void TDictionary::SetDefFreq(int DefID, int Value)
{
    SetDefField(DefID, FreqOffset, Value);
}
void TDictionary::SetDefLevel(int DefID, int Value)
{
    SetDefField(DefID, LevelOffset, Value);
}
void TDictionary::SetDefPOSID(int DefID, int Value)
{
    SetDefField(DefID, POSOffset, Value);
}
void TDictionary::SetDefCatID(int DefID, int Value)
{
    SetDefField(DefID, CatOffset, Value);
}
void TDictionary::SetDefFlags(int DefID, int Value)
{
    SetDefField(DefID, FlagsOffset, Value);
}
bool TDictionary::GetDef_UserAmended(int DefID)
{
    // Validity is checked first because an invalid ID's flags read as 255, which would make every
    // flag test true.
    return GetDefIsValid(DefID) && (GetDefFlags(DefID) & Def_UserAmended);
}
bool TDictionary::GetDef_Imported(int DefID)
{
    return GetDefIsValid(DefID) && (GetDefFlags(DefID) & Def_Imported);
}
bool TDictionary::GetDef_UserFlag1(int DefID)
{
    return GetDefIsValid(DefID) && (GetDefFlags(DefID) & Def_UserFlag1);
}
bool TDictionary::GetDef_UserFlag2(int DefID)
{
    return GetDefIsValid(DefID) && (GetDefFlags(DefID) & Def_UserFlag2);
}
void TDictionary::SetDef_UserAmended(int DefID, bool Value)
{
    SetDefFlag(DefID, Def_UserAmended, Value);
}
void TDictionary::SetDef_Imported(int DefID, bool Value)
{
    SetDefFlag(DefID, Def_Imported, Value);
}
void TDictionary::SetDef_UserFlag1(int DefID, bool Value)
{
    SetDefFlag(DefID, Def_UserFlag1, Value);
}
void TDictionary::SetDef_UserFlag2(int DefID, bool Value)
{
    SetDefFlag(DefID, Def_UserFlag2, Value);
}

QString TDictionary::GetDefText(int DefID)
{
    const TDefIndexRec* rec = DefRec(DefID);
    if (rec == nullptr)
        return QString();
    // Unlike DefTextFromStartByte, this uses the length stored in the index record instead of
    // scanning for a terminator. It therefore relies on TextLength matching the bytes on disk.
    return QString::fromUtf8(BytesAt(qint64(rec->StartByte) + DefFixedBytes, rec->TextLength));
}

QString TDictionary::GetDefNotes(int DefID)
{
    const TDefIndexRec* rec = DefRec(DefID);
    if (rec == nullptr)
        return QString();
    // The notes start past the text and the one terminator byte after it, and their length is also
    // taken from the index record.
    return QString::fromUtf8(
        BytesAt(qint64(rec->StartByte) + DefFixedBytes + rec->TextLength + 1, rec->NotesLength));
}

QString TDictionary::GetDef_POSFullText(int DefID)
{
    return CPIDToFullText(GetDefPOSID(DefID), POSList);
}
QString TDictionary::GetDef_POSShortText(int DefID)
{
    return CPIDToShortText(GetDefPOSID(DefID), POSList);
}
QString TDictionary::GetDef_CatFullText(int DefID)
{
    return CPIDToFullText(GetDefCatID(DefID), CategoryList);
}
QString TDictionary::GetDef_CatShortText(int DefID)
{
    return CPIDToShortText(GetDefCatID(DefID), CategoryList);
}

QString TDictionary::GetDef_FlagsText(int DefID, bool ForExport)
{
    // An invalid ID gives an empty string rather than the letters for 255, which has every bit
    // set.
    if (!GetDefIsValid(DefID))
        return QString();
    return DefFlagsText(GetDefFlags(DefID), ForExport);
}

// The letters are added in a fixed order: U, I, M, C, then the two user flags. For export the user
// flags are written as "1" and "2", so the file does not depend on the characters chosen in the
// settings. For example, Imported plus UserFlag2 exports as "I2".
QString TDictionary::DefFlagsText(int flags, bool ForExport)
{
    const TDictSettings settings = CurrentDictSettings();
    QString text;
    if (flags & Def_UserAmended)
        text += u'U';
    if (flags & Def_Imported)
        text += u'I';
    if (flags & Def_FlagM)
        text += u'M';
    if (flags & Def_FlagC)
        text += u'C';
    if (flags & Def_UserFlag1)
        text += ForExport ? QStringLiteral("1") : settings.UserDefFlag1Char;
    if (flags & Def_UserFlag2)
        text += ForExport ? QStringLiteral("2") : settings.UserDefFlag2Char;
    return text;
}

int TDictionary::GetDef_TotalLength(int DefID)
{
    const TDefIndexRec* rec = DefRec(DefID);
    if (rec == nullptr)
        return 0;
    // The length is measured from the marker, 4 bytes before StartByte, so the result includes the
    // marker's 4 bytes.
    const int marker = rec->StartByte - 4;
    return RecordEnd(marker, 5) - marker;
}

// The word whose record stands nearest before the definition.
int TDictionary::GetDefParentWordID(int DefID)
{
    const TDefIndexRec* rec = DefRec(DefID);
    if (rec == nullptr)
        return 0;
    // The backward scan starts on a 4-byte boundary below the definition's own marker. For
    // example, StartByte 1033 gives 1025 & ~3 = 1024. It steps back 4 bytes at a time until it
    // finds a word marker, and returns 0 if it passes the start of the data.
    int pos = (rec->StartByte - 8) & ~3;
    while (pos >= 0 && ReadU32(pos, 0) != DictWordMarker)
        pos -= 4;
    if (pos < 0)
        return 0;
    // A word's StartByte is the byte after its marker. A word's ID is its slot in
    // ChinMainIndex.Records, so the binary search over slots 1 to RecordCount assumes those
    // StartBytes are in ascending order.
    const int wordStart = pos + 4;
    const auto& words = ChinMainIndex.Records;
    const auto first = words.begin() + 1;
    const auto last = words.begin() + 1 + ChinMainIndex.RecordCount;
    auto it = std::lower_bound(first, last, wordStart,
                               [](const TChinIndexRec& r, int start) { return r.StartByte < start; });
    if (it == last || it->StartByte != wordStart) // rewritten entries break the block order
        it = std::find_if(first, last, [&](const TChinIndexRec& r) { return r.StartByte == wordStart; });
    return it == last ? 0 : int(it - words.begin());
}

} // namespace qv
