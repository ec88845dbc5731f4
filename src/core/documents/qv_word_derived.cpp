// The values a word derives from its fields and its document's settings, its plain text and its
// tone digits.

#include "core/documents/qv_document.h"
#include "core/documents/qv_word.h"
#include "core/documents/word_text.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/char_classes.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_scheme.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// `text` less its last `suffix` characters when 0 < suffix <= length - 1.
QString CutSuffix(const QString& text, int suffix)
{
    // For example "ABC" with suffix 1 gives "AB"; a suffix equal to the length leaves the text
    // whole.
    return suffix > 0 && suffix <= text.size() - 1 ? text.left(text.size() - suffix) : text;
}

QString RawOfScheme(const TQVWordData& data, int scheme)
{
    if (IsMandRomScheme(scheme))
        return data.FMandarin;
    if (IsCantRomScheme(scheme))
        return data.FCantonese;
    // A scheme of neither kind has no reading.
    return {};
}

// Builds the form that SplitFields reads back: "ab" and "cd" give "ab&cd", equal texts give "ab&",
// and no alternative gives "ab".
QString FieldsForm(const QString& reading, const QString& alternative)
{
    if (alternative.isEmpty())
        return reading;
    return alternative == reading ? QString(reading + u'&') : QString(reading + u'&' + alternative);
}

bool HasDecimalDigit(const QString& text)
{
    // Only ASCII digits count.
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

} // namespace

QString TQVWord::TextOfSet(int Set) const
{
    switch (Set) {
    case 1:
        return fData.FSimpChinese;
    case 2:
        return fData.FTradChinese;
    default:
        return {};
    }
}

QString TQVWord::MainText() const
{
    return TextOfSet(MainSet());
}

const QString& TQVWord::MainTextAsPChar() const
{
    // Returns a reference to a field, so any set other than 2 gives the simplified text rather
    // than the empty text MainText gives.
    return MainSet() == 2 ? fData.FTradChinese : fData.FSimpChinese;
}

QString TQVWord::SubText() const
{
    return TextOfSet(SubSet());
}

QString TQVWord::MainTextNoSuffix() const
{
    return CutSuffix(MainText(), SuffixLen());
}

QString TQVWord::SubTextNoSuffix() const
{
    return CutSuffix(SubText(), SuffixLen());
}

int TQVWord::SuffixLen() const
{
    // Accepts a suffix up to the full length, one more than SetSuffixLen stores; a stored value
    // that outgrew a shortened text reads as 0.
    return fData.FSuffixLen >= 0 && fData.FSuffixLen <= MainText().size() ? fData.FSuffixLen : 0;
}

QString TQVWord::MainRomRawText() const
{
    return RawOfScheme(fData, MainScheme());
}

QString TQVWord::SubRomRawText() const
{
    return RawOfScheme(fData, SubScheme());
}

QString TQVWord::MainRomText() const
{
    return FormatWordRom(MainRomRawText(), MainScheme());
}

QString TQVWord::SubRomText() const
{
    return FormatWordRom(SubRomRawText(), SubScheme());
}

QString TQVWord::MainRomRawNoSuffix() const
{
    QString text = MainRomRawText();
    // Drops one syllable per suffix character at the last space, hyphen or underscore: "ab cd-ef"
    // with suffix 1 gives "ab cd"; with no separator left the text becomes empty.
    for (int i = SuffixLen(); i > 0 && !text.isEmpty(); --i) {
        qsizetype cut = -1;
        for (QChar separator : {u' ', u'-', u'_'})
            cut = std::max(cut, text.lastIndexOf(separator));
        text = cut < 0 ? QString() : text.left(cut);
    }
    return text;
}

QString TQVWord::MandarinFields() const
{
    return FieldsForm(fData.FMandarin, Mandarin2());
}

QString TQVWord::CantoneseFields() const
{
    return FieldsForm(fData.FCantonese, Cantonese2());
}

int TQVWord::ChineseLen() const
{
    // Counts the punctuation as well as the main characters.
    return int(MainText().size() + fData.FLeadPunct.size() + fData.FTrailPunct.size());
}

bool TQVWord::HasTrailingPunct() const
{
    return !fData.FTrailPunct.isEmpty() || InsertLF() || fData.FInsertStop || fData.FEndParagraph ||
           fData.FInsertTabs > 0;
}

bool TQVWord::EndOfSentence() const
{
    return fData.FEndParagraph || fData.FInsertStop || HasSentencePunct(fData.FTrailPunct);
}

bool TQVWord::EndOfPhrase() const
{
    return EndOfSentence() || HasClausePunct(fData.FTrailPunct);
}

QString TQVWord::FootnoteMark() const
{
    return fData.FFootnoteSource || FFootnoteStart ? u"*"_s : QString();
}

int TQVWord::ParStyleID() const
{
    const TQVDocument* doc = Doc();
    const int count = doc ? doc->ParagraphStyleCount() : 0;
    // With no document or an ID outside the style count the result is 0; with 3 styles, ID 5 gives
    // 0.
    return fData.FParStyleID >= 0 && fData.FParStyleID < count ? fData.FParStyleID : 0;
}

bool TQVWord::IsChinese() const
{
    return HasCJKChars(fData.FSimpChinese) || HasCJKChars(fData.FTradChinese);
}

bool TQVWord::IsVerseRef() const
{
    // A reference whose main text has a digit is a verse reference; one without digits is a book
    // reference.
    return fData.FIsReference && HasDecimalDigit(MainText());
}

bool TQVWord::IsBookRef() const
{
    return fData.FIsReference && !HasDecimalDigit(MainText());
}

bool TQVWord::IsNumberedItem() const
{
    // A section, chapter or item ID of 0 or more, or the symbol mark, together with numeral text
    // makes a numbered item.
    const bool marked =
        fData.FSectionID >= 0 || fData.FChapterID >= 0 || fData.FItemID >= 0 || fData.FIsSymbol;
    const QString text = MainText();
    return marked && !text.isEmpty() && IsNumeralText(text);
}

QString TQVWord::LeadPunctOutput() const
{
    const TQVDocument* doc = Doc();
    // With no document or output language 0 the punctuation is converted to Western forms.
    return doc && doc->OutputLanguage() > 0 ? fData.FLeadPunct : WesternPunctuation(fData.FLeadPunct);
}

QString TQVWord::TrailPunctOutput() const
{
    const TQVDocument* doc = Doc();
    return doc && doc->OutputLanguage() > 0 ? fData.FTrailPunct : WesternPunctuation(fData.FTrailPunct);
}

double TQVWord::SpaceWHRatio() const
{
    // No space gives 0; a stop mark or a sentence-ending character in the main text gives 0.6;
    // trailing punctuation gives 0.4, otherwise 0.286.
    if (fData.FNoSpaceAfter)
        return 0;
    const QString text = MainText();
    const bool stop = std::any_of(text.begin(), text.end(), [](QChar ch) {
        return ch == u'。' || ch == u'?' || ch == u'？' || ch == u'!' || ch == u'！';
    });
    if (fData.FInsertStop || stop)
        return 0.6;
    return fData.FTrailPunct.isEmpty() ? 0.286 : 0.4;
}

QString TQVWord::DistinctText() const
{
    // The suffix is cut from the characters but not from the readings; every definition slot is
    // appended, even empty ones, so the tab-separated columns stay aligned.
    QString text =
        MainTextNoSuffix() + u'\t' + SubTextNoSuffix() + u'\t' + MainRomRawText() + u'\t' + SubRomRawText();
    for (int slot = 1; slot <= kDefSlotCount; ++slot)
        text += u'\t' + fData.FDefs.Get(slot);
    return text;
}

QString TQVWord::GetPlainText(TTextType TextType) const
{
    QString body;
    const TQVDocument* doc = Doc();
    switch (TextType) {
    case ttySimpChinese:
        body = fData.FSimpChinese;
        break;
    case ttyTradChinese:
        body = fData.FTradChinese;
        break;
    case ttyMandarin:
    case ttyCantonese: {
        const bool mandarin = TextType == ttyMandarin;
        const QString& raw = mandarin ? fData.FMandarin : fData.FCantonese;
        // An empty reading or no document falls back to the main characters.
        body = raw.isEmpty() || !doc ? MainText() : FormatWordRom(raw, ReadingScheme(*doc, mandarin));
        break;
    }
    default:
        body = MainText();
        break;
    }
    if (InitCaps())
        body = CapitalizeFirstLetter(body);
    // Builds tabs, footnote asterisk, leading punctuation, body, trailing punctuation, then a
    // space for a stop and a paragraph or line break.
    QString text = QString(fData.FInsertTabs, u'\t');
    if (fData.FFootnoteSource)
        text += u'*';
    text += fData.FLeadPunct + body + fData.FTrailPunct;
    if (fData.FInsertStop)
        text += u' ';
    // A paragraph end takes precedence over a line feed, so at most one break is added.
    if (fData.FEndParagraph)
        text += u"\r\n";
    else if (InsertLF())
        text += u'\v';
    if (TextType == ttyMandarin || TextType == ttyCantonese)
        text = WesternPunctuation(text);
    return text;
}

void TQVWord::GetWordFormatting(const TQVWord& aWord)
{
    // Copies the resolved style ID and keep-with-next flag, so an out-of-range style becomes 0 and
    // a keep flag suppressed by a break is not carried over.
    fData.FParStyleID = aWord.ParStyleID();
    fData.FCustomParStyleid = aWord.fData.FCustomParStyleid;
    fData.FFontSizePercent = aWord.fData.FFontSizePercent;
    fData.FOverrideFonts = aWord.fData.FOverrideFonts;
    fData.FBold = aWord.fData.FBold;
    fData.FItalic = aWord.fData.FItalic;
    fData.FSuperscript = aWord.fData.FSuperscript;
    fData.FNoSpaceAfter = aWord.fData.FNoSpaceAfter;
    fData.FKeepWithNextWd = aWord.KeepWithNextWd();
    // Flags only the word; the document is neither flagged for recalculation nor marked unsaved
    // here.
    FlagRecalc(false);
}

void TQVWord::TrimTrailingPunct(bool IgnoreCR)
{
    // Removes one mark per call in this order; with IgnoreCR a paragraph end is kept and the next
    // mark is tried. Tabs 2 with a stop need three calls to clear.
    if (fData.FInsertPageBreak)
        fData.FInsertPageBreak = false;
    else if (fData.FEndParagraph && !IgnoreCR)
        fData.FEndParagraph = false;
    else if (fData.FInsertLF)
        fData.FInsertLF = false;
    else if (fData.FInsertTabs > 0)
        --fData.FInsertTabs;
    else if (fData.FInsertStop)
        fData.FInsertStop = false;
    else if (!fData.FTrailPunct.isEmpty())
        fData.FTrailPunct.chop(1);
    else
        return;
    Changed();
}

void TQVWord::SetSegChkFromWdDivs()
{
    // Expects the digit character of the main text length, so a 2-character text needs divisions
    // starting with '2'.
    const QChar expected(char16_t(u'0' + std::min<qsizetype>(MainText().size(), 0xFFFF - u'0')));
    SetSegmentChecked(!WordDivs().isEmpty() && WordDivs().front() == expected);
}

// ---- Tone digits ----

QString TQVWord::GetToneNumbersChar(bool MandarinTones) const
{
    QString raw = MandarinTones ? fData.FMandarin : fData.FCantonese;
    // Falls back to the dictionary reading when the word holds none.
    if (raw.isEmpty())
        raw = DictReadingOf(*this, MandarinTones);
    return ToneDigitsOfReading(raw, MandarinTones);
}

QString TQVWord::GetToneNumberDef(bool MandarinTones) const
{
    // The first tone digit, or empty when there is none.
    return GetToneNumbersChar(MandarinTones).left(1);
}

QString TQVWord::GetToneNumbersRom(int Scheme, bool KeepSeparators) const
{
    const bool mandarin = IsMandRomScheme(Scheme);
    // A scheme of neither kind, or an empty reading, gives no digits.
    if (!mandarin && !IsCantRomScheme(Scheme))
        return {};
    const QString& raw = mandarin ? fData.FMandarin : fData.FCantonese;
    if (raw.isEmpty())
        return {};
    return ToneDigitsParallel(raw, Scheme, KeepSeparators);
}

} // namespace qv
