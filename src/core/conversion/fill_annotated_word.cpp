// Filling an annotated word: from its dictionary entry, or from the character tables for a word
// the dictionary lacks.

#include "core/conversion/lookup_interfaces.h"
#include "core/conversion/segmentation.h"
#include "core/conversion/word_definitions.h"
#include "core/conversion/word_readings.h"
#include "core/dictionary/dictionary.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/char_classes.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_scheme.h"

namespace qv {

namespace {

// The entry of a word identified by its characters and, when the source has a reading, by that
// reading in the source scheme (exactly; else the last entry whose reading matches ignoring case).
int IdentifyWord(const TWordInfo& WordInfo, const TConvertDetails& SourceInfo)
{
    // Only CharSet 1 uses the simplified form and index; any other value, 0 included, uses
    // Items[1] and the traditional index.
    const bool simplified = SourceInfo.CharSet == 1;
    const QString& chars = WordInfo.Items[simplified ? 0 : 1].Text;
    if (chars.isEmpty())
        return 0;
    TDictionary& dict = Dictionary();
    const TChinSortOrders index = simplified ? cdxSimplified : cdxTraditional;
    int position = 0;
    if (!dict.FindFirstChinese(chars, index, position) || position <= 0)
        return 0;
    const int scheme = SourceInfo.RomScheme;
    // The source reading is in Items[3] for a Cantonese scheme, else in Items[2].
    const QString& reading = WordInfo.Items[IsCantRomScheme(scheme) ? 3 : 2].Text;
    if (scheme != 0 && !reading.isEmpty()) {
        int exact = 0;
        int caseless = 0;
        const int count = dict.SortIndexCount(index);
        // Scans the run of entries sharing these characters, stopping at other text or an exact
        // reading match; a later caseless match overwrites an earlier one.
        for (int p = position; p <= count && exact == 0; ++p) {
            const int wordID = dict.GetWordIDFromIndex(p, index);
            if (wordID <= 0 || dict.CompareChinese(wordID, simplified, chars) != 0)
                break;
            const QString entryReading = dict.GetChinWord_Romanization(wordID, scheme);
            if (entryReading == reading)
                exact = p;
            else if (entryReading.compare(reading, Qt::CaseInsensitive) == 0)
                caseless = p;
        }
        // When no entry's reading matches, position becomes 0 and no word is returned although the
        // characters were found.
        position = exact > 0 ? exact : caseless;
    }
    return position > 0 ? dict.GetWordIDFromIndex(position, index) : 0;
}

bool IsBlankDefinition(const QString& text)
{
    return text.isEmpty() || text == u"-" || text == u" ";
}

QString DefinitionSuffix(const QString& suffix)
{
    QString clean = suffix;
    // Doubled brackets become single, e.g. "a [[b]]" gives " +[a [b]]".
    clean.replace(QLatin1String("[["), QLatin1String("[")).replace(QLatin1String("]]"), QLatin1String("]"));
    return QLatin1String(" +[") + clean + u']';
}

QString WithSuffix(const QString& raw, const QString& suffix)
{
    // trimmed drops the joining space when either part is empty.
    return QString(raw + u' ' + suffix).trimmed();
}

void CapitalizeFirstLetter(QString& text)
{
    for (QChar& c : text) {
        if (c.isLetter()) {
            c = c.toUpper();
            return;
        }
    }
}

} // namespace

bool FillWordInfoFromDict(TWordInfo& WordInfo, int WordID, const TConvertDetails& SourceInfo,
                          const QString& DefSuffix, const QString& RomSuffix, const QString& ChinSuffix,
                          int Mode, const TConvertDetails& TargetInfo)
{
    TDictionary& dict = Dictionary();
    // A negative WordID asks for the entry to be found from the word's own characters and reading.
    if (WordID < 0)
        WordID = IdentifyWord(WordInfo, SourceInfo);
    if (WordID <= 0 || !dict.GetChinWordIsValid(WordID))
        return false;
    // Characters are filled only where empty, so text taken from the source stays as it is.
    if ((SourceInfo.CharSet == 1 || TargetInfo.CharSet == 1) && WordInfo.Items[0].Text.isEmpty())
        WordInfo.Items[0].Text = dict.GetCWSimp(WordID) + ChinSuffix;
    if ((SourceInfo.CharSet == 2 || TargetInfo.CharSet == 2) && WordInfo.Items[1].Text.isEmpty())
        WordInfo.Items[1].Text = dict.GetCWTrad(WordID) + ChinSuffix;
    const int scheme = TargetInfo.RomScheme;
    // Without a suffix the reading is the word's own, formatted once per word and scheme.
    if (IsMandRomScheme(scheme) && scheme != SourceInfo.RomScheme)
        WordInfo.Items[2].Text =
            RomSuffix.isEmpty()
                ? WordReading(WordID, scheme)
                : FormatMandRom(WithSuffix(dict.GetCWMandYiBu(WordID), RomSuffix), scheme, false);
    // A reading is replaced only when the target scheme differs from the source's, so one already
    // in the target scheme is kept.
    if (IsCantRomScheme(scheme) && scheme != SourceInfo.RomScheme)
        WordInfo.Items[3].Text =
            RomSuffix.isEmpty() ? WordReading(WordID, scheme)
                                : FormatCantRom(WithSuffix(dict.GetCWCantRaw(WordID), RomSuffix), scheme);
    const bool newLanguage = TargetInfo.Def1LangID > 0 && TargetInfo.Def1LangID != SourceInfo.Def1LangID;
    // A new target language always redoes the definition; otherwise Mode 2 always replaces it and
    // Mode 1 fills it only when blank, "-" or a single space.
    if (newLanguage || Mode == 2 || (Mode == 1 && IsBlankDefinition(WordInfo.Items[4].Text))) {
        QString definition = TargetInfo.UseFirstDef ? FirstWordDefinition(WordID, TargetInfo.Def1LangID)
                                                    : dict.GetCWDefsText(WordID, TargetInfo.Def1LangID);
        if (!DefSuffix.isEmpty())
            definition += DefinitionSuffix(DefSuffix);
        // Capitalizing after the suffix is added still changes only the first letter, skipping
        // leading non-letters.
        if (WordInfo.InitialCapital && !definition.isEmpty())
            CapitalizeFirstLetter(definition);
        WordInfo.Items[4].Text = definition;
    }
    return true;
}

void FillWordInfoFromChars(TWordInfo& WordInfo, const TConvertDetails& SourceInfo,
                           const TConvertDetails& TargetInfo, const QString& RomSuffix,
                           const QString& ChinSuffix)
{
    QString& simp = WordInfo.Items[0].Text;
    QString& trad = WordInfo.Items[1].Text;
    const auto fits = [](const QString& text) { return !text.isEmpty() && text.size() <= 10; };
    // Only a text with CJK characters whose simplified or traditional form has 1 to 10 units gets
    // filled from the character tables.
    if (!(HasCJKChars(simp) || HasCJKChars(trad)) || !(fits(simp) || fits(trad)))
        return;
    const TCharLookups& lookups = CharLookups();
    // The missing form is converted from the other; when both are present neither changes.
    if (!simp.isEmpty() && trad.isEmpty())
        trad = lookups.ConvertChars(simp, true);
    else if (simp.isEmpty())
        simp = lookups.ConvertChars(trad, false);
    const int scheme = TargetInfo.RomScheme;
    const bool mandarin = IsMandRomScheme(scheme);
    if ((mandarin || IsCantRomScheme(scheme)) && scheme != SourceInfo.RomScheme) {
        const QString& chars = simp.isEmpty() ? trad : simp;
        QStringList syllables;
        for (qsizetype i = 0; i < chars.size(); ++i) {
            const QString reading =
                lookups.DefaultReading(QStringView(chars).mid(i, 1), mandarin, i + 1 == chars.size());
            if (!reading.isEmpty())
                syllables << reading;
        }
        const QString raw = WithSuffix(syllables.join(u' '), RomSuffix);
        WordInfo.Items[mandarin ? 2 : 3].Text =
            mandarin ? FormatMandRom(raw, scheme, false) : FormatCantRom(raw, scheme);
    }
    // The Chinese suffix goes on the simplified form when the target CharSet is 1, else on the
    // traditional form.
    if (!ChinSuffix.isEmpty())
        (TargetInfo.CharSet == 1 ? simp : trad) += ChinSuffix;
}

} // namespace qv
