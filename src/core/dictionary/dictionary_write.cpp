// Writing a word entry with its definitions: the new record always goes to the end of the block,
// the old one becomes dead space, so that a write never moves other records.

#include "core/dictionary/dictionary.h"

#include <algorithm>
#include <limits>

namespace qv {

namespace {

// Offsets of the definition fields from a definition's StartByte.
constexpr int DefRankAt = 0;
constexpr int DefFreqAt = 4;
constexpr int DefLevelAt = 9;
constexpr int DefFlagsAt = 10;
constexpr int DefPOSAt = 11;
constexpr int DefCatAt = 12;

constexpr int NormalizedNewRank = 200000000;
constexpr int MaxGivenDefRank = 100000000;

bool RomFits(const QString& Text)
{
    return Text.toUtf8().size() <= DictMaxRomBytes;
}

} // namespace

bool TDictionary::RecordFitsStore(const TChinWordData& ChinWordData, const TDefsDataArray& AddDefs)
{
    if (ChinWordData.Simplified.size() > DictMaxChineseChars || ChinWordData.Traditional.size() > DictMaxChineseChars)
        return false;
    if (!RomFits(ChinWordData.Mandarin) || !RomFits(ChinWordData.Cantonese))
        return false;
    return std::all_of(AddDefs.begin(), AddDefs.end(), [](const TDefsData& def) {
        return def.DefText.toUtf8().size() <= DictMaxDefTextBytes && def.Notes.toUtf8().size() <= DictMaxNotesBytes;
    });
}

std::vector<TExistingDefRec> TDictionary::PopulateExistingDefRecs(int WordID) const
{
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
    if (def.Rank <= 0) {
        // Past every definition there is, so that new ones follow in writing order.
        fNextDefRank = std::max(fNextDefRank, DefsMainIndex.RecordCount) + 1;
        def.Rank = fNextDefRank;
    }
    AppendDefRecord(def);
}

void TDictionary::UpdateDefInPlace(int StartByte, const TDefsData& Data)
{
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

// Applies the action to one language: Existing holds the old entry's definitions (a used one
// gets language 0), AddDefs the new ones of every language.
void TDictionary::WriteLanguageDefs(int Language, TIfExistsActions Action, int DefsLanguage,
                                    const TDefsDataArray& AddDefs, std::vector<TExistingDefRec>& Existing)
{
    std::vector<const TDefsData*> added;
    for (const TDefsData& def : AddDefs) {
        if (def.Language == Language)
            added.push_back(&def);
    }
    std::vector<TExistingDefRec*> old;
    std::vector<QString> oldTexts;
    for (TExistingDefRec& rec : Existing) {
        if (rec.LanguageID == Language) {
            old.push_back(&rec);
            oldTexts.push_back(DefTextFromStartByte(rec.StartByte));
        }
    }
    const auto isOld = [&](const QString& text) {
        return std::find(oldTexts.begin(), oldTexts.end(), text) != oldTexts.end();
    };
    const auto copyAllOld = [&] {
        for (const TExistingDefRec* rec : old)
            AppendDefCopy(rec->StartByte);
    };
    switch (Action) {
    case ixaIgnore:
        copyAllOld();
        if (Language == DefsLanguage && old.empty()) {
            for (const TDefsData* def : added)
                WriteNewDef(*def);
        }
        break;
    case ixaAddAfter:
        copyAllOld();
        for (const TDefsData* def : added) {
            if (!isOld(def->DefText))
                WriteNewDef(*def);
        }
        break;
    case ixaAddBefore:
        for (const TDefsData* def : added) {
            std::size_t match = 0;
            while (match < old.size() && (old[match]->LanguageID == 0 || oldTexts[match] != def->DefText))
                ++match;
            if (match == old.size()) {
                WriteNewDef(*def);
                continue;
            }
            UpdateDefInPlace(old[match]->StartByte, *def);
            AppendDefCopy(old[match]->StartByte);
            old[match]->LanguageID = 0;
        }
        for (const TExistingDefRec* rec : old) {
            if (rec->LanguageID != 0)
                AppendDefCopy(rec->StartByte);
        }
        break;
    case ixaOverwrite:
        if (DefsLanguage != 0 && Language != DefsLanguage)
            copyAllOld();
        for (const TDefsData* def : added)
            WriteNewDef(*def);
        break;
    case ixaDeleteDefs:
        for (std::size_t i = 0; i < old.size(); ++i) {
            const bool named = std::any_of(added.begin(), added.end(),
                                           [&](const TDefsData* def) { return def->DefText == oldTexts[i]; });
            if (!named)
                AppendDefCopy(old[i]->StartByte);
        }
        break;
    }
}

int TDictionary::WriteNewRecord(int ExistingID, const TChinWordData& ChinWordData, const TDefsDataArray& AddDefs,
                                TIfExistsActions IfExistsAction, bool Imported, int DefsLanguage)
{
    if (!RecordFitsStore(ChinWordData, AddDefs))
        return -1;
    const bool replacing = ExistingID != -1;
    if (replacing && !GetChinWordIsValid(ExistingID))
        return -1;
    ++fWriteCounter;
    if (IfExistsAction != ixaDeleteDefs)
        ReserveForWrite();

    TChinWordData data = ChinWordData;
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
        oldStart = WordRec(ExistingID)->StartByte - 4;
        oldEnd = WordEntryEnd(ExistingID);
    }
    const int startByte = AppendWordRecord(data);
    LastChinWordData = ChinWordData;
    for (int language = 1; language <= DictLanguageCount; ++language)
        WriteLanguageDefs(language, IfExistsAction, DefsLanguage, AddDefs, existing);

    int wordID = ExistingID;
    if (!replacing) {
        wordID = ++ChinMainIndex.RecordCount;
        if (int(ChinMainIndex.Records.size()) <= wordID)
            ChinMainIndex.Records.resize(std::size_t(wordID) + 1);
    } else {
        MarkDeadSpace(oldStart, oldEnd);
    }
    ChinMainIndex.Records[std::size_t(wordID)] = ReadChinIndexRec(startByte);
    fSaved = false;
    DefsMainIndex.IsValid = false;
    ++fWriteCounter;
    return wordID;
}

} // namespace qv
