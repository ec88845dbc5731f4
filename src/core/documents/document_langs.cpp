// The definition-language slots of a document: ten named slots, each word holding one definition
// per slot.

#include "core/documents/qv_document.h"

namespace qv {

// The name is trimmed, and an empty or already used name gives -1. The name takes the lowest free
// slot (slots run from 1 and map to array index slot − 1), and the result is -1 when every slot is
// taken. Example: with slots 1 and 3 in use, the name goes to slot 2.
int TQVDocument::AddDefLanguage(const QString& LanguageName)
{
    const QString name = LanguageName.trimmed();
    if (name.isEmpty() || GetDefLanguageID(name) > 0)
        return -1;
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        if (fDefLanguageNames[std::size_t(slot - 1)].isEmpty()) {
            fDefLanguageNames[std::size_t(slot - 1)] = name;
            FSaved = false;
            return slot;
        }
    }
    return -1;
}

bool TQVDocument::RemoveDefLanguage(const QString& LanguageName)
{
    const int slot = GetDefLanguageID(LanguageName);
    if (slot < 1)
        return false;
    fDefLanguageNames[std::size_t(slot - 1)].clear();
    // Freeing a slot also clears every word's definition held in it.
    for (int i = 0; i < WordCount(); ++i)
        Word(i)->SetDefs(slot, QString());
    // The output slot never points at a free slot.
    if (FOutputDefLangID == slot)
        FOutputDefLangID = DefFirstLanguage();
    FSaved = false;
    FNeedsRecalc = true;
    return true;
}

// Returns -1 when the old name is unknown, -2 when the new name is empty or already used, and 0 on
// success. The new name counts as used when it equals the old one.
int TQVDocument::RenameDefLanguage(const QString& OldName, const QString& NewName)
{
    const int slot = GetDefLanguageID(OldName);
    if (slot < 1)
        return -1;
    const QString name = NewName.trimmed();
    if (name.isEmpty() || GetDefLanguageID(name) > 0)
        return -2;
    fDefLanguageNames[std::size_t(slot - 1)] = name;
    FSaved = false;
    return 0;
}

// After trimming, names are matched case-sensitively; an empty name never matches.
int TQVDocument::GetDefLanguageID(const QString& DefLangName) const
{
    const QString name = DefLangName.trimmed();
    if (name.isEmpty())
        return -1;
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        if (fDefLanguageNames[std::size_t(slot - 1)] == name)
            return slot;
    }
    return -1;
}

QString TQVDocument::GetDefLanguageName(int DefLangID) const
{
    return DefLangID >= 1 && DefLangID <= kDefSlotCount ? fDefLanguageNames[std::size_t(DefLangID - 1)]
                                                        : QString();
}

bool TQVDocument::GetDefLangExists(int DefLangID) const
{
    return !GetDefLanguageName(DefLangID).isEmpty();
}

int TQVDocument::DefLanguageCount() const
{
    int count = 0;
    for (const QString& name : fDefLanguageNames)
        count += name.isEmpty() ? 0 : 1;
    return count;
}

// Returns the lowest slot that has a name, or -1 when there is none.
int TQVDocument::DefFirstLanguage() const
{
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        if (GetDefLangExists(slot))
            return slot;
    }
    return -1;
}

// Returns the highest slot that has a name, or -1 when there is none.
int TQVDocument::DefLastLanguage() const
{
    for (int slot = kDefSlotCount; slot >= 1; --slot) {
        if (GetDefLangExists(slot))
            return slot;
    }
    return -1;
}

// The name is set without checking for duplicates; an empty name frees the slot.
void TQVDocument::SetDefLanguageName(int DefLangID, const QString& Name)
{
    if (DefLangID >= 1 && DefLangID <= kDefSlotCount)
        fDefLanguageNames[std::size_t(DefLangID - 1)] = Name.trimmed();
}

} // namespace qv
