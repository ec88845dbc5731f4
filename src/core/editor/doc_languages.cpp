// The document's character sets, romanization schemes and definition languages, as the languages
// dialog edits them.

#include "core/editor/doc_properties.h"
#include "core/romanization/rom_scheme.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// A scheme is valid when it is RomSchemeNone or when IsMandRomScheme or IsCantRomScheme accepts
// it; any other number fails DocLanguagesProblem.
bool ValidScheme(int Scheme)
{
    return Scheme == RomSchemeNone || IsMandRomScheme(Scheme) || IsCantRomScheme(Scheme);
}

} // namespace

// Copies the document's current settings into a record that ApplyDocLanguages compares with the
// edited one; slot k, counted from 1, goes into DefLanguages[k-1], so slot 1 lands at index 0.
TDocLanguageValues ReadDocLanguages(const TQVDocument& Doc)
{
    TDocLanguageValues values;
    values.MainLanguage = Doc.MainLanguage();
    values.SubLanguage = Doc.SubLanguage();
    values.MainRomanization = Doc.MainRomanization();
    values.SubRomanization = Doc.SubRomanization();
    values.OutputLanguage = Doc.OutputLanguage();
    values.OutputRomanization = Doc.OutputRomanization();
    values.OutputDefLangID = Doc.OutputDefLangID();
    for (int slot = 1; slot <= kDefSlotCount; ++slot)
        values.DefLanguages[std::size_t(slot - 1)] = Doc.GetDefLanguageName(slot);
    return values;
}

QString DocLanguagesProblem(const TDocLanguageValues& Values)
{
    // The checks run in order and the first one that fails supplies the message; an empty result
    // means every check passed.
    if (Values.MainLanguage != 1 && Values.MainLanguage != 2)
        return u"Choose simplified or traditional characters as the main character set."_s;
    // A SubLanguage of 0 means no second set; since the main set is 1 or 2 by now, 0 can never
    // equal it and always passes.
    if (Values.SubLanguage < 0 || Values.SubLanguage > 2 || Values.SubLanguage == Values.MainLanguage)
        return u"The second character set must differ from the main one."_s;
    if (!ValidScheme(Values.MainRomanization) || !ValidScheme(Values.SubRomanization))
        return u"Unknown romanization scheme."_s;
    // A sub scheme needs a main scheme, and IsCantRomScheme must give different answers for the
    // two; two schemes for which it is false are refused, as are two for which it is true.
    if (Values.SubRomanization != RomSchemeNone &&
        (Values.MainRomanization == RomSchemeNone ||
         IsCantRomScheme(Values.SubRomanization) == IsCantRomScheme(Values.MainRomanization)))
        return u"The second romanization must be of the other language than the main one."_s;
    // An OutputLanguage of 0, meaning no character line, always passes; any other value must equal
    // the main or the sub set.
    if (Values.OutputLanguage != 0 && Values.OutputLanguage != Values.MainLanguage &&
        Values.OutputLanguage != Values.SubLanguage)
        return u"The output characters must be one of the document's character sets."_s;
    if (Values.OutputRomanization != RomSchemeNone && Values.OutputRomanization != Values.MainRomanization &&
        Values.OutputRomanization != Values.SubRomanization)
        return u"The output romanization must be one of the document's schemes."_s;
    // Names are compared after trimming, and blank slots skip the inner loop, so any number of
    // slots may be empty without counting as duplicates.
    for (std::size_t i = 0; i < Values.DefLanguages.size(); ++i) {
        const QString name = Values.DefLanguages[i].trimmed();
        for (std::size_t j = 0; j < i && !name.isEmpty(); ++j)
            if (Values.DefLanguages[j].trimmed() == name)
                return u"The definition language \"%1\" is named twice."_s.arg(name);
    }
    // -1 means no output definitions; any other ID must lie in 1..kDefSlotCount before the array
    // is indexed, and the slot it names must not be blank.
    if (Values.OutputDefLangID != -1 &&
        (Values.OutputDefLangID < 1 || Values.OutputDefLangID > kDefSlotCount ||
         Values.DefLanguages[std::size_t(Values.OutputDefLangID - 1)].trimmed().isEmpty()))
        return u"The output definitions must be one of the document's definition languages."_s;
    return {};
}

// A slot counts as removed when the document has a name there and the edited name is blank after
// trimming; a slot that was only renamed is not listed.
QStringList RemovedDefLanguages(const TQVDocument& Doc, const TDocLanguageValues& Values)
{
    QStringList removed;
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        const QString old = Doc.GetDefLanguageName(slot);
        if (!old.isEmpty() && Values.DefLanguages[std::size_t(slot - 1)].trimmed().isEmpty())
            removed << old;
    }
    return removed;
}

bool ApplyDocLanguages(TQVDocument& Doc, const TDocLanguageValues& Values)
{
    // Invalid values and values equal to the document's current ones both return false before
    // anything is written, so the document is never half changed.
    if (!DocLanguagesProblem(Values).isEmpty() || ReadDocLanguages(Doc) == Values)
        return false;
    // Emptied slots lose their definitions; the others are named as given, slot by slot, so that
    // two languages may exchange their names.
    for (const QString& name : RemovedDefLanguages(Doc, Values))
        (void)Doc.RemoveDefLanguage(name);
    for (int slot = 1; slot <= kDefSlotCount; ++slot)
        Doc.SetDefLanguageName(slot, Values.DefLanguages[std::size_t(slot - 1)]);
    Doc.SetMainLanguage(Values.MainLanguage);
    Doc.SetSubLanguage(Values.SubLanguage);
    Doc.SetMainRomanization(Values.MainRomanization);
    // Changing the main scheme's language may have made the old main scheme the sub scheme.
    (void)Doc.SetSubRomanization(RomSchemeNone);
    (void)Doc.SetSubRomanization(Values.SubRomanization);
    Doc.SetOutputLanguage(Values.OutputLanguage);
    Doc.SetOutputRomanization(Values.OutputRomanization);
    Doc.SetOutputDefLangID(Values.OutputDefLangID);
    Doc.SetSaved(false);
    Doc.SetNeedsRecalc(true);
    return true;
}

} // namespace qv
