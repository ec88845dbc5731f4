/*
 * Works out what each output line of a word shows and how it looks. The text functions pick the
 * Chinese form, the reading or the definition slot from the document's output settings, then pass
 * the result through ApplyWordCase. The font functions all go through ResolveFont, which layers a
 * default font, the paragraph style's font and the word's own override. FontVariant chooses the
 * regular, bold or italic slot of both font tables, and reference words can take that slot from
 * the document's reference switches through GetWordHasPopulatedRef. The tone-colour helpers pick
 * the colour table from the first Mandarin or Cantonese scheme among the document and settings
 * schemes.
 */
#include "core/documents/word_output.h"

#include "core/documents/qv_document.h"
#include "core/documents/word_text.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"

namespace qv {

namespace {

// A known word's details are hidden beside its characters when the setting asks for it.
bool DetailsHidden(const TQVDocument& Doc, const TQVWord& Word)
{
    // With an output language of 0 or below nothing is hidden, whatever the setting says.
    return Word.IsKnown() && Doc.OutputLanguage() > 0 && Doc.Settings().QVDocHideKnownDetails();
}

// Initial capitals at every word start: the first letter and each letter after " ", ";" or "/".
QString CapitalizeWords(QString text)
{
    // start stays true across digits and punctuation until a letter is met, so "(ab) cd" becomes
    // "(Ab) Cd": the "(" leaves start set for the "a", and the space sets it again for the "c".
    bool start = true;
    for (QChar& ch : text) {
        if (start && ch.isLetter()) {
            ch = ch.toUpper();
            start = false;
        } else if (ch == u' ' || ch == u';' || ch == u'/') {
            start = true;
        }
    }
    return text;
}

// Returns the slot of the three-slot font tables: 2 italic, 1 bold, 0 regular. Italic is tested
// first, so a word that is both bold and italic, or a populated reference with both document
// switches on, uses the italic slot.
int FontVariant(const TQVDocument& Doc, int WordID, const TQVWord& Word)
{
    const bool populated = GetWordHasPopulatedRef(Doc, WordID);
    if (Word.Italic() || (populated && Doc.fReferencesItalic))
        return 2;
    if (Word.Bold() || (populated && Doc.fReferencesBold))
        return 1;
    return 0;
}

// Each layer overwrites only what it sets. Example: a default of 12 pt, a style size of 1 and an
// override size of 0 leave 12 pt, because the style size counts only from 2 and the override size
// only above 0.
TQVFont ResolveFont(const TQVDocument& Doc, int WordID, TWordFontKind Kind)
{
    const TQVWord& word = *Doc.Word(WordID);
    const int variant = FontVariant(Doc, WordID, word);
    TQVFont font = Doc.DefaultFonts[Kind][std::size_t(variant)];
    const TQVParStyle& style = Doc.GetWordParStyle(WordID);
    // The array must follow the order of the font kinds, because it is indexed by the kind's
    // value.
    const TQVFontArray* styleFonts[] = {&style.DefParFontsSimp, &style.DefParFontsTrad, &style.DefParFontsRom,
                                        &style.DefParFontsDef};
    const TQVFont& styled = (*styleFonts[Kind])[std::size_t(variant)];
    if (!styled.Name.isEmpty())
        font.Name = styled.Name;
    if (styled.Size >= 2)
        font.Size = styled.Size;
    // Unlike name and size, the style, colour and vertical offset are taken from the style font
    // even when the style leaves them unset.
    font.Style = styled.Style;
    // Only the Chinese lines turn the style's automatic colour into black. The romanization and
    // definition lines keep it as automatic.
    font.ForeColor =
        (Kind <= wfkTrad && styled.ForeColor == kColorAutomatic) ? kColorBlack : styled.ForeColor;
    font.VerticalOffset = styled.VerticalOffset;
    // Tone-number settings come from the style for the romanization line only, and
    // UseToneNumberColor is on exactly when the style names a tone colour.
    if (Kind == wfkRom) {
        font.ToneNumberColor = styled.ToneNumberColor;
        font.UseToneNumberColor = styled.ToneNumberColor != kColorNone;
        font.ToneNumbersSuperscript = styled.ToneNumbersSuperscript;
    }
    const TQVFont* own = word.OverrideFont(Kind);
    // A missing or null override leaves the font as the document and style made it.
    if (own == nullptr || own->IsNull())
        return font;
    if (!own->Name.isEmpty())
        font.Name = own->Name;
    if (own->Size > 0)
        font.Size = own->Size;
    if (!own->HasStyle(cfsNull))
        font.Style = own->Style;
    if (own->ForeColor != kColorNone)
        font.ForeColor = own->ForeColor;
    if (own->ToneNumberColor != kColorNone) {
        font.ToneNumberColor = own->ToneNumberColor;
        // An override's tone colour turns tone colouring on for any kind, not only for the
        // romanization line.
        font.UseToneNumberColor = true;
    }
    if (own->VerticalOffset != kVerticalOffsetUnset)
        font.VerticalOffset = own->VerticalOffset;
    return font;
}

} // namespace

// Capitalization values other than 2 and 3 fall through to the initial-caps flag, so a word with
// neither returns Text unchanged.
QString ApplyWordCase(const TQVDocument& Doc, int WordID, QString Text)
{
    const TQVWord& word = *Doc.Word(WordID);
    if (word.Capitalization() == 2)
        return Text.toUpper();
    if (word.Capitalization() == 3)
        return Text.toLower();
    if (word.InitCaps())
        return Doc.GetWordParStyle(WordID).DefaultCaps == 1 ? CapitalizeWords(Text)
                                                            : CapitalizeFirstLetter(Text);
    return Text;
}

QString GetWordOutputChin(const TQVDocument& Doc, int WordID)
{
    const TQVWord& word = *Doc.Word(WordID);
    const int set = Doc.OutputLanguage();
    // Output language 1 forces simplified and 2 forces traditional. Any other value follows the
    // main language, where only 2 selects traditional. GetWordOutputChinFont repeats this rule, so
    // the two must stay in step.
    const bool simplified = set == 1 || (set != 2 && Doc.MainLanguage() != 2);
    return ApplyWordCase(Doc, WordID, simplified ? word.SimpChinese() : word.TradChinese());
}

QString GetWordOutputRom(const TQVDocument& Doc, int WordID)
{
    const TQVWord& word = *Doc.Word(WordID);
    const int scheme = Doc.OutputRomanization();
    QString text;
    // Scheme 0 or hidden details give no reading from the word's data. A Mandarin scheme uses the
    // Mandarin reading and a Cantonese scheme the Cantonese one. Without a matching reading, the
    // main text is used only when the output language is 0.
    if (scheme != 0 && !DetailsHidden(Doc, word)) {
        if (IsMandRomScheme(scheme) && !word.Mandarin().isEmpty())
            text = FormatWordRom(word.Mandarin(), scheme);
        else if (IsCantRomScheme(scheme) && !word.Cantonese().isEmpty())
            text = FormatWordRom(word.Cantonese(), scheme);
        else if (Doc.OutputLanguage() == 0)
            text = word.MainText();
    }
    // In a one-line document an empty result falls back to the main text, even when details are
    // hidden, so the word still shows something there.
    if (text.isEmpty() && Doc.GetDocLineCount() == 1)
        text = word.MainText();
    return ApplyWordCase(Doc, WordID, text);
}

QString GetWordOutputDef(const TQVDocument& Doc, int WordID)
{
    const TQVWord& word = *Doc.Word(WordID);
    const int slot = Doc.OutputDefLangID();
    // Slots outside 1 to kDefSlotCount give an empty definition; for example, an output definition
    // language of 0 shows nothing.
    if (slot < 1 || slot > kDefSlotCount || DetailsHidden(Doc, word))
        return {};
    return ApplyWordCase(Doc, WordID, word.Defs(slot));
}

TQVFont GetWordChinFont(const TQVDocument& Doc, int WordID, bool Simplified)
{
    return ResolveFont(Doc, WordID, Simplified ? wfkSimp : wfkTrad);
}

TQVFont GetWordRomFont(const TQVDocument& Doc, int WordID)
{
    return ResolveFont(Doc, WordID, wfkRom);
}

TQVFont GetWordDefFont(const TQVDocument& Doc, int WordID)
{
    return ResolveFont(Doc, WordID, wfkDef);
}

TQVFont GetWordOutputChinFont(const TQVDocument& Doc, int WordID)
{
    const int set = Doc.OutputLanguage();
    // This is the same simplified or traditional choice as GetWordOutputChin, so the font matches
    // the text shown.
    return GetWordChinFont(Doc, WordID, set == 1 || (set != 2 && Doc.MainLanguage() != 2));
}

bool GetWordHasPopulatedRef(const TQVDocument& Doc, int WordID)
{
    // A run of book references ends at the word that carries the resolved link.
    for (int id = WordID; id < Doc.WordCount(); ++id) {
        const TQVWord& word = *Doc.Word(id);
        if (!word.IsReference())
            return false;
        if (word.NamedRange()._LinkWordID >= 0)
            return true;
        // A non-book reference without a link ends the run unpopulated. A book reference without a
        // link passes the question on to the next word.
        if (!word.IsBookRef())
            return false;
    }
    // Reaching the end of the document without finding a link counts as unpopulated.
    return false;
}

int ColouringScheme(const TQVDocument& Doc)
{
    // Order gives priority: an output scheme that is not a romanization scheme is skipped, so the
    // main scheme decides next, then the settings scheme.
    for (const int scheme : {Doc.OutputRomanization(), Doc.MainRomanization(), Doc.Settings().RomScheme()}) {
        if (IsRomScheme(scheme))
            return scheme;
    }
    return 0;
}

TToneColorArray GetToneColorArray(const TQVDocument& Doc)
{
    // Only a Cantonese result picks the Cantonese table; every other result gets the Mandarin one.
    return IsCantRomScheme(ColouringScheme(Doc)) ? Doc.ToneColorsCant : Doc.ToneColorsMand;
}

bool OverrideColors(const TQVDocument& Doc)
{
    return Doc.fOutputMonoColor != kColorNone || Doc.fOutputToneColorsChin || Doc.fOutputToneColorsRom ||
           Doc.fOutputToneColorsDef;
}

} // namespace qv
