// The words as paragraphs and runs of "word/document.xml".

#include "core/documents/export/docx_body.h"

#include "core/conversion/rtf_text.h"
#include "core/documents/export/docx_xml.h"
#include "core/documents/qv_document.h"
#include "core/documents/word_output.h"
#include "core/romanization/char_classes.h"
#include "core/settings/options.h"
#include "core/settings/rounding.h"

#include <string>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

using namespace docx;

std::string Utf8(const QString& Text)
{
    return Text.toStdString();
}

int Offset(const TQVFont& Font)
{
    return Font.VerticalOffset == kVerticalOffsetUnset ? 0 : Font.VerticalOffset;
}

int Twips(double Points)
{
    return RoundToInt(Points * 20);
}

QString BookmarkName(int WordID)
{
    return u'W' + QString::number(WordID + 1);
}

// The fonts and run style of one word.
struct TRunFonts {
    TQVFont Main, Chin, Rom, Def;
    TQVFontStyles StyleOverride = cfsNull;
    bool Superscript = false;
};

// Writes the body word by word: the elements of one word (or of the paragraph properties, or of
// the section) are built in a small tree, appended to the output as text and dropped, so that
// memory does not grow with the document. A paragraph's own start and end tags are written as
// text around its words.
class TDocxBodyWriter {
public:
    TDocxBodyWriter(const TQVDocument& Doc, QByteArray& Out, TColor OverrideColor)
        : fDoc(Doc), fOut(Out), fOverride(OverrideColor), fLines(DocOutputLines(Doc)),
          fRuby(fLines.Count() == 2 && Doc.Settings().InsertFieldType() == 1)
    {
        UsedStyles.assign(std::size_t(Doc.ParagraphStyleCount()), false);
        fPar = fScratch.append_child("w:p");
    }

    void AddWord(int WordID);
    // Closes a paragraph that the range left open and writes the section properties.
    void Finish();

    std::vector<bool> UsedStyles;

private:
    // Appends the elements built under fPar to the output and empties it.
    void Flush();
    void CloseParagraph();
    void OpenParagraph(int WordID);
    void AddSection();
    TRunFonts FontsOf(int WordID, const TQVWord& Word) const;
    pugi::xml_node Run(pugi::xml_node Parent, const TQVFont& Font) const;
    void TextRun(pugi::xml_node Parent, const QString& Text, const TQVFont& Font) const;
    void CodeRun(pugi::xml_node Parent, const QString& Code, const TQVFont& Font) const;
    void FieldChar(pugi::xml_node Parent, const char* Type) const;
    void Links(int WordID, const TQVWord& Word, pugi::xml_node& Container);
    void WordText(pugi::xml_node Parent, int WordID, const TRunFonts& Fonts) const;
    void RubyField(pugi::xml_node Parent, int WordID, const TRunFonts& Fonts) const;
    void StackedField(pugi::xml_node Parent, int WordID, const TRunFonts& Fonts) const;

    const TQVDocument& fDoc;
    QByteArray& fOut;
    pugi::xml_document fScratch;
    pugi::xml_node fPar; // holds the elements not yet written
    bool fParOpen = false;
    TColor fOverride;
    TOutputLines fLines;
    bool fRuby;
    TRunFonts fFonts; // of the word being written
    int fBookmarkID = 0;
};

void TDocxBodyWriter::Flush()
{
    for (pugi::xml_node child = fPar.first_child(); child; child = child.next_sibling())
        AppendXml(fOut, child);
    fPar.remove_children();
}

void TDocxBodyWriter::CloseParagraph()
{
    fOut.append("</w:p>");
    fParOpen = false;
}

void TDocxBodyWriter::OpenParagraph(int WordID)
{
    const TQVWord& word = *fDoc.Word(WordID);
    fOut.append("<w:p>");
    fParOpen = true;
    pugi::xml_node props = fPar.append_child("w:pPr");
    props.append_child("w:overflowPunct").append_attribute("w:val") = "0";
    const int styleID = word.RawParStyleID();
    if (styleID >= 0 && styleID < fDoc.ParagraphStyleCount()) {
        UsedStyles[std::size_t(styleID)] = true;
        props.append_child("w:pStyle").append_attribute("w:val") =
            Utf8(StripControlChars(fDoc.GetParStyle(styleID).StyleName)).c_str();
        if (fDoc.IsValidCustomStyle(word.CustomParStyleID()))
            fDoc.GetCustomParStyle(word.CustomParStyleID())
                .AddToXMLParProps(props, fDoc.GetParStyle(styleID));
    }
    SortParProps(props);
}

TRunFonts TDocxBodyWriter::FontsOf(int WordID, const TQVWord& Word) const
{
    TRunFonts fonts;
    // The word's size in percent of its style's scales every font of it.
    const float ratio = float(Word.FontSizePercent()) / 100.0f;
    const auto scaled = [ratio](TQVFont font) {
        font.Size *= ratio;
        return font;
    };
    fonts.Chin = scaled(GetWordOutputChinFont(fDoc, WordID));
    fonts.Rom = scaled(GetWordRomFont(fDoc, WordID));
    fonts.Def = scaled(GetWordDefFont(fDoc, WordID));
    fonts.Main = fLines.Chin ? fonts.Chin : fonts.Rom;
    if (fLines.Chin && !Word.IsChinese()) {
        const bool populated = GetWordHasPopulatedRef(fDoc, WordID);
        if (Word.Bold() || (populated && fDoc.fReferencesBold))
            fonts.StyleOverride = cfsBold;
        else if (Word.Italic() || (populated && fDoc.fReferencesItalic))
            fonts.StyleOverride = cfsItalic;
    }
    fonts.Superscript = Word.Superscript();
    return fonts;
}

pugi::xml_node TDocxBodyWriter::Run(pugi::xml_node Parent, const TQVFont& Font) const
{
    pugi::xml_node run = Parent.append_child("w:r");
    pugi::xml_node props = run.append_child("w:rPr");
    Font.AddToXMLRunProps(props, 1, fOverride, fFonts.Superscript, fFonts.StyleOverride);
    SortRunProps(props);
    return run;
}

void TDocxBodyWriter::TextRun(pugi::xml_node Parent, const QString& Text, const TQVFont& Font) const
{
    const QString clean = StripControlChars(Text);
    if (clean.isEmpty())
        return;
    pugi::xml_node run = Run(Parent, Font);
    // Tabs and line breaks are elements of their own: inside w:t they would show as spaces.
    QString piece;
    const auto flush = [&] {
        if (piece.isEmpty())
            return;
        pugi::xml_node text = run.append_child("w:t");
        text.append_attribute("xml:space") = "preserve";
        text.text() = Utf8(piece).c_str();
        piece.clear();
    };
    for (const QChar ch : clean) {
        if (ch == u'\t' || ch == u'\n') {
            flush();
            run.append_child(ch == u'\t' ? "w:tab" : "w:br");
        } else if (ch != u'\r') {
            piece += ch;
        }
    }
    flush();
}

void TDocxBodyWriter::CodeRun(pugi::xml_node Parent, const QString& Code, const TQVFont& Font) const
{
    pugi::xml_node code = Run(Parent, Font).append_child("w:instrText");
    code.append_attribute("xml:space") = "preserve";
    code.text() = Utf8(Code).c_str();
}

void TDocxBodyWriter::FieldChar(pugi::xml_node Parent, const char* Type) const
{
    Parent.append_child("w:r").append_child("w:fldChar").append_attribute("w:fldCharType") = Type;
}

void TDocxBodyWriter::Links(int WordID, const TQVWord& Word, pugi::xml_node& Container)
{
    const TDocRange& range = Word.NamedRange();
    // Link targets carry the name links point at; link sources keep theirs as well.
    if (range._ReceivesLink || range._ParentWordID == WordID) {
        const std::string name = Utf8(BookmarkName(WordID));
        pugi::xml_node start = fPar.append_child("w:bookmarkStart");
        start.append_attribute("w:id") = fBookmarkID;
        start.append_attribute("w:name") = name.c_str();
        fPar.append_child("w:bookmarkEnd").append_attribute("w:id") = fBookmarkID;
        ++fBookmarkID;
    }
    const int parent = range._ParentWordID;
    const TQVWord* parentWord = fDoc.Word(parent);
    const int target = parentWord != nullptr ? parentWord->NamedRange()._LinkWordID : -1;
    if (target >= 0 && target < fDoc.WordCount()) {
        Container = fPar.append_child("w:hyperlink");
        Container.append_attribute("w:anchor") = Utf8(BookmarkName(target)).c_str();
    }
}

void TDocxBodyWriter::RubyField(pugi::xml_node Parent, int WordID, const TRunFonts& Fonts) const
{
    const TQVFont& annotationFont = fLines.Def ? Fonts.Def : Fonts.Rom;
    const QString annotation = fLines.Def ? GetWordOutputDef(fDoc, WordID) : GetWordOutputRom(fDoc, WordID);
    const QString base = fLines.Chin ? GetWordOutputChin(fDoc, WordID) : GetWordOutputRom(fDoc, WordID);
    const QString code =
        u"EQ \\* jc0 \\* \"Font:%1\" \\* hps%2 \\o(\\s\\up %3"_s.arg(FieldFontName(annotationFont.Name))
            .arg(RoundToInt(double(annotationFont.Size) * 2))
            .arg(RoundToInt(double(Fonts.Main.Size)) + Offset(annotationFont) - 1);
    CodeRun(Parent, code, Fonts.Main);
    CodeRun(Parent, u'(' + DocxFieldText(annotation) + u')', annotationFont);
    CodeRun(Parent, u',' + DocxFieldText(base) + u')', Fonts.Main);
}

void TDocxBodyWriter::StackedField(pugi::xml_node Parent, int WordID, const TRunFonts& Fonts) const
{
    CodeRun(Parent, u"EQ \\o"_s, Fonts.Main);
    int raise = 0;
    if (fLines.Chin) {
        CodeRun(Parent, u'(' + DocxFieldText(GetWordOutputChin(fDoc, WordID)), Fonts.Main);
        raise = RoundToInt(double(Fonts.Main.Size)) - 1;
    }
    if (fLines.Rom) {
        const QString rom = DocxFieldText(GetWordOutputRom(fDoc, WordID));
        if (raise < 1) {
            CodeRun(Parent, u'(' + rom, Fonts.Main);
        } else {
            raise += Offset(Fonts.Rom);
            CodeRun(Parent, u",\\s\\up %1(%2)"_s.arg(raise).arg(rom), Fonts.Rom);
        }
        raise += RoundToInt(double(Fonts.Rom.Size)) - 1;
    }
    if (fLines.Def && raise > 0) {
        raise += Offset(Fonts.Def);
        CodeRun(Parent, u",\\s\\up %1(%2)"_s.arg(raise).arg(DocxFieldText(GetWordOutputDef(fDoc, WordID))),
                Fonts.Def);
    }
    CodeRun(Parent, u")"_s, Fonts.Main);
}

void TDocxBodyWriter::WordText(pugi::xml_node Parent, int WordID, const TRunFonts& Fonts) const
{
    const QString main = fLines.Chin ? GetWordOutputChin(fDoc, WordID) : GetWordOutputRom(fDoc, WordID);
    if (fLines.Count() <= 1 || !HasCJKChars(main)) {
        TextRun(Parent, main, Fonts.Main);
        return;
    }
    FieldChar(Parent, "begin");
    if (fRuby)
        RubyField(Parent, WordID, Fonts);
    else
        StackedField(Parent, WordID, Fonts);
    // No field result: readers that evaluate the field show it, and none shows the text twice.
    FieldChar(Parent, "end");
}

void TDocxBodyWriter::AddWord(int WordID)
{
    const TQVWord& word = *fDoc.Word(WordID);
    if (!fParOpen)
        OpenParagraph(WordID);
    fFonts = FontsOf(WordID, word);
    const TRunFonts& fonts = fFonts;
    for (int tab = 0; tab < word.InsertTabs(); ++tab)
        Run(fPar, fonts.Main).append_child("w:tab");
    if (word.FootnoteStart())
        TextRun(fPar, u"*"_s, fonts.Main);
    pugi::xml_node container = fPar;
    if (fDoc.fExportLinks)
        Links(WordID, word, container);
    TextRun(container, word.LeadPunctOutput(), fonts.Main);
    WordText(container, WordID, fonts);
    TextRun(container, word.TrailPunctOutput(), fonts.Main);
    if (word.FootnoteSource())
        TextRun(container, u"*"_s, fonts.Main);
    if (word.InsertStop())
        TextRun(fPar, u" "_s, fonts.Main);
    if (word.InsertLF())
        Run(fPar, fonts.Main).append_child("w:br");
    const bool spaced = fLines.Count() > 1 || !fLines.Chin || fDoc.fSegmentChinOnlyText;
    if (spaced && !word.InsertLF() && !word.EndParagraph() && !word.NoSpaceAfter()) {
        TQVFont spaceFont = fonts.Main;
        if (fLines.Count() > 1)
            spaceFont.Name = fLines.Rom ? fonts.Rom.Name : fonts.Def.Name;
        TextRun(fPar, u" "_s, spaceFont);
    }
    Flush();
    if (word.EndParagraph())
        CloseParagraph();
}

void TDocxBodyWriter::Finish()
{
    if (fParOpen)
        CloseParagraph();
    AddSection();
    Flush();
}

void TDocxBodyWriter::AddSection()
{
    const TQVPageLayout& layout = fDoc.PageLayout();
    pugi::xml_node section = fPar.append_child("w:sectPr");
    pugi::xml_node size = section.append_child("w:pgSz");
    size.append_attribute("w:w") = Twips(layout.PageWidth());
    size.append_attribute("w:h") = Twips(layout.PageHeight());
    size.append_attribute("w:orient") = layout.Portrait ? "portrait" : "landscape";
    pugi::xml_node margins = section.append_child("w:pgMar");
    margins.append_attribute("w:top") = Twips(layout.MarginTop);
    margins.append_attribute("w:bottom") = Twips(layout.MarginBottom);
    margins.append_attribute("w:left") = Twips(layout.MarginLeft);
    margins.append_attribute("w:right") = Twips(layout.MarginRight);
    margins.append_attribute("w:header") = Twips(layout.HeaderFromEdge);
    margins.append_attribute("w:footer") = Twips(layout.FooterFromEdge);
    margins.append_attribute("w:gutter") = 0;
}

} // namespace

QString DocxFieldText(QStringView Text)
{
    QString text = CleanBracketsForField(FieldSafeText(StripControlChars(Text)));
    text.replace(u',', QChar(0x201A));
    return text;
}

TDocxDocument BuildDocxDocument(const TQVDocument& Doc, const TExportOptions& Options)
{
    // The declaration, the root and the body element come from a document whose body holds only
    // a marker; the words and the section are written where the marker stands.
    static constexpr char kMarker[] = "<qv-body-content/>";
    pugi::xml_document frame;
    AddDeclaration(frame);
    pugi::xml_node root = frame.append_child("w:document");
    AddWordNamespaces(root, "w14 wp14");
    root.append_child("w:body").append_child("qv-body-content");
    const QByteArray frameXml = SaveXml(frame);
    const qsizetype marker = frameXml.indexOf(kMarker);

    TDocxDocument result;
    result.Xml = frameXml.left(marker);
    TDocxBodyWriter writer(Doc, result.Xml, Options.OverrideColor);
    const TExportRange range = ExportRange(Doc, Options.FirstWordID, Options.LastWordID);
    for (int id = range.First; id <= range.Last; ++id)
        writer.AddWord(id);
    writer.Finish();
    result.Xml.append(frameXml.mid(marker + qsizetype(sizeof(kMarker)) - 1));
    result.UsedStyles = std::move(writer.UsedStyles);
    return result;
}

} // namespace qv
