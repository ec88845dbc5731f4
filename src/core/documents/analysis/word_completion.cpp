// The dictionary link of a word and the completion of its characters, readings and definitions.

#include "core/conversion/lookup_interfaces.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/yi_bu_tones.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"
#include "core/documents/word_text.h"
#include "core/patterns/chinese_patterns.h"
#include "core/romanization/char_classes.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// What a search for one part of a word (stem or suffix) compares.
struct TPartQuery {
    // A view into the TWordKeys strings that SplitKeys cut it from, so a query is only usable
    // while those keys still exist.
    QStringView Main;
    QStringView Sub;
    QString Reading;
};

// The search keys of a whole word, built once per FindDictIDs call and shared by every suffix
// length it tries.
struct TWordKeys {
    QString Main;
    QString Sub;
    QStringList Syllables;
    bool Simplified = true;
    bool Mandarin = true;
};

// Simplified holds unless the main language is 2, and Mandarin holds unless the main romanization
// is a Cantonese scheme.
TWordKeys KeysOf(const TQVDocument& Doc, const TQVWord& Word)
{
    TWordKeys keys;
    keys.Main = Word.MainText();
    keys.Sub = Word.SubText();
    keys.Simplified = Doc.MainLanguage() != 2;
    keys.Mandarin = !IsCantRomScheme(Doc.MainRomanization());
    QString reading = Word.MainRomRawText();
    // A Mandarin reading is passed through the 一/不 rule in mode 2 before it is split, so its
    // syllables are compared in that form.
    if (IsMandRomScheme(Doc.MainRomanization()))
        reading = ApplyYiBuToneRule(Word.SimpChinese(), reading, 2);
    // Empty pieces are skipped, so doubled blanks never produce empty syllables that would shift
    // the stem/suffix split.
    keys.Syllables = reading.split(u' ', Qt::SkipEmptyParts);
    return keys;
}

// Whether the linked entry still fits the part (characters, other set, reading without case).
bool EntryFits(TDictionary& Dict, int ID, const TPartQuery& Part, const TWordKeys& Keys)
{
    // The entry must be valid and match the main characters in the main set; the other set is
    // checked only when the part has sub text.
    if (!Dict.GetChinWordIsValid(ID) || Dict.CompareChinese(ID, Keys.Simplified, Part.Main) != 0)
        return false;
    if (!Part.Sub.isEmpty() && Dict.CompareChinese(ID, !Keys.Simplified, Part.Sub) != 0)
        return false;
    const QString raw = Keys.Mandarin ? Dict.GetCWMandRaw(ID) : Dict.GetCWCantRaw(ID);
    return raw.compare(Part.Reading, Qt::CaseInsensitive) == 0;
}

// With KeepExisting, the current link is kept while it still fits, so a search that could return
// another matching entry does not replace it; otherwise a full search runs with the POS filter and
// the capitals preference.
int FindPart(TDictionary& Dict, const TPartQuery& Part, const TWordKeys& Keys, const QString& POS,
             bool PreferCaps, int Existing, bool KeepExisting)
{
    if (KeepExisting && EntryFits(Dict, Existing, Part, Keys))
        return Existing;
    return Dict.FindDictID(Part.Main, Part.Sub, Part.Reading, Keys.Simplified, Keys.Mandarin, POS,
                           PreferCaps);
}

// The parts of the word split before its last `Suffix` characters.
std::pair<TPartQuery, TPartQuery> SplitKeys(const TWordKeys& Keys, int Suffix)
{
    // The split assumes one syllable per character: Main "看了", Syllables {"kan4","le5"}, Suffix 1
    // gives stem "看"/"kan4" and suffix "了"/"le5"; with fewer syllables than Suffix, stemSyllables
    // is 0 and the whole reading goes to the suffix.
    const int stemLen = int(Keys.Main.size()) - Suffix;
    const int syllables = int(Keys.Syllables.size());
    const int stemSyllables = std::max(syllables - Suffix, 0);
    TPartQuery stem{QStringView(Keys.Main).left(stemLen), QStringView(Keys.Sub).left(stemLen),
                    Keys.Syllables.mid(0, stemSyllables).join(u' ')};
    TPartQuery suffix{QStringView(Keys.Main).mid(stemLen), QStringView(Keys.Sub).mid(stemLen),
                      Keys.Syllables.mid(stemSyllables).join(u' ')};
    // A sub text of another length cannot be cut at stemLen, so it is dropped, and EntryFits then
    // skips the sub check.
    if (Keys.Sub.size() != Keys.Main.size())
        stem.Sub = suffix.Sub = QStringView();
    return {stem, suffix};
}

// Used for a word without a valid dictionary entry: a missing character set is converted from the
// other only where the document shows it, then empty readings are built per character.
void FillFromCharacters(TQVDocument& Doc, TQVWord& Word)
{
    const TCharLookups& lookups = CharLookups();
    const QString simp = Word.SimpChinese();
    const QString trad = Word.TradChinese();
    if (simp.isEmpty() && !trad.isEmpty() && Doc.HasChinChars(1))
        Word.SetSimpChinese(lookups.ConvertChars(trad, false));
    if (trad.isEmpty() && !simp.isEmpty() && Doc.HasChinChars(2))
        Word.SetTradChinese(lookups.ConvertChars(simp, true));
    // Character by character, so that a word of any length gets a whole reading.
    const QString chars = Word.SimpChinese().isEmpty() ? Word.TradChinese() : Word.SimpChinese();
    const auto build = [&](bool mandarin) {
        QStringList syllables;
        for (qsizetype i = 0; i < chars.size(); ++i) {
            // A character with no default reading adds no syllable, so the reading can have fewer
            // syllables than the word has characters; hyphens become blanks so that joined
            // syllables count separately.
            const QString reading =
                lookups.DefaultReading(QStringView(chars).mid(i, 1), mandarin, i + 1 == chars.size());
            if (!reading.isEmpty())
                syllables << QString(reading).replace(u'-', u' ');
        }
        return syllables.join(u' ');
    };
    if (Word.Mandarin().isEmpty() && Doc.HasMandarin())
        Word.SetMandarin(build(true));
    if (Word.Cantonese().isEmpty() && Doc.HasCantonese())
        Word.SetCantonese(build(false));
    // Flags the word for AdjustYiBuTones, which skips unflagged words unless forced and clears the
    // flag afterwards.
    Word.SetReqCheckYiBuTones(true);
}

QString JoinedReading(TDictionary& Dict, int ID, int SuffixID, bool Mandarin)
{
    const auto raw = [&](int id) { return Mandarin ? Dict.GetCWMandRaw(id) : Dict.GetCWCantRaw(id); };
    // A SuffixID of 0 or below means no suffix, and the reading is the stem entry's alone.
    return SuffixID > 0 ? raw(ID) + u' ' + raw(SuffixID) : raw(ID);
}

void FillReadings(const TQVDocument& Doc, TDictionary& Dict, TQVWord& Word, int SuffixID)
{
    // A content-locked word keeps what the user gave it.
    if (Word.ContentLocked())
        return;
    const int id = Word.MainDictID();
    const bool mainMand = IsMandRomScheme(Doc.MainRomanization());
    const bool mainCant = IsCantRomScheme(Doc.MainRomanization());
    // An existing Mandarin reading is overwritten whenever the sub romanization is Mandarin;
    // otherwise it is filled only when empty and the main scheme is Mandarin.
    if ((Word.Mandarin().isEmpty() && mainMand) || IsMandRomScheme(Doc.SubRomanization())) {
        Word.SetMandarin(JoinedReading(Dict, id, SuffixID, true));
        Word.SetReqCheckYiBuTones(true);
    }
    if ((Word.Cantonese().isEmpty() && mainCant) || IsCantRomScheme(Doc.SubRomanization()))
        Word.SetCantonese(JoinedReading(Dict, id, SuffixID, false));
}

void FillDefinitions(const TQVDocument& Doc, TDictionary& Dict, TQVWord& Word, int SuffixID)
{
    // Only the stem's definition is trimmed, and the suffix definition is appended untrimmed; a
    // slot is skipped when the document lacks its language, the word already has text there, or
    // the dictionary has no ID for the language.
    const bool trim = Doc.Settings().ConvertTrimDefs();
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        if (!Doc.GetDefLangExists(slot) || !Word.Defs(slot).isEmpty())
            continue;
        const int language = DictLanguageID(Dict, Doc.GetDefLanguageName(slot));
        if (language <= 0)
            continue;
        QString def = Dict.GetCWFirstDefText(Word.MainDictID(), language);
        if (trim)
            def = TrimDefinition(def);
        if (SuffixID > 0)
            def += Dict.GetCWFirstSuffixDef(SuffixID, language);
        Word.SetDefs(slot, def);
    }
}

} // namespace

TDictionary& DictOf(const TQVDocument& Doc)
{
    return Doc.Dict() ? *Doc.Dict() : Dictionary();
}

const TdmChinesePatterns& TQVWordAnalysis::Patterns() const
{
    return fPatterns ? *fPatterns : dmChinesePatterns();
}

TQVWordAnalysis& WordAnalysis()
{
    // Built on first use with null patterns, so Patterns() falls back to the program's tables.
    static TQVWordAnalysis analysis;
    return analysis;
}

bool TQVWordAnalysis::FindDictIDs(TQVDocument& Doc, int WordID, bool AdjustSuffix)
{
    TQVWord* word = Doc.Word(WordID);
    if (!word || word->MainText().isEmpty())
        return false;
    TDictionary& dict = DictOf(Doc);
    const TWordKeys keys = KeysOf(Doc, *word);
    const int length = int(keys.Main.size());
    // The current suffix length is tried first, then with AdjustSuffix every other length from 0
    // up: a 3-character word with suffix 1 tries 1, 0, 2.
    std::vector<int> lengths{word->SuffixLen()};
    for (int s = 0; AdjustSuffix && s < length; ++s) {
        if (s != lengths.front())
            lengths.push_back(s);
    }
    for (std::size_t attempt = 0; attempt < lengths.size(); ++attempt) {
        const int s = lengths[attempt];
        int mainID = -2;
        int suffixID = -1;
        if (s == 0) {
            mainID = dict.FindDictID(keys.Main, keys.Sub, keys.Syllables.join(u' '), keys.Simplified,
                                     keys.Mandarin, QString(), word->IsReference());
        } else if (s < length && Patterns().IsValidSuffixPattern(word->LeadPunct(), keys.Main,
                                                                 word->TrailPunct(), s, keys.Simplified)) {
            const auto [stem, suffix] = SplitKeys(keys, s);
            mainID =
                FindPart(dict, stem, keys, QString(), word->IsReference(), word->MainDictID(), attempt == 0);
            suffixID = FindPart(dict, suffix, keys, u"suff"_s, false, word->SuffixDictID(), attempt == 0);
        }
        // Success rests on the stem alone, so the suffix ID is stored even when its search found
        // nothing; CompleteWordData checks it again before using it.
        if (dict.GetChinWordIsValid(mainID)) {
            word->SetMainDictID(mainID);
            word->SetSuffixLen(s);
            word->SetSuffixDictID(s == 0 ? -1 : suffixID);
            return true;
        }
    }
    // -2 marks a word that was looked up without success, which CompleteWordData does not treat as
    // a stale link.
    word->SetMainDictID(-2);
    word->SetSuffixLen(0);
    return false;
}

void TQVWordAnalysis::PopulateDictIDs(TQVDocument& Doc, int WordID, bool AdjustSuffix)
{
    (void)FindDictIDs(Doc, WordID, AdjustSuffix);
}

void TQVWordAnalysis::CompleteWordData(TQVDocument& Doc, int WordID, bool ResetNonMain, bool ForceDictLookup)
{
    TQVWord* word = Doc.Word(WordID);
    if (!word)
        return;
    if (ResetNonMain && !word->ContentLocked()) {
        word->SetSubText(QString());
        word->SetMandarin(QString());
        word->SetCantonese(QString());
        word->ClearAllDefs();
    }
    const QString main = word->MainText();
    // A word with text but no CJK characters gets its main text as sub text and nothing from the
    // dictionary.
    if (!main.isEmpty() && !HasCJKChars(main)) {
        if (word->SubText().isEmpty())
            word->SetSubText(main);
        return;
    }
    TDictionary& dict = DictOf(Doc);
    // Only an ID other than -2 that is no longer valid counts as stale, so words already known to
    // be missing are not searched again on each call.
    const auto unresolved = [&](int id) { return id != -2 && !dict.GetChinWordIsValid(id); };
    if (ForceDictLookup || unresolved(word->MainDictID()) ||
        (word->SuffixLen() > 0 && unresolved(word->SuffixDictID())))
        (void)FindDictIDs(Doc, WordID, true);
    if (!dict.GetChinWordIsValid(word->MainDictID())) {
        FillFromCharacters(Doc, *word);
        return;
    }
    const int id = word->MainDictID();
    // A suffix whose length or ID does not hold is ignored (-1), so characters, readings and
    // definitions come from the stem entry alone.
    const int suffixID =
        word->SuffixLen() > 0 && dict.GetChinWordIsValid(word->SuffixDictID()) ? word->SuffixDictID() : -1;
    const bool simplified = Doc.MainLanguage() != 2;
    const auto chars = [&](bool simp) -> QString {
        return dict.GetCWChinese(id, simp) + (suffixID > 0 ? dict.GetCWChinese(suffixID, simp) : QString());
    };
    // Reached with empty main text as well, and then the main text is rebuilt from the entry.
    if (word->MainText().isEmpty())
        word->SetMainText(chars(simplified));
    if (word->SubText().isEmpty() && Doc.HasChinChars(Doc.SubLanguage()))
        word->SetSubText(chars(!simplified));
    FillReadings(Doc, dict, *word, suffixID);
    FillDefinitions(Doc, dict, *word, suffixID);
}

void TQVWordAnalysis::CompleteDocData(TQVDocument& Doc)
{
    // Neither resets nor forces a lookup, so only stale links are searched again.
    for (int i = 0; i < Doc.WordCount(); ++i)
        CompleteWordData(Doc, i, false, false);
}

bool TQVWordAnalysis::CompleteWordFromDoc(TQVDocument& Doc, int WordID)
{
    const TQVWord* word = Doc.Word(WordID);
    if (!word || word->MainText().isEmpty())
        return false;
    // Both character sets must match exactly, and the reading plays no part.
    const auto same = [&](const TQVWord& other) {
        return other.SimpChinese() == word->SimpChinese() && other.TradChinese() == word->TradChinese();
    };
    const TQVWord* donor = nullptr;
    // Looking backward, any identical word will do; looking forward, only a content-locked one.
    for (int i = WordID - 1; i >= 0 && !donor; --i)
        donor = same(*Doc.Word(i)) ? Doc.Word(i) : nullptr;
    for (int i = WordID + 1; i < Doc.WordCount() && !donor; ++i)
        donor = same(*Doc.Word(i)) && Doc.Word(i)->ContentLocked() ? Doc.Word(i) : nullptr;
    if (!donor)
        return false;
    TQVWord& target = *Doc.Word(WordID);
    // The donor's readings and every definition slot are copied, and an empty donor value clears
    // the target.
    target.SetMandarin(donor->Mandarin());
    target.SetCantonese(donor->Cantonese());
    for (int slot = 1; slot <= kDefSlotCount; ++slot)
        target.SetDefs(slot, donor->Defs(slot));
    return true;
}

QString TrimDefinition(const QString& Text, bool Distinct)
{
    QStringList kept;
    // "(coll.) to eat (food)/to eat" becomes "to eat/to eat", and with Distinct it becomes "to
    // eat".
    for (QString def : Text.split(u'/')) {
        def = def.trimmed();
        if (def.startsWith(u'(')) {
            const qsizetype close = def.indexOf(u')');
            // A "(" with no ")" leaves the definition unchanged.
            def = close < 0 ? def : def.mid(close + 1).trimmed();
        }
        if (def.endsWith(u')')) {
            const qsizetype open = def.lastIndexOf(u'(');
            // A "(" at position 0 keeps the text: "(a) (b)" loses "(a)" above, and the "(b)" that
            // remains is kept whole.
            def = open <= 0 ? def : def.left(open).trimmed();
        }
        if (!Distinct || !kept.contains(def))
            kept << def;
    }
    return kept.join(u'/').trimmed();
}

} // namespace qv
