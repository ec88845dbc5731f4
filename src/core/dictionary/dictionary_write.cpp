// Writing a word entry with its definitions: the new record always goes to the end of the block,
// the old one becomes dead space, so that a write never moves other records.

#include "core/dictionary/dictionary.h"

#include <algorithm>
#include <limits>

namespace qv {

namespace {

// Offsets of the definition fields from a definition's StartByte.
constexpr int DefRankAt = 0;
// Definition field offsets from StartByte: rank and frequency take 8 bytes, then language, level,
// flags, POS and category, one byte each, 13 bytes in all.
constexpr int DefFreqAt = 4;
constexpr int DefLevelAt = 9;
constexpr int DefFlagsAt = 10;
constexpr int DefPOSAt = 11;
constexpr int DefCatAt = 12;

// NormalizedNewRank is given to a rankless new word when ranks are normalized. Caller ranks above
// MaxGivenDefRank are not written by UpdateDefInPlace.
constexpr int NormalizedNewRank = 200000000;
constexpr int MaxGivenDefRank = 100000000;

// Counts UTF-8 bytes, so 79 ASCII letters fit but fewer multi-byte characters do. An empty reading
// passes.
bool RomFits(const QString& Text)
{
    return Text.toUtf8().size() <= DictMaxRomBytes;
}

} // namespace

bool TDictionary::RecordFitsStore(const TChinWordData& ChinWordData, const TDefsDataArray& AddDefs)
{
    // The Chinese limits count UTF-16 units; the reading and definition limits count UTF-8 bytes.
    // One oversized definition rejects the whole write before anything changes.
    if (ChinWordData.Simplified.size() > DictMaxChineseChars ||
        ChinWordData.Traditional.size() > DictMaxChineseChars)
        return false;
    if (!RomFits(ChinWordData.Mandarin) || !RomFits(ChinWordData.Cantonese))
        return false;
    return std::all_of(AddDefs.begin(), AddDefs.end(), [](const TDefsData& def) {
        return def.DefText.toUtf8().size() <= DictMaxDefTextBytes &&
               def.Notes.toUtf8().size() <= DictMaxNotesBytes;
    });
}

std::vector<TExistingDefRec> TDictionary::PopulateExistingDefRecs(int WordID) const
{
    // Lists each definition of the word in block order with its language. WriteDefsAddBefore later
    // sets LanguageID to 0 on records it has already used.
    std::vector<TExistingDefRec> recs;
    ForEachWordDef(WordID, [&](int start) {
        TExistingDefRec rec;
        rec.StartByte = start;
        rec.LanguageID = std::uint8_t(DefLangFromStartByte(start));
        recs.push_back(rec);
    });
    return recs;
}

void TDictionary::WriteNewDef(const TDefsData& Data)
{
    TDefsData def = Data;
    // fNextDefRank never falls below the definition count, so an automatic rank always exceeds
    // RecordCount. For example, with 500 definitions and fNextDefRank 10 the rank becomes 501.
    if (def.Rank <= 0) {
        // Past every definition there is, so that new ones follow in writing order.
        fNextDefRank = std::max(fNextDefRank, DefsMainIndex.RecordCount) + 1;
        def.Rank = fNextDefRank;
    }
    AppendDefRecord(def);
}

void TDictionary::UpdateDefInPlace(int StartByte, const TDefsData& Data)
{
    // A zero field in Data leaves the stored value, so nothing can be reset to 0 here. Text and
    // notes are never changed.
    if (Data.POSID != 0)
        WriteU8(StartByte + DefPOSAt, Data.POSID);
    if (Data.CatID != 0)
        WriteU8(StartByte + DefCatAt, Data.CatID);
    if (Data.Level != 0)
        WriteU8(StartByte + DefLevelAt, Data.Level);
    if (Data.Flags != 0)
        WriteU8(StartByte + DefFlagsAt, Data.Flags);
    if (Data.Rank >= 1 && Data.Rank <= MaxGivenDefRank)
        WriteI32(StartByte + DefRankAt, Data.Rank);
    if (Data.Frequency > 0)
        WriteI32(StartByte + DefFreqAt, Data.Frequency);
}

// Added and Old point into the caller's AddDefs and Existing, which must outlive this record.
// OldTexts runs parallel to Old, index for index.
struct TDictionary::TLanguageDefs {
    std::vector<const TDefsData*> Added; // the new ones of the language, in array order
    std::vector<TExistingDefRec*> Old;   // the old ones of the language; a used one gets language 0
    std::vector<QString> OldTexts;

    [[nodiscard]] bool IsOld(const QString& Text) const
    {
        return std::find(OldTexts.begin(), OldTexts.end(), Text) != OldTexts.end();
    }
};

// New ones first: a matching old one (not used yet) is updated and takes the new one's place;
// then the old ones not used.
void TDictionary::WriteDefsAddBefore(TLanguageDefs& Defs)
{
    for (const TDefsData* def : Defs.Added) {
        std::size_t match = 0;
        // Old records already matched carry language 0 and are skipped. Two equal new texts
        // therefore use up two distinct old records, and the second may be written as new.
        while (match < Defs.Old.size() &&
               (Defs.Old[match]->LanguageID == 0 || Defs.OldTexts[match] != def->DefText))
            ++match;
        if (match == Defs.Old.size()) {
            WriteNewDef(*def);
            continue;
        }
        // The old record is updated at its old position and then copied to the end, so the copy
        // carries the new fields. The old position later becomes dead space.
        UpdateDefInPlace(Defs.Old[match]->StartByte, *def);
        AppendDefCopy(Defs.Old[match]->StartByte);
        Defs.Old[match]->LanguageID = 0;
    }
    // The unused old records follow all the new ones, in their original order.
    for (const TExistingDefRec* rec : Defs.Old) {
        if (rec->LanguageID != 0)
            AppendDefCopy(rec->StartByte);
    }
}

// The old ones whose text no new one names.
void TDictionary::WriteDefsDeleting(const TLanguageDefs& Defs)
{
    // Each old record survives unless some new definition has exactly its text; no new definition
    // is appended.
    for (std::size_t i = 0; i < Defs.Old.size(); ++i) {
        const bool named = std::any_of(Defs.Added.begin(), Defs.Added.end(), [&](const TDefsData* def) {
            return def->DefText == Defs.OldTexts[i];
        });
        if (!named)
            AppendDefCopy(Defs.Old[i]->StartByte);
    }
}

// Applies the action to one language: Existing holds the old entry's definitions, AddDefs the
// new ones of every language.
void TDictionary::WriteLanguageDefs(int Language, TIfExistsActions Action, int DefsLanguage,
                                    const TDefsDataArray& AddDefs, std::vector<TExistingDefRec>& Existing)
{
    TLanguageDefs defs;
    for (const TDefsData& def : AddDefs) {
        if (def.Language == Language)
            defs.Added.push_back(&def);
    }
    for (TExistingDefRec& rec : Existing) {
        if (rec.LanguageID == Language) {
            defs.Old.push_back(&rec);
            defs.OldTexts.push_back(DefTextFromStartByte(rec.StartByte));
        }
    }
    // Old records are copied first for ixaIgnore and ixaAddAfter, and for ixaOverwrite only in
    // languages other than a non-zero DefsLanguage. With ixaOverwrite and DefsLanguage 0, every
    // language loses its old definitions.
    const bool copyOld = Action == ixaIgnore || Action == ixaAddAfter ||
                         (Action == ixaOverwrite && DefsLanguage != 0 && Language != DefsLanguage);
    if (copyOld) {
        for (const TExistingDefRec* rec : defs.Old)
            AppendDefCopy(rec->StartByte);
    }
    if (Action == ixaAddBefore)
        WriteDefsAddBefore(defs);
    else if (Action == ixaDeleteDefs)
        WriteDefsDeleting(defs);
    for (const TDefsData* def : defs.Added) {
        // ixaIgnore writes new ones only in DefsLanguage, and only when that language had no old
        // ones. ixaAddAfter skips texts already present, and ixaOverwrite writes all. For
        // ixaAddBefore and ixaDeleteDefs the calls above did the work.
        const bool write = (Action == ixaIgnore && Language == DefsLanguage && defs.Old.empty()) ||
                           (Action == ixaAddAfter && !defs.IsOld(def->DefText)) || Action == ixaOverwrite;
        if (write)
            WriteNewDef(*def);
    }
}

int TDictionary::WriteNewRecord(int ExistingID, const TChinWordData& ChinWordData,
                                const TDefsDataArray& AddDefs, TIfExistsActions IfExistsAction, bool Imported,
                                int DefsLanguage)
{
    // A failed size check or an invalid ExistingID returns -1 before Touch, leaving the dictionary
    // unchanged.
    if (!RecordFitsStore(ChinWordData, AddDefs))
        return -1;
    const bool replacing = ExistingID != -1;
    if (replacing && !GetChinWordIsValid(ExistingID))
        return -1;
    Touch();
    if (IfExistsAction != ixaDeleteDefs)
        ReserveForWrite();

    TChinWordData data = ChinWordData;
    // Every write marks the word as imported or user-amended. A rank of 0 or less becomes
    // 200000000 under normalized ranks, or RecordCount+1 otherwise. A frequency that is negative
    // as a signed value becomes 0.
    data.Flags |= Imported ? ChinWord_Imported : ChinWord_UserAmended;
    if (data.Rank <= 0)
        data.Rank = ChinRanksNormalized ? NormalizedNewRank : ChinMainIndex.RecordCount + 1;
    if (std::int32_t(data.Frequency) < 0)
        data.Frequency = 0;

    std::vector<TExistingDefRec> existing;
    int oldStart = -1;
    int oldEnd = -1;
    if (replacing) {
        existing = PopulateExistingDefRecs(ExistingID);
        // oldStart is the marker 4 bytes before StartByte. The span from there to the last old
        // definition is marked dead once the new entry is complete.
        oldStart = WordRec(ExistingID)->StartByte - 4;
        oldEnd = WordEntryEnd(ExistingID);
    }
    // The word record is appended first, so the definitions appended next follow it and are found
    // by ForEachWordDef.
    const int startByte = AppendWordRecord(data);
    // Stores the caller's data, not the adjusted copy; GetChinWordLastIDWritten searches with
    // these texts.
    LastChinWordData = ChinWordData;
    for (int language = 1; language <= DictLanguageCount; ++language)
        WriteLanguageDefs(language, IfExistsAction, DefsLanguage, AddDefs, existing);

    int wordID = ExistingID;
    // A new word takes the next ID and grows Records as needed. A replaced word keeps its ID, so
    // callers holding it stay valid.
    if (!replacing) {
        wordID = ++ChinMainIndex.RecordCount;
        if (int(ChinMainIndex.Records.size()) <= wordID)
            ChinMainIndex.Records.resize(std::size_t(wordID) + 1);
    } else {
        MarkDeadSpace(oldStart, oldEnd);
    }
    // The index entry is rebuilt from the appended bytes. The definitions index is invalidated
    // because every written or copied definition now sits at a new position.
    ChinMainIndex.Records[std::size_t(wordID)] = ReadChinIndexRec(startByte);
    fSaved = false;
    DefsMainIndex.IsValid = false;
    TouchWordIDs();
    return wordID;
}

} // namespace qv
