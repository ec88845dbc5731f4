// The words as paragraphs and runs of "word/document.xml".

#include "core/documents/export/docx_body.h"

#include "core/conversion/rtf_text.h"
#include "core/documents/export/docx_xml.h"
#include "core/documents/qv_document.h"
#include "core/documents/word_output.h"
#include "core/romanization/char_classes.h"
#include "core/settings/options.h"
#include "core/settings/rounding.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

using namespace docx;

std::string Utf8(const QString& Text)
{
    // QString::toStdString yields UTF-8, which is what the pugixml attribute setters expect when
    // they are given a char pointer.
    return Text.toStdString();
}

int Offset(const TQVFont& Font)
{
    // kVerticalOffsetUnset counts as no offset, so an unset font adds 0 to the raise sums of the
    // equation fields.
    return Font.VerticalOffset == kVerticalOffsetUnset ? 0 : Font.VerticalOffset;
}

int Twips(double Points)
{
    // A twip is a twentieth of a point, so 612 pt becomes 12240, rounded to the nearest integer.
    return RoundToInt(Points * 20);
}

QString BookmarkName(int WordID)
{
    // Names are one-based, so word 0 gets "W1" and word 41 gets "W42". Links uses this for both
    // the bookmark and the anchor that points at it, so the two always match.
    return u'W' + QString::number(WordID + 1);
}

// The fonts and run style of one word.
struct TRunFonts {
    // Main is a copy of Chin or Rom, chosen by which line is written as the word's text. Def is
    // used for the definition line and, in some cases, for the font name of the space after a
    // word.
    TQVFont Main, Chin, Rom, Def;
    // cfsNull means no override. FontsOf sets bold or italic only for a non-Chinese word written
    // on a Chinese line.
    TQVFontStyles StyleOverride = cfsNull;
    bool Superscript = false;
};

// Appends Text as XML character data, escaped as the XML writer of the other parts escapes it.
void AppendEscaped(QByteArray& Out, QStringView Text)
{
    // The work is done on UTF-8 bytes. Every byte of a multibyte sequence is 128 or above, so
    // those bytes pass unchanged and no character is split.
    const QByteArray utf8 = Text.toUtf8();
    const char* plain = utf8.constData();
    const char* const end = plain + utf8.size();
    // Plain marks the start of the span still to be copied. That span is appended in one piece
    // before each replacement and once more at the end, instead of byte by byte.
    for (const char* at = plain; at != end; ++at) {
        const auto ch = static_cast<unsigned char>(*at);
        const char* entity = nullptr;
        if (ch == '&')
            entity = "&amp;";
        else if (ch == '<')
            entity = "&lt;";
        else if (ch == '>')
            entity = "&gt;";
        else if (ch >= 32 || ch == '\t' || ch == '\n' || ch == '\r')
            continue;
        Out.append(plain, at - plain);
        if (entity != nullptr) {
            Out.append(entity);
        } else {
            // Any other byte below 32 becomes a two-digit decimal reference: 0x1F gives "&#31;"
            // and 0x05 gives "&#05;".
            const char numeric[] = {'&', '#', char('0' + ch / 10), char('0' + ch % 10), ';'};
            Out.append(numeric, sizeof(numeric));
        }
        plain = at + 1;
    }
    Out.append(plain, end - plain);
}

// Writes the body word by word straight into the output, so that memory does not grow with the
// document beyond the text itself. The run properties of each distinct font are built once as
// XML and reused; the paragraph properties and the section are built as small XML trees.
class TDocxBodyWriter {
public:
    // Ruby layout is used only when exactly two lines are output and the field type setting is 1.
    // Every other multi-line case uses the stacked field.
    TDocxBodyWriter(const TQVDocument& Doc, QByteArray& Out, TColor OverrideColor)
        : fDoc(Doc), fOut(Out), fOverride(OverrideColor), fLines(DocOutputLines(Doc)),
          fRuby(fLines.Count() == 2 && Doc.Settings().InsertFieldType() == 1)
    {
        // The single w:p in the scratch document serves only as a parent for trees built before
        // they are serialized. It is emptied after each use, so it never keeps a paragraph's
        // properties, a run property set or the section past the call that built them.
        fHolder = fScratch.append_child("w:p");
    }

    // Words must come in output order. A paragraph opens at the first word after a closed one and
    // closes after a word that ends a paragraph.
    void AddWord(int WordID);
    // Closes a paragraph that the range left open and writes the section properties.
    void Finish();

private:
    // What the run properties of a font depend on.
    struct TRunPropsKey {
        // The override colour is not part of the key because it is fixed for the lifetime of the
        // writer.
        QString Name;
        float Size;
        TQVFontStyleSet Style;
        TColor Color;
        bool Superscript;
        TQVFontStyles StyleOverride;
        // Name is compared last, so the string comparison runs only when every other field is
        // equal. Any strict ordering would do for the map.
        bool operator<(const TRunPropsKey& Other) const
        {
            return std::tie(Size, Style, Color, Superscript, StyleOverride, Name) <
                   std::tie(Other.Size, Other.Style, Other.Color, Other.Superscript, Other.StyleOverride,
                            Other.Name);
        }
    };

    // Appends the elements built under fHolder to the output and empties it.
    void Flush();
    void CloseParagraph();
    void OpenParagraph(int WordID);
    void AddSection();
    TRunFonts FontsOf(int WordID, const TQVWord& Word) const;
    const QByteArray& RunProps(const TQVFont& Font);
    void OpenRun(const TQVFont& Font);
    // A run of one empty element ("w:tab", "w:br").
    void ElementRun(const char* Element, const TQVFont& Font);
    void TextRun(const QString& Text, const TQVFont& Font);
    void CodeRun(const QString& Code, const TQVFont& Font);
    void FieldChar(const char* Type);
    // Writes the bookmark of the word and opens its link; true when a link was opened.
    bool Links(int WordID, const TQVWord& Word);
    void WordText(int WordID, const TRunFonts& Fonts);
    void RubyField(int WordID, const TRunFonts& Fonts);
    void StackedField(int WordID, const TRunFonts& Fonts);

    const TQVDocument& fDoc;
    QByteArray& fOut;
    pugi::xml_document fScratch;
    pugi::xml_node fHolder; // the properties not yet written
    // This is true between writing "<w:p>" and writing its closing tag.
    bool fParOpen = false;
    TColor fOverride;
    TOutputLines fLines;
    bool fRuby;
    TRunFonts fFonts; // of the word being written
    // Bookmark ids count from 0 in output order, so each start and end pair gets its own id.
    int fBookmarkID = 0;
    // The cache holds serialized w:rPr bytes. It grows with the number of distinct font and flag
    // combinations, not with the number of words.
    std::map<TRunPropsKey, QByteArray> fRunProps;
};

void TDocxBodyWriter::Flush()
{
    // Each child is serialized with AppendXml. Then all of them are removed, so the holder is
    // empty for the next tree.
    for (pugi::xml_node child = fHolder.first_child(); child; child = child.next_sibling())
        AppendXml(fOut, child);
    fHolder.remove_children();
}

void TDocxBodyWriter::CloseParagraph()
{
    fOut.append("</w:p>");
    fParOpen = false;
}

void TDocxBodyWriter::OpenParagraph(int WordID)
{
    // The paragraph takes its style from the word that opens it. UsedParagraphStyles relies on
    // that same rule.
    const TQVWord& word = *fDoc.Word(WordID);
    fOut.append("<w:p>");
    fParOpen = true;
    pugi::xml_node props = fHolder.append_child("w:pPr");
    // Punctuation overflow is switched off in every paragraph, before any style properties are
    // added.
    props.append_child("w:overflowPunct").append_attribute("w:val") = "0";
    const int styleID = word.RawParStyleID();
    // A style id outside the document's styles leaves the paragraph without w:pStyle and without
    // custom properties.
    if (styleID >= 0 && styleID < fDoc.ParagraphStyleCount()) {
        props.append_child("w:pStyle").append_attribute("w:val") =
            Utf8(StripControlChars(fDoc.GetParStyle(styleID).StyleName)).c_str();
        // The custom style's properties are written against the base paragraph style that is
        // passed to it.
        if (fDoc.IsValidCustomStyle(word.CustomParStyleID()))
            fDoc.GetCustomParStyle(word.CustomParStyleID())
                .AddToXMLParProps(props, fDoc.GetParStyle(styleID));
    }
    // The builders append children in any order. SortParProps puts them into the fixed element
    // order defined in docx_package.cpp.
    SortParProps(props);
    // The flush happens at once, so fHolder is empty before RunProps builds and then clears its
    // own tree there.
    Flush();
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
    // Main follows the first output line. It is the Chinese font when the Chinese line is output,
    // and the romanization font otherwise.
    fonts.Main = fLines.Chin ? fonts.Chin : fonts.Rom;
    // Bold takes priority over italic. Each can come from the word itself, or from the document's
    // reference flags when the word has a populated reference.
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

const QByteArray& TDocxBodyWriter::RunProps(const TQVFont& Font)
{
    // The superscript flag and the style override are read from fFonts. AddWord must therefore set
    // fFonts before it opens any run of the word.
    TRunPropsKey key{Font.Name,      Font.Size,          Font.Style,
                     Font.ForeColor, fFonts.Superscript, fFonts.StyleOverride};
    auto found = fRunProps.find(key);
    if (found == fRunProps.end()) {
        // The tree is built under fHolder and then removed, which would also drop anything left
        // pending there. OpenParagraph's immediate flush keeps fHolder empty at this point.
        pugi::xml_node props = fHolder.append_child("w:rPr");
        Font.AddToXMLRunProps(props, 1, fOverride, fFonts.Superscript, fFonts.StyleOverride);
        SortRunProps(props);
        QByteArray xml;
        // Only the first font with a given key pays for building and serializing the tree. Later
        // runs append the cached bytes.
        AppendXml(xml, props);
        fHolder.remove_children();
        found = fRunProps.emplace(std::move(key), std::move(xml)).first;
    }
    return found->second;
}

void TDocxBodyWriter::OpenRun(const TQVFont& Font)
{
    fOut.append("<w:r>");
    fOut.append(RunProps(Font));
}

void TDocxBodyWriter::ElementRun(const char* Element, const TQVFont& Font)
{
    OpenRun(Font);
    fOut.append('<').append(Element).append("/></w:r>");
}

void TDocxBodyWriter::TextRun(const QString& Text, const TQVFont& Font)
{
    // Text that is empty once stripped produces no run at all, rather than an empty w:r.
    const QString clean = StripControlChars(Text);
    if (clean.isEmpty())
        return;
    OpenRun(Font);
    // Tabs and line breaks are elements of their own: inside w:t they would show as spaces.
    QString piece;
    const auto flush = [&] {
        if (piece.isEmpty())
            return;
        // xml:space="preserve" keeps leading and trailing spaces, such as the single-space runs
        // that AddWord writes.
        fOut.append("<w:t xml:space=\"preserve\">");
        AppendEscaped(fOut, piece);
        fOut.append("</w:t>");
        piece.clear();
    };
    // For example, "a\tb\r\nc" gives w:t "a", w:tab, w:t "b", w:br, w:t "c". The carriage return
    // is dropped, so a CRLF pair makes one break.
    for (const QChar ch : clean) {
        if (ch == u'\t' || ch == u'\n') {
            flush();
            fOut.append(ch == u'\t' ? "<w:tab/>" : "<w:br/>");
        } else if (ch != u'\r') {
            piece += ch;
        }
    }
    flush();
    fOut.append("</w:r>");
}

void TDocxBodyWriter::CodeRun(const QString& Code, const TQVFont& Font)
{
    OpenRun(Font);
    // Field code uses the same escaping as text. Callers pass argument texts through DocxFieldText
    // first.
    fOut.append("<w:instrText xml:space=\"preserve\">");
    AppendEscaped(fOut, Code);
    fOut.append("</w:instrText></w:r>");
}

void TDocxBodyWriter::FieldChar(const char* Type)
{
    // WordText writes one "begin" and one "end" around the instrText runs of a field, with no
    // "separate" between them.
    fOut.append("<w:r><w:fldChar w:fldCharType=\"").append(Type).append("\"/></w:r>");
}

bool TDocxBodyWriter::Links(int WordID, const TQVWord& Word)
{
    const TDocRange& range = Word.NamedRange();
    // Link targets carry the name links point at; link sources keep theirs as well.
    if (range._ReceivesLink || range._ParentWordID == WordID) {
        const QByteArray id = QByteArray::number(fBookmarkID);
        fOut.append("<w:bookmarkStart w:id=\"").append(id).append("\" w:name=\"");
        AppendEscaped(fOut, BookmarkName(WordID));
        fOut.append("\"/><w:bookmarkEnd w:id=\"").append(id).append("\"/>");
        ++fBookmarkID;
    }
    const int parent = range._ParentWordID;
    const TQVWord* parentWord = fDoc.Word(parent);
    // The target comes from the parent word's range, so every word of a range links to the same
    // place. A null parent word, or a target outside the document's words, means no link is
    // written.
    const int target = parentWord != nullptr ? parentWord->NamedRange()._LinkWordID : -1;
    if (target < 0 || target >= fDoc.WordCount())
        return false;
    // The hyperlink is left open here. AddWord either closes it or turns it into an empty element.
    fOut.append("<w:hyperlink w:anchor=\"");
    AppendEscaped(fOut, BookmarkName(target));
    fOut.append("\">");
    return true;
}

void TDocxBodyWriter::RubyField(int WordID, const TRunFonts& Fonts)
{
    // The annotation is the definition line when that line is output, and the romanization
    // otherwise. The base is the Chinese line when it is output, and the romanization otherwise.
    const TQVFont& annotationFont = fLines.Def ? Fonts.Def : Fonts.Rom;
    const QString annotation = fLines.Def ? GetWordOutputDef(fDoc, WordID) : GetWordOutputRom(fDoc, WordID);
    const QString base = fLines.Chin ? GetWordOutputChin(fDoc, WordID) : GetWordOutputRom(fDoc, WordID);
    const QString code =
        u"EQ \\* jc0 \\* \"Font:%1\" \\* hps%2 \\o(\\s\\up %3"_s.arg(FieldFontName(annotationFont.Name))
            .arg(RoundToInt(double(annotationFont.Size) * 2))
            .arg(RoundToInt(double(Fonts.Main.Size)) + Offset(annotationFont) - 1);
    CodeRun(code, Fonts.Main);
    // The annotation and the base are separate runs so that each keeps its own font. The brackets
    // and the comma between them are part of the EQ \o syntax.
    CodeRun(u'(' + DocxFieldText(annotation) + u')', annotationFont);
    CodeRun(u',' + DocxFieldText(base) + u')', Fonts.Main);
}

void TDocxBodyWriter::StackedField(int WordID, const TRunFonts& Fonts)
{
    CodeRun(u"EQ \\o"_s, Fonts.Main);
    int raise = 0;
    if (fLines.Chin) {
        CodeRun(u'(' + DocxFieldText(GetWordOutputChin(fDoc, WordID)), Fonts.Main);
        // For example, with Chinese at 14 pt, romanization at 10 pt, definition at 9 pt and no
        // offsets, the romanization is raised 13 and the definition 13 + 9 = 22.
        raise = RoundToInt(double(Fonts.Main.Size)) - 1;
    }
    if (fLines.Rom) {
        const QString rom = DocxFieldText(GetWordOutputRom(fDoc, WordID));
        // Without a Chinese line, raise is still 0. The romanization then becomes the first,
        // unraised argument, written in the main font.
        if (raise < 1) {
            CodeRun(u'(' + rom, Fonts.Main);
        } else {
            raise += Offset(Fonts.Rom);
            CodeRun(u",\\s\\up %1(%2)"_s.arg(raise).arg(rom), Fonts.Rom);
        }
        raise += RoundToInt(double(Fonts.Rom.Size)) - 1;
    }
    // The definition is written only when a line below it has produced a positive raise. Otherwise
    // it is left out of the field.
    if (fLines.Def && raise > 0) {
        raise += Offset(Fonts.Def);
        CodeRun(u",\\s\\up %1(%2)"_s.arg(raise).arg(DocxFieldText(GetWordOutputDef(fDoc, WordID))),
                Fonts.Def);
    }
    CodeRun(u")"_s, Fonts.Main);
}

void TDocxBodyWriter::WordText(int WordID, const TRunFonts& Fonts)
{
    const QString main = fLines.Chin ? GetWordOutputChin(fDoc, WordID) : GetWordOutputRom(fDoc, WordID);
    // When only one line is output, or the main text has no CJK characters, the word is written as
    // plain text, even if other lines are output.
    if (fLines.Count() <= 1 || !HasCJKChars(main)) {
        TextRun(main, Fonts.Main);
        return;
    }
    FieldChar("begin");
    if (fRuby)
        RubyField(WordID, Fonts);
    else
        StackedField(WordID, Fonts);
    // No field result: readers that evaluate the field show it, and none shows the text twice.
    FieldChar("end");
}

void TDocxBodyWriter::AddWord(int WordID)
{
    const TQVWord& word = *fDoc.Word(WordID);
    if (!fParOpen)
        OpenParagraph(WordID);
    // The fonts are stored in fFonts because RunProps reads the superscript flag and the override
    // from there.
    fFonts = FontsOf(WordID, word);
    const TRunFonts& fonts = fFonts;
    // Inserted tabs come first, before the footnote mark and before any link.
    for (int tab = 0; tab < word.InsertTabs(); ++tab)
        ElementRun("w:tab", fonts.Main);
    if (word.FootnoteStart())
        TextRun(u"*"_s, fonts.Main);
    // Links is not called when the document does not export links. linked is true only when a
    // hyperlink element was actually opened.
    const bool linked = fDoc.fExportLinks && Links(WordID, word);
    // This marks the end of the opening tag, so the code can tell afterwards whether anything was
    // written inside the link.
    const qsizetype linkContent = fOut.size();
    TextRun(word.LeadPunctOutput(), fonts.Main);
    WordText(WordID, fonts);
    TextRun(word.TrailPunctOutput(), fonts.Main);
    if (word.FootnoteSource())
        TextRun(u"*"_s, fonts.Main);
    if (linked) {
        // A link without content is an empty element.
        if (fOut.size() == linkContent) {
            // chop(1) drops the ">" of the opening tag, so "<w:hyperlink w:anchor=\"W5\">" becomes
            // "<w:hyperlink w:anchor=\"W5\"/>".
            fOut.chop(1);
            fOut.append("/>");
        } else {
            fOut.append("</w:hyperlink>");
        }
    }
    // The stop space and the line break are written after the link has closed, so they fall
    // outside it.
    if (word.InsertStop())
        TextRun(u" "_s, fonts.Main);
    if (word.InsertLF())
        ElementRun("w:br", fonts.Main);
    // A space follows a word when several lines are output, when the main line is romanization, or
    // when Chinese-only text is segmented. A line feed, a paragraph end or the no-space flag
    // suppresses it.
    const bool spaced = fLines.Count() > 1 || !fLines.Chin || fDoc.fSegmentChinOnlyText;
    if (spaced && !word.InsertLF() && !word.EndParagraph() && !word.NoSpaceAfter()) {
        TQVFont spaceFont = fonts.Main;
        // With several lines, the space takes the romanization font's name, or the definition
        // font's name when no romanization line is output. It keeps the main font's size.
        if (fLines.Count() > 1)
            spaceFont.Name = fLines.Rom ? fonts.Rom.Name : fonts.Def.Name;
        TextRun(u" "_s, spaceFont);
    }
    if (word.EndParagraph())
        CloseParagraph();
}

void TDocxBodyWriter::Finish()
{
    // This closes the last paragraph when the range ends on a word that does not end a paragraph.
    if (fParOpen)
        CloseParagraph();
    // The section properties come after the last paragraph, as the final element of the body.
    AddSection();
    Flush();
}

void TDocxBodyWriter::AddSection()
{
    const TQVPageLayout& layout = fDoc.PageLayout();
    pugi::xml_node section = fHolder.append_child("w:sectPr");
    pugi::xml_node size = section.append_child("w:pgSz");
    // Sizes and margins are converted from points to twips. Orientation follows the Portrait flag
    // alone, separately from the width and height, and the gutter is always 0.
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
    // U+201A looks like a comma but does not end a field argument.
    text.replace(u',', QChar(0x201A));
    return text;
}

std::vector<bool> UsedParagraphStyles(const TQVDocument& Doc, const TExportOptions& Options)
{
    // There is one flag per paragraph style, all false to start. A style id outside that range is
    // ignored.
    std::vector<bool> used(std::size_t(Doc.ParagraphStyleCount()), false);
    const TExportRange range = ExportRange(Doc, Options.FirstWordID, Options.LastWordID);
    // A paragraph, and with it its style, starts at the first word and after every paragraph end.
    for (int id = range.First; id <= range.Last; ++id) {
        // Only the first word of each paragraph is checked, matching OpenParagraph. For a range of
        // 10 to 20 in which word 14 ends a paragraph, only words 10 and 15 are checked.
        if (id > range.First && !Doc.Word(id - 1)->EndParagraph())
            continue;
        const int styleID = Doc.Word(id)->RawParStyleID();
        if (styleID >= 0 && styleID < Doc.ParagraphStyleCount())
            used[std::size_t(styleID)] = true;
    }
    return used;
}

struct TDocxDocumentStream::TState {
    // The writer appends into this buffer. It is declared before Writer, so it is constructed
    // before Writer binds a reference to it.
    QByteArray Pending;
    qsizetype PendingAt = 0; // bytes of Pending already read
    QByteArray Tail;         // what follows the section
    TExportRange Range;
    // Next is initialized from Range, so Range must be declared before it.
    int Next; // the next word to write
    bool Finished = false;
    TDocxBodyWriter Writer;

    TState(const TQVDocument& Doc, const TExportOptions& Options)
        : Range(ExportRange(Doc, Options.FirstWordID, Options.LastWordID)), Next(Range.First),
          Writer(Doc, Pending, Options.OverrideColor)
    {
    }
};

TDocxDocumentStream::TDocxDocumentStream(const TQVDocument& Doc, const TExportOptions& Options)
    : fState(std::make_unique<TState>(Doc, Options))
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
    // Pending starts with the declaration and the start tags of the root and the body. Tail holds
    // the closing tags until the section has been written.
    fState->Pending = frameXml.left(marker);
    // sizeof counts the terminating NUL, hence the -1 when skipping past the marker.
    fState->Tail = frameXml.mid(marker + qsizetype(sizeof(kMarker)) - 1);
}

TDocxDocumentStream::~TDocxDocumentStream() = default;

qsizetype TDocxDocumentStream::Read(char* Data, qsizetype MaxBytes)
{
    TState& state = *fState;
    // Words are written until at least MaxBytes unread bytes are pending or the part is finished.
    // After the last word, Finish and Tail are appended exactly once.
    while (state.Pending.size() - state.PendingAt < MaxBytes && !state.Finished) {
        // Bytes already read are dropped before more are written. Pending therefore stays near one
        // request plus one word, not the size of the whole part.
        if (state.PendingAt > 0) {
            state.Pending.remove(0, state.PendingAt);
            state.PendingAt = 0;
        }
        if (state.Next <= state.Range.Last) {
            state.Writer.AddWord(state.Next++);
        } else {
            state.Writer.Finish();
            state.Pending.append(state.Tail);
            state.Finished = true;
        }
    }
    // Fewer than MaxBytes are returned only once the part is finished, and 0 once everything has
    // been read.
    const qsizetype count = std::min(MaxBytes, state.Pending.size() - state.PendingAt);
    std::memcpy(Data, state.Pending.constData() + state.PendingAt, std::size_t(count));
    state.PendingAt += count;
    return count;
}

TDocxDocument BuildDocxDocument(const TQVDocument& Doc, const TExportOptions& Options)
{
    TDocxDocument result;
    TDocxDocumentStream stream(Doc, Options);
    constexpr qsizetype kChunk = 1 << 16;
    for (;;) {
        const qsizetype size = result.Xml.size();
        // Capacity at least doubles whenever it runs short, so reading in 64 KiB chunks does not
        // reallocate for every chunk.
        if (result.Xml.capacity() < size + kChunk)
            result.Xml.reserve(std::max(2 * result.Xml.capacity(), size + kChunk));
        // The array grows by one chunk to read into, then is cut back to what was actually read.
        result.Xml.resize(size + kChunk);
        const qsizetype count = stream.Read(result.Xml.data() + size, kChunk);
        result.Xml.resize(size + count);
        // The loop stops on a read of zero bytes, which Read returns only after the whole part has
        // been read.
        if (count == 0)
            break;
    }
    // Used styles come from a separate walk over the same range, not from the written XML.
    result.UsedStyles = UsedParagraphStyles(Doc, Options);
    return result;
}

} // namespace qv
