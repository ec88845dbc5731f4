/*
 * Builds RTF and plain text for copying a range of a document's words to the clipboard.
 * BuildRichCopy resets the target's paste buffer and decides whether the range holds whole
 * paragraphs. If so, it first adds page size, margins, headers and footers. It then sends each
 * word through WordCopyRichText, which writes footnote marks, superscript and punctuation around
 * the body from AddBody: plain text of one form, or a field of characters, reading and
 * definitions. CopyRichText runs all this against a dummy target and puts both forms on the
 * clipboard.
 */
#include "core/targets/doc_rich_copy.h"

#include "core/documents/export/export_common.h"
#include "core/documents/page_setup.h"
#include "core/documents/qv_document.h"
#include "core/documents/word_output.h"
#include "core/documents/word_text.h"
#include "core/romanization/char_classes.h"
#include "core/romanization/rom_scheme.h"
#include "core/services/clipboard_service.h"
#include "core/settings/options.h"
#include "core/settings/rounding.h"
#include "core/targets/dummy_app.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QByteArray Twips(double Points)
{
    // RTF measures in twips, twenty per point; e.g. 612 points gives 12240.
    return QByteArray::number(RoundToInt(Points * 20));
}

// The word's fonts scaled by its size and in the mono colour when one is set.
struct TCopyFonts {
    TQVFont Chin, Rom, Def;
};

TCopyFonts CopyFonts(const TQVDocument& Doc, int WordID)
{
    // The word's size percentage scales each font; e.g. 150 gives a ratio of 1.5, so a 12-point
    // font becomes 18.
    const float ratio = float(Doc.Word(WordID)->FontSizePercent()) / 100.0f;
    TCopyFonts fonts{GetWordOutputChinFont(Doc, WordID), GetWordRomFont(Doc, WordID),
                     GetWordDefFont(Doc, WordID)};
    for (TQVFont* font : {&fonts.Chin, &fonts.Rom, &fonts.Def}) {
        font->Size *= ratio;
        // A set mono colour replaces each font's own colour.
        if (Doc.fOutputMonoColor != kColorNone)
            font->ForeColor = Doc.fOutputMonoColor;
    }
    return fonts;
}

QString HalfWidth(const QString& Text)
{
    QString out = Text;
    for (QChar& ch : out)
        ch = WesternChar(ch);
    return out;
}

// The reading of the word in the document's scheme of that language, capitalised with initial
// capitals; the characters in half-width forms when it has none.
QString ReadingBody(const TQVDocument& Doc, const TQVWord& Word, bool Mandarin)
{
    const QString& raw = Mandarin ? Word.Mandarin() : Word.Cantonese();
    // A word without a reading in that language falls back to its main text, so it is not dropped
    // from a reading copy.
    if (raw.isEmpty())
        return HalfWidth(Word.MainText());
    const QString reading = FormatWordRom(raw, ReadingScheme(Doc, Mandarin));
    return Word.InitCaps() ? CapitalizeFirstLetter(reading) : reading;
}

void AddField(const TQVDocument& Doc, TTargetApp& Target, int WordID, const TCopyFonts& Fonts)
{
    const TQVWord& word = *Doc.Word(WordID);
    // The colouring scheme decides which language's tones colour the field: a Cantonese scheme
    // gives Cantonese tones.
    const bool mandarin = !IsCantRomScheme(ColouringScheme(Doc));
    TFieldContent field;
    field.ShowChin = Doc.OutputLanguage() > 0;
    field.ShowRom = Doc.OutputRomanization() > 0;
    field.ShowDef = Doc.OutputDefLangID() > 0;
    field.ChinText = GetWordOutputChin(Doc, WordID);
    field.RomText = GetWordOutputRom(Doc, WordID);
    field.DefText = GetWordOutputDef(Doc, WordID);
    field.ChinFont = Fonts.Chin;
    field.RomFont = Fonts.Rom;
    field.DefFont = Fonts.Def;
    field.Layout = Doc.Settings().InsertFieldType();
    field.Inverted = Doc.fOutputInvertLines;
    // Tone colours apply only without a mono colour; otherwise the fonts already carry that
    // colour.
    if (Doc.fOutputMonoColor == kColorNone) {
        if (Doc.fOutputToneColorsChin)
            field.ChinToneColors = word.GetToneNumbersChar(mandarin);
        if (Doc.fOutputToneColorsRom)
            field.RomToneColors = word.GetToneNumbersRom(Doc.OutputRomanization(), true);
        const QString tone = Doc.fOutputToneColorsDef ? word.GetToneNumberDef(mandarin) : QString();
        if (!tone.isEmpty())
            field.DefToneColors = QString(field.DefText.size(), tone[0]);
    }
    Target.AddToPasteBuffer(std::move(field));
}

void AddBody(const TQVDocument& Doc, TTargetApp& Target, int WordID, TTextType TextType,
             const TCopyFonts& Fonts)
{
    const TQVWord& word = *Doc.Word(WordID);
    const bool mandarin = !IsCantRomScheme(ColouringScheme(Doc));
    // Chinese and reading text types copy a single form; every other type falls through to the
    // document's output settings.
    switch (TextType) {
    case ttySimpChinese:
    case ttySimpChinSeg:
        Target.AddToPasteBuffer(word.SimpChinese(), GetWordChinFont(Doc, WordID, true), false,
                                word.GetToneNumbersChar(mandarin));
        return;
    case ttyTradChinese:
    case ttyTradChinSeg:
        Target.AddToPasteBuffer(word.TradChinese(), GetWordChinFont(Doc, WordID, false), false,
                                word.GetToneNumbersChar(mandarin));
        return;
    case ttyMandarin:
    case ttyCantonese:
        Target.AddToPasteBuffer(ReadingBody(Doc, word, TextType == ttyMandarin), Fonts.Rom, false, QString());
        return;
    default:
        break;
    }
    const QString chin = GetWordOutputChin(Doc, WordID);
    // A field is written when romanization is shown and the word is Chinese or has a reading.
    // Otherwise only its output characters go out, in the Chinese font when a language is shown.
    if (Doc.OutputRomanization() > 0 && (word.IsChinese() || !GetWordOutputRom(Doc, WordID).isEmpty()))
        AddField(Doc, Target, WordID, Fonts);
    else
        Target.AddToPasteBuffer(chin, Doc.OutputLanguage() > 0 ? Fonts.Chin : Fonts.Rom, false, QString());
}

// The three parts of a header or footer with its placeholders expanded, the page number and page
// count kept for the fields of the word processor.
THFParts HFPartsForFields(const TQVDocument& Doc, const QString& Text)
{
    // Private-use characters U+E000 and U+E001 carry the page placeholders through ExpandHFText
    // untouched, and are then turned back into the placeholders for the word processor's fields.
    const QString pageNum = QString(QChar(0xE000)), pageCount = QString(QChar(0xE001));
    QString text = Text;
    text.replace(u"{PageNum}"_s, pageNum).replace(u"{PageCount}"_s, pageCount);
    THFParts parts = ExpandHFText(text, 1, DocHFValues(Doc, 0, 0));
    for (QString* part : {&parts.Left, &parts.Centre, &parts.Right})
        part->replace(pageNum, u"{PageNum}"_s).replace(pageCount, u"{PageCount}"_s);
    return parts;
}

void AddHFGroup(const TQVDocument& Doc, TTargetApp& Target, const QByteArray& Code, int PageType, bool Header)
{
    const TQVPageLayout& layout = Doc.PageLayout();
    // PageType indexes the layout's header and footer arrays; empty text writes no group at all.
    const QString& text =
        Header ? layout.HeaderText[std::size_t(PageType)] : layout.FooterText[std::size_t(PageType)];
    if (text.isEmpty())
        return;
    const TQVFont& font =
        Header ? layout.HeaderFont[std::size_t(PageType)] : layout.FooterFont[std::size_t(PageType)];
    // Tab stops are centred at half the text width and right-aligned at the full width. E.g. a
    // 612-point page with 72-point margins gives stops at 234 and 468 points, written as 4680 and
    // 9360 twips.
    const double width = layout.PageWidth() - layout.MarginLeft - layout.MarginRight;
    const THFParts parts = HFPartsForFields(Doc, text);
    Target.AddCodeToPasteBuffer("{" + Code + "\\pard\\plain\\tqc\\tx" + Twips(width / 2) + "\\tqr\\tx" +
                                Twips(width) + ' ' + Target.TextToRTF(parts.Left, font, QString(), true) +
                                "\\tab " + Target.TextToRTF(parts.Centre, font, QString(), true) + "\\tab " +
                                Target.TextToRTF(parts.Right, font, QString(), true) + '}');
}

void AddPageCodes(const TQVDocument& Doc, TTargetApp& Target)
{
    const TQVPageLayout& layout = Doc.PageLayout();
    QByteArray codes = "\\paperw" + Twips(layout.PageWidth()) + "\\paperh" + Twips(layout.PageHeight()) +
                       "\\margl" + Twips(layout.MarginLeft) + "\\margr" + Twips(layout.MarginRight) +
                       "\\margt" + Twips(layout.MarginTop) + "\\margb" + Twips(layout.MarginBottom);
    // \titlepg turns on a separate first-page header and footer, and \facingp separate odd and
    // even ones.
    if (layout.HeadFootDiffFirst)
        codes += "\\titlepg";
    if (layout.HeadFootDiffOddEven)
        codes += "\\facingp";
    codes += "\\headery" + Twips(layout.HeaderFromEdge) + "\\footery" + Twips(layout.FooterFromEdge) + ' ';
    Target.AddCodeToPasteBuffer(codes);
    for (const bool header : {true, false}) {
        // Type 0 is the first page, 2 the right-hand or only page and 3 the left-hand page; header
        // groups are all written before footer groups.
        if (layout.HeadFootDiffFirst)
            AddHFGroup(Doc, Target, header ? "\\headerf" : "\\footerf", 0, header);
        if (layout.HeadFootDiffOddEven) {
            AddHFGroup(Doc, Target, header ? "\\headerr" : "\\footerr", 2, header);
            AddHFGroup(Doc, Target, header ? "\\headerl" : "\\footerl", 3, header);
        } else {
            AddHFGroup(Doc, Target, header ? "\\header" : "\\footer", 2, header);
        }
    }
}

// The whole paragraphs of the range; one that reaches the document end does not count alone.
bool ParagraphMode(const TQVDocument& Doc, const TExportRange& Range)
{
    int complete = 0;
    bool reachesEnd = false;
    // Walks each paragraph that starts inside the range, counting those whose end also lies inside
    // it or at the document's last word.
    for (int id = Range.First; id <= Range.Last; ++id) {
        const bool starts = id == 0 || Doc.Word(id - 1)->EndParagraph();
        if (!starts)
            continue;
        int end = id;
        // The scan stops at Range.Last, so a paragraph cut by the range end counts only if that
        // word ends it or is the document's last.
        while (end < Range.Last && !Doc.Word(end)->EndParagraph())
            ++end;
        if (Doc.Word(end)->EndParagraph() || end == Doc.WordCount() - 1) {
            ++complete;
            // reachesEnd keeps only the latest complete paragraph's value. E.g. one paragraph
            // ending at the document's last word gives false, while two complete paragraphs give
            // true.
            reachesEnd = end == Doc.WordCount() - 1;
        }
        // Jumps to the paragraph's end; the loop's increment then moves to the next possible
        // start.
        id = end;
    }
    return complete > 1 || (complete == 1 && !reachesEnd);
}

} // namespace

void WordCopyRichText(const TQVDocument& Doc, TTargetApp& Target, int WordID, bool InsertSpaceBefore,
                      TTextType TextType)
{
    const TQVWord& word = *Doc.Word(WordID);
    const TCopyFonts fonts = CopyFonts(Doc, WordID);
    const TQVFont& main = Doc.OutputLanguage() > 0 ? fonts.Chin : fonts.Rom;
    const bool western = TextType == ttyMandarin || TextType == ttyCantonese;
    // The separating space is written in the main font, before any footnote mark or superscript.
    if (InsertSpaceBefore)
        Target.AddToPasteBuffer(u" "_s, main, false, QString());
    const auto mark = [&] {
        Target.AddCodeToPasteBuffer("\\super ");
        Target.AddToPasteBuffer(u"*"_s, main, false, QString());
        Target.AddCodeToPasteBuffer("\\nosupersub ");
    };
    // A superscript asterisk marks both a footnote's start and its source.
    if (word.FootnoteStart())
        mark();
    if (word.Superscript())
        Target.AddCodeToPasteBuffer("\\super ");
    // Reading copies get Western punctuation, matching the romanized body.
    Target.AddToPasteBuffer(western ? WesternPunctuation(word.LeadPunct()) : word.LeadPunct(), main, false,
                            QString());
    AddBody(Doc, Target, WordID, TextType, fonts);
    Target.AddToPasteBuffer(western ? WesternPunctuation(word.TrailPunct()) : word.TrailPunct(), main, false,
                            QString());
    if (word.FootnoteSource())
        mark();
    if (word.Superscript())
        Target.AddCodeToPasteBuffer("\\nosupersub ");
    if (word.InsertStop())
        Target.AddToPasteBuffer(u" "_s, main, false, QString());
}

TRichCopy BuildRichCopy(const TQVDocument& Doc, TTargetApp& Target, int FirstWordID, int LastWordID,
                        TTextType TextType)
{
    const TExportRange range = ExportRange(Doc, FirstWordID, LastWordID);
    if (range.IsEmpty())
        return {};
    // An automatic copy of one-line, unsegmented Chinese output becomes plain characters in the
    // shown set; language 2 gives traditional.
    if (TextType == ttyAuto && Doc.GetDocLineCount() == 1 && Doc.OutputLanguage() > 0 &&
        !Doc.fSegmentChinOnlyText)
        TextType = Doc.OutputLanguage() == 2 ? ttyTradChinese : ttySimpChinese;
    // The buffer is cleared before and after building, so no earlier content leaks in and the
    // target is left empty.
    Target.ResetPasteBuffer();
    const bool paragraphs = ParagraphMode(Doc, range);
    if (paragraphs)
        AddPageCodes(Doc, Target);
    TRichCopy copy;
    bool spaceBefore = false;
    int parEnds = 0;
    for (int id = range.First; id <= range.Last; ++id) {
        const TQVWord& word = *Doc.Word(id);
        // In paragraph mode, each paragraph start writes its style code and leading tabs.
        if (paragraphs && (id == range.First || Doc.Word(id - 1)->EndParagraph())) {
            Target.AddCodeToPasteBuffer(Doc.GetWordParStyle(id).GetRTFCode());
            for (int tab = 0; tab < word.InsertTabs(); ++tab)
                Target.AddCodeToPasteBuffer("\\tab ");
        }
        WordCopyRichText(Doc, Target, id, spaceBefore, TextType);
        // The plain text mirrors the rich copy, with the same separating spaces.
        copy.Text += (spaceBefore ? u" "_s : QString()) + word.GetPlainText(TextType);
        if (word.EndParagraph()) {
            ++parEnds;
            // The last word's paragraph mark is held back and decided after the loop.
            if (id < range.Last)
                Target.AddCodeToPasteBuffer("\\par ");
        } else if (word.InsertLF()) {
            Target.AddCodeToPasteBuffer("\\line ");
        }
        if (word.InsertPageBreak())
            Target.AddCodeToPasteBuffer("\\page ");
        const bool breaks = word.EndParagraph() || word.InsertLF() || word.InsertPageBreak();
        // Segmented Chinese always separates words and unsegmented Chinese never does. Other types
        // separate words unless a line, paragraph or page break or NoSpaceAfter comes between.
        spaceBefore =
            TextType == ttySimpChinSeg || TextType == ttyTradChinSeg ||
            (TextType != ttySimpChinese && TextType != ttyTradChinese && !breaks && !word.NoSpaceAfter());
    }
    // A closing mark is added in paragraph mode when any paragraph ended, or in a plain copy when
    // more than one paragraph end was crossed.
    if ((paragraphs && parEnds > 0) || (!paragraphs && parEnds > 1))
        Target.AddCodeToPasteBuffer("\\par ");
    copy.Rtf = Target.RTFPasteString();
    Target.ResetPasteBuffer();
    return copy;
}

bool CopyRichText(TQVDocument& Doc, TClipboardService& Clipboard, int FirstWordID, int LastWordID,
                  TTextType TextType)
{
    // The clipboard document itself (the look-up of copied text) has nowhere else to copy to.
    if (dynamic_cast<TQVClipboard*>(&Doc) == nullptr && &Doc != &Doc.Clipboard())
        (void)Doc.CopyToQVClipboard(FirstWordID, LastWordID);
    TDummyApp target;
    const TRichCopy copy = BuildRichCopy(Doc, target, FirstWordID, LastWordID, TextType);
    // Returns false when the range gave no RTF or the clipboard refuses the data; an empty copy
    // never reaches the clipboard.
    return !copy.Rtf.isEmpty() && Clipboard.PutRtfAndText(copy.Rtf, copy.Text);
}

} // namespace qv
