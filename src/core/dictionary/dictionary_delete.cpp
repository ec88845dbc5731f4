// Deleting entries and definitions, and the bulk resets and reassignments over all records.

#include "core/dictionary/dictionary.h"

namespace qv {

namespace {

// These are the same definition-record offsets used in dictionary_defs.cpp, counted from
// StartByte.
constexpr int DefLangAt = 8;
constexpr int DefFlagsAt = 10;
constexpr int DefPOSAt = 11;
constexpr int DefCatAt = 12;
constexpr int DefMinWords = 5;

} // namespace

void TDictionary::DeleteEntry(int WordID)
{
    if (!GetChinWordIsValid(WordID))
        return;
    TChinIndexRec& rec = ChinMainIndex.Records[std::size_t(WordID)];
    // The span from the word's marker to the end of its entry is marked dead. Setting StartByte to
    // -1 then makes the ID invalid while every other word keeps its ID.
    MarkDeadSpace(rec.StartByte - 4, WordEntryEnd(WordID));
    rec.StartByte = -1;
    TouchWordIDs();
    // Definition IDs of the deleted entry would point into dead space: the next definition
    // access rebuilds both main indexes.
    DefsMainIndex.IsValid = false;
    fSaved = false;
}

void TDictionary::DeleteDef(int DefID)
{
    const TDefIndexRec* rec = DefRec(DefID);
    if (rec == nullptr)
        return;
    const int marker = rec->StartByte - 4;
    // Only this definition's own bytes, from its marker to RecordEnd, become dead space. The index
    // is flagged invalid because this slot would now point into that dead space.
    MarkDeadSpace(marker, RecordEnd(marker, DefMinWords));
    DefsMainIndex.IsValid = false;
    fSaved = false;
}

// No 0 wildcard applies here: only definitions whose language byte equals Language are removed.
// When none match, nothing changes and fSaved is kept. Otherwise both main indexes are recreated
// with the smaller definition count.
void TDictionary::DeleteDefs(int Language)
{
    EnsureDefsIndex();
    int removed = 0;
    for (int id = 1; id <= DefsMainIndex.RecordCount; ++id) {
        const int start = DefsMainIndex.Records[std::size_t(id)].StartByte;
        if (DefLangFromStartByte(start) != Language)
            continue;
        MarkDeadSpace(start - 4, RecordEnd(start - 4, DefMinWords));
        ++removed;
    }
    if (removed == 0)
        return;
    CreateMainIndexes(ChinMainIndex.RecordCount, DefsMainIndex.RecordCount - removed);
    fSaved = false;
}

void TDictionary::ResetSegFreq()
{
    for (int id = 1; id <= ChinMainIndex.RecordCount; ++id)
        SetCWSegFreq(id, 0);
}

void TDictionary::ResetSegSpec()
{
    for (int id = 1; id <= ChinMainIndex.RecordCount; ++id)
        SetCWSegSpec(id, 0);
}

void TDictionary::ResetWordFreqs()
{
    for (int id = 1; id <= ChinMainIndex.RecordCount; ++id)
        SetCWFreq(id, 0);
}

// Only the UserAmended and Imported flags are cleared, on both words and definitions. User flags 1
// and 2 are cleared by ClearUserFlag.
void TDictionary::ResetUserFlags()
{
    for (int id = 1; id <= ChinMainIndex.RecordCount; ++id) {
        SetChinWord_UserAmended(id, false);
        SetChinWord_Imported(id, false);
    }
    EnsureDefsIndex();
    for (int id = 1; id <= DefsMainIndex.RecordCount; ++id) {
        SetDef_UserAmended(id, false);
        SetDef_Imported(id, false);
    }
}

// FlagID must be 1 or 2. LanguageID 0 covers every language. fSaved is cleared only when a byte
// actually changes.
void TDictionary::ClearUserFlag(int FlagID, int LanguageID)
{
    if (FlagID != 1 && FlagID != 2)
        return;
    const int flag = FlagID == 1 ? Def_UserFlag1 : Def_UserFlag2;
    EnsureDefsIndex();
    for (int id = 1; id <= DefsMainIndex.RecordCount; ++id) {
        const int start = DefsMainIndex.Records[std::size_t(id)].StartByte;
        if (LanguageID != 0 && ReadU8(start + DefLangAt, 0) != LanguageID)
            continue;
        const int flags = ReadU8(start + DefFlagsAt, 0);
        if ((flags & flag) != 0) {
            WriteU8(start + DefFlagsAt, flags & ~flag);
            fSaved = false;
        }
    }
}

// Both IDs must fit in one byte. The sort indexes are invalidated even when no record matched
// OldID.
void TDictionary::ReassignDefByte(int Offset, int OldID, int NewID, int LanguageID)
{
    if (OldID < 0 || OldID > 255 || NewID < 0 || NewID > 255)
        return;
    EnsureDefsIndex();
    for (int id = 1; id <= DefsMainIndex.RecordCount; ++id) {
        const int start = DefsMainIndex.Records[std::size_t(id)].StartByte;
        if (LanguageID != 0 && ReadU8(start + DefLangAt, 0) != LanguageID)
            continue;
        if (ReadU8(start + Offset, -1) == OldID) {
            WriteU8(start + Offset, NewID);
            fSaved = false;
        }
    }
    InvalidateDefsSortIndexes();
}

void TDictionary::ReassignPOS(int OldPOSID, int NewPOSID, int LanguageID)
{
    ReassignDefByte(DefPOSAt, OldPOSID, NewPOSID, LanguageID);
}

void TDictionary::ReassignCat(int OldCatID, int NewCatID, int LanguageID)
{
    ReassignDefByte(DefCatAt, OldCatID, NewCatID, LanguageID);
}

} // namespace qv
