// What the dictionary offers for a word: its alternative entries, readings, characters and
// definitions, for the editor's drop-down lists and markers.

#include "core/dictionary/dictionary.h"
#include "core/documents/qv_document.h"
#include "core/documents/qv_word.h"
#include "core/documents/word_text.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The dictionary entries whose characters of the main set equal `text`.
std::vector<int> EntriesOf(TDictionary& dict, const QString& text, bool simplified)
{
    std::vector<int> ids;
    // An empty text finds no entries without querying the dictionary.
    if (text.isEmpty())
        return ids;
    // Exact matches only, looked up in the simplified or traditional index; each index position is
    // mapped back to a word ID, and positions giving an ID that is not positive are dropped, so
    // every returned ID is above zero.
    const TChinSortOrders index = simplified ? cdxSimplified : cdxTraditional;
    std::vector<int> positions;
    dict.GetChinDictIDs(text, index, positions);
    for (int position : positions) {
        const int id = dict.GetWordIDFromIndex(position, index);
        if (id > 0)
            ids.push_back(id);
    }
    return ids;
}

// Raw reading of an entry from the Mandarin or the Cantonese field, as the caller picks from the
// romanization scheme.
QString RawOf(const TDictionary& dict, int id, bool mandarin)
{
    return mandarin ? dict.GetCWMandRaw(id) : dict.GetCWCantRaw(id);
}

void AddOnce(QStringList& list, const QString& text)
{
    // Linear search, so the list keeps first-seen order with no duplicates.
    if (!list.contains(text))
        list << text;
}

} // namespace

// The dictionary's number of a definition language name, 0 when it has none of that name.
int DictLanguageID(const TDictionary& dict, const QString& name)
{
    // Each LanguageList line is read as name=number, comparing the part before the first '='
    // case-insensitively; e.g. "English=1" gives 1 for "english". A line starting with '=' is
    // skipped, and a number that does not parse gives 0.
    for (const QString& line : dict.LanguageList) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return QStringView(line).mid(eq + 1).toInt();
    }
    return 0;
}

QString DictReadingOf(const TQVWord& word, bool mandarin)
{
    // Joins the main entry's raw reading with the suffix entry's, separated by a space, when the
    // suffix ID is a valid entry; empty without a document, dictionary or valid main entry.
    const TQVDocument* doc = word.Doc();
    TDictionary* dict = doc ? doc->Dict() : nullptr;
    if (!dict || !dict->GetChinWordIsValid(word.MainDictID()))
        return {};
    QString raw = RawOf(*dict, word.MainDictID(), mandarin);
    if (dict->GetChinWordIsValid(word.SuffixDictID()))
        raw += u' ' + RawOf(*dict, word.SuffixDictID(), mandarin);
    return raw;
}

bool TQVWord::IsMeasureWord() const
{
    // Three sources count: the word's own linguistic function, the main entry's part-of-speech tag
    // mw, and any definition slot reading MW in any letter case.
    if (WordLingInfo.LingFunction == lfMeasureWord)
        return true;
    const TQVDocument* doc = Doc();
    TDictionary* dict = doc ? doc->Dict() : nullptr;
    if (dict && dict->GetChinWordIsValid(fData.FMainDictID) &&
        dict->GetChinWordHasPosAbb(fData.FMainDictID, u"mw"_s))
        return true;
    // Slots are 1-based; Get gives an empty string for slots beyond those stored.
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        if (fData.FDefs.Get(slot).toUpper() == u"MW")
            return true;
    }
    return false;
}

bool TQVWord::DictMultiIDs() const
{
    const TQVDocument* doc = Doc();
    if (!doc || !doc->Dict())
        return false;
    // Simplified index unless MainLanguage is 2; the lookups below make the same choice.
    const bool simplified = doc->MainLanguage() != 2;
    const QString text = MainText();
    const int suffix = SuffixLen();
    // The text is split into a stem and a suffix of SuffixLen characters; e.g. three characters
    // with a suffix of 1 look up the first two and the last one, and either part having more than
    // one entry counts.
    if (EntriesOf(*doc->Dict(), text.left(text.size() - suffix), simplified).size() > 1)
        return true;
    return suffix > 0 && EntriesOf(*doc->Dict(), text.right(suffix), simplified).size() > 1;
}

bool TQVWord::DictMultiMainRom() const
{
    const TQVDocument* doc = Doc();
    if (!doc || !doc->Dict() || !IsRomScheme(doc->MainRomanization()))
        return false;
    TDictionary& dict = *doc->Dict();
    const bool simplified = doc->MainLanguage() != 2;
    const bool mandarin = IsMandRomScheme(doc->MainRomanization());
    const QString sub = SubText();
    for (int id : EntriesOf(dict, MainText(), simplified)) {
        // True when some entry of the main text has a raw reading other than the word's; with a
        // sub text set, only entries whose other-script form equals it are considered.
        if (RawOf(dict, id, mandarin) != MainRomRawText() &&
            (sub.isEmpty() || dict.GetCWChinese(id, !simplified) == sub))
            return true;
    }
    return false;
}

bool TQVWord::DictMultiSubChin() const
{
    const TQVDocument* doc = Doc();
    if (!doc || !doc->Dict() || doc->SubLanguage() == 0)
        return false;
    const bool simplified = doc->MainLanguage() != 2;
    for (int id : EntriesOf(*doc->Dict(), MainText(), simplified)) {
        // True as soon as one entry's other-script form differs from the current sub text, even
        // when that entry is the only one.
        if (doc->Dict()->GetCWChinese(id, !simplified) != SubText())
            return true;
    }
    return false;
}

bool TQVWord::DictMultiSubRom() const
{
    const TQVDocument* doc = Doc();
    if (!doc || !doc->Dict() || !IsRomScheme(doc->SubRomanization()))
        return false;
    const bool mandarin = IsMandRomScheme(doc->SubRomanization());
    for (int id : EntriesOf(*doc->Dict(), MainText(), doc->MainLanguage() != 2)) {
        // Entries are not filtered by sub text here; any raw reading in the sub scheme's dialect
        // that differs from the word's counts.
        if (RawOf(*doc->Dict(), id, mandarin) != SubRomRawText())
            return true;
    }
    return false;
}

// Gives 0, 1 or 2 from the entries' definitions in that language: a definition holding '/' or one
// differing from the word's gives 2 at once, empty ones are skipped, and each equal to the word's
// own adds 1. E.g. entries "big" and "" with own "big" give 1; two entries both "big" give 2; no
// non-empty definitions give 0.
int TQVWord::DictMultiDefStatus(int DefLangID) const
{
    const TQVDocument* doc = Doc();
    if (!doc || !doc->Dict() || !doc->GetDefLangExists(DefLangID))
        return 0;
    TDictionary& dict = *doc->Dict();
    // The document's definition language is matched to the dictionary's by name; an unknown name
    // gives 0 and the status 0.
    const int language = DictLanguageID(dict, doc->GetDefLanguageName(DefLangID));
    if (language <= 0)
        return 0;
    const bool trim = doc->Settings().ConvertTrimDefs();
    const QString own = Defs(DefLangID);
    int matches = 0;
    for (int id : EntriesOf(dict, MainText(), doc->MainLanguage() != 2)) {
        QString text = dict.GetCWDefsText(id, language);
        // Trimming follows the same setting as LoadGridComboDefs, so both compare the same text.
        if (trim)
            text = text.trimmed();
        if (text.contains(u'/'))
            matches += 2;
        else if (text.isEmpty())
            continue;
        else if (text == own)
            ++matches;
        else
            return 2;
        if (matches >= 2)
            return 2;
    }
    return matches == 1 ? 1 : 0;
}

void TQVWord::LoadGridComboDefs(QStringList& list, int DefLangID) const
{
    const TQVDocument* doc = Doc();
    if (!doc || !doc->Dict() || !doc->Dict()->GetChinWordIsValid(fData.FMainDictID))
        return;
    const int language = DictLanguageID(*doc->Dict(), doc->GetDefLanguageName(DefLangID));
    if (language <= 0)
        return;
    // Only the main entry's definitions are offered, split at '/' with empty pieces dropped; the
    // list is appended to, not cleared, and pieces are not deduplicated.
    QString text = doc->Dict()->GetCWDefsText(fData.FMainDictID, language);
    if (doc->Settings().ConvertTrimDefs())
        text = text.trimmed();
    for (const QString& piece : text.split(u'/', Qt::SkipEmptyParts))
        list << piece;
}

void TQVWord::LoadGridComboRom(QStringList& list, bool IsMainRom) const
{
    const TQVDocument* doc = Doc();
    // The main or sub scheme is chosen first; it decides both the Mandarin or Cantonese field and
    // the formatting.
    const int scheme = doc ? (IsMainRom ? doc->MainRomanization() : doc->SubRomanization()) : 0;
    if (!doc || !doc->Dict() || !IsRomScheme(scheme))
        return;
    const bool simplified = doc->MainLanguage() != 2;
    const QString sub = SubText();
    for (int id : EntriesOf(*doc->Dict(), MainText(), simplified)) {
        // With a sub text set, only entries whose other-script form matches it are offered, as in
        // DictMultiMainRom.
        if (!sub.isEmpty() && doc->Dict()->GetCWChinese(id, !simplified) != sub)
            continue;
        QString shown = FormatWordRom(RawOf(*doc->Dict(), id, IsMandRomScheme(scheme)), scheme);
        // Characters below 32 are stripped before the duplicate check, so readings differing only
        // in them appear once.
        shown.removeIf([](QChar ch) { return ch.unicode() < 32; });
        AddOnce(list, shown);
    }
}

void TQVWord::LoadGridComboSubChin(QStringList& list) const
{
    const TQVDocument* doc = Doc();
    if (!doc || !doc->Dict() || doc->SubLanguage() == 0)
        return;
    const bool simplified = doc->MainLanguage() != 2;
    // Offers each distinct other-script form of the main text's entries, in dictionary order.
    for (int id : EntriesOf(*doc->Dict(), MainText(), simplified))
        AddOnce(list, doc->Dict()->GetCWChinese(id, !simplified));
}

} // namespace qv
