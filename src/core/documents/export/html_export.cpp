/*
 * Builds an XHTML page from a range of words. The stylesheet is chosen by the number of output
 * lines and the override colour. THtmlBody then takes the words in order: it opens a paragraph or
 * div when needed, wraps each run of words of one link range in a single anchor, and writes each
 * word either inline (one line) or as a small table of stacked lines. Its state (open paragraph,
 * open anchor, pending space, names already written) carries from one AddWord to the next, so
 * words must come in ascending order with Finish called last.
 */
#include "core/documents/export/html_export.h"

#include "core/documents/qv_document.h"
#include "core/documents/word_output.h"

#include <QFileInfo>
#include <vector>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Text and attribute values: the characters that would start markup or end an attribute.
QString Escape(QStringView Text)
{
    QString out;
    out.reserve(Text.size());
    // Control characters go first, so the escaped text stays valid XML. The single quote is left
    // alone because this file writes every attribute in double quotes.
    for (const QChar ch : StripControlChars(Text)) {
        switch (ch.unicode()) {
        case u'&':
            out += u"&amp;"_s;
            break;
        case u'<':
            out += u"&lt;"_s;
            break;
        case u'>':
            out += u"&gt;"_s;
            break;
        case u'"':
            out += u"&quot;"_s;
            break;
        default:
            out += ch;
        }
    }
    return out;
}

// A text of a cell of several output lines: spaces kept, dashes as en dashes.
QString CellText(QStringView Text)
{
    QString out = Escape(Text);
    // This runs after escaping. Done before, the '&' of "&nbsp;" would itself become "&amp;". The
    // entities that Escape writes contain no space or dash, so they are untouched.
    out.replace(u' ', u"&nbsp;"_s).replace(u'-', u"&ndash;"_s);
    return out;
}

QString StyleSheet(const TQVDocument& Doc, const TOutputLines& Lines, TColor OverrideColor)
{
    // With an override colour, the body carries that colour and def, main and second stay empty,
    // so the line classes add no colour of their own. Without one and with several lines, the
    // colours come from the first font of paragraph style 0.
    const bool override = OverrideColor != kColorNone;
    const bool oneLine = Lines.Count() == 1;
    QString css;
    QString def, main, second;
    if (override) {
        css += u"body {font-size:100%;color:"_s + ColorToHtml(OverrideColor) + u";}\r"_s;
    } else if (!oneLine) {
        css += u"body {font-size:100%;}\r"_s;
        const TQVParStyle& style = Doc.GetParStyle(0);
        const auto color = [](const TQVFontArray& fonts) -> QString {
            return u"color:"_s + ColorToHtml(fonts[0].ForeColor) + u';';
        };
        def = color(style.DefParFontsDef);
        // main colours the top line (class c1): traditional fonts when OutputLanguage is 2,
        // simplified otherwise, and romanization fonts when Chinese is off. second colours the
        // middle line (r1): romanization when both Chinese and romanization show, otherwise the
        // definition colour, since the definition is then the middle line.
        main = !Lines.Chin                 ? color(style.DefParFontsRom)
               : Doc.OutputLanguage() == 2 ? color(style.DefParFontsTrad)
                                           : color(style.DefParFontsSimp);
        second = Lines.Chin && Lines.Rom ? color(style.DefParFontsRom) : def;
    }
    // A single output line needs only a p rule, because AddWord then writes p elements rather than
    // div and table cells.
    if (oneLine) {
        css += Lines.Chin
                   ? u"p {font-family:SimSun;font-size:1.2em;margin-top:1.2em;margin-bottom:1.2em;}\r"_s
                   : u"p {font-family:Arial,sans-serif;font-size:1em;margin-top:1em;margin-bottom:1em;}\r"_s;
        return css;
    }
    for (const char16_t* rule :
         {u"table {float:left;text-align:center;vertical-align:bottom;}",
          u"td {text-align:center;vertical-align:bottom;}",
          u"div, div.n {display:table;vertical-align:bottom;margin-top:0.25em;margin-bottom:1.5em;}",
          u"div.s {font-size:85%;margin-top:0.5em;margin-bottom:0.25em;}",
          u"div.h1 {font-size:150%;font-weight:bold;margin-top:1.5em;margin-bottom:1.5em;text-align:center;}",
          u"div.h2,div.h0,div.h3 {font-size:125%;font-weight:bold;margin-top:0.5em;margin-bottom:0.25em;"
          u"text-align:center;}",
          u"div.h3 {text-align:left;}", u"div.boxed {border:1px solid black;}"})
        css += QString::fromUtf16(rule) + u'\r';
    // d1 is the definition line above, r1 the middle line and c1 the main line, as CellsWord lays
    // them out.
    css += u"p.d1, p.d2, p.d3, p.d4 {font-family:\"Times New Roman\", Times, serif;font-size:0.8em;"_s + def +
           u"margin-top: 0px;margin-bottom: 0px;}\r"_s;
    css += u"p.r1, p.r2 {font-family:Arial,sans-serif;font-size:1em;margin-top: 0px;margin-bottom: 0px;"_s +
           second + u"}\r"_s;
    css +=
        (Lines.Chin
             ? u"p.c1, p.c2  {font-family:SimSun;font-size:1.2em;margin-top:0px;margin-bottom:0px;"_s
             : u"p.c1, p.c2 {font-family:Arial,sans-serif;font-size:1em;margin-top:0px;margin-bottom:0px;"_s) +
        main + u"}\r"_s;
    return css;
}

// The body: one word after the other, with the anchors of link ranges.
class THtmlBody {
public:
    THtmlBody(const TQVDocument& Doc, QString& Out) : fDoc(Doc), fOut(Out), fLines(DocOutputLines(Doc))
    {
        // Indexed by word id, so every id written from OpenAnchor must be below WordCount.
        fNamed.assign(std::size_t(Doc.WordCount()), false);
    }

    void AddWord(int WordID, bool LastWord);
    void Finish();

private:
    void OpenAnchor(int WordID);
    void OneLineWord(const TQVWord& Word, const QString& T1);
    void CellsWord(const TQVWord& Word, const QString& T1, const QString& T2, const QString& T3);
    void SideCell(const QString& Text, const QString& Spacer);

    const TQVDocument& fDoc;
    QString& fOut;
    TOutputLines fLines;
    bool fParOpen = false;
    int fAnchorParent = -1; // the link range whose anchor is open
    bool fSpacePending = false;
    std::vector<bool> fNamed; // the words whose id "L" + index has been written
};

void THtmlBody::OpenAnchor(int WordID)
{
    const TQVWord& word = *fDoc.Word(WordID);
    const int parent = word.NamedRange()._ParentWordID;
    // An anchor opens only when none is open and the word's parent range lies inside the document.
    // The id "L" + parent is written once per range, so if a range is split across paragraphs,
    // only its first anchor is named and later ones carry just the href.
    if (fAnchorParent < 0 && parent >= 0 && parent < fDoc.WordCount()) {
        fAnchorParent = parent;
        fOut += u"<a"_s;
        if (!fNamed[std::size_t(parent)]) {
            fNamed[std::size_t(parent)] = true;
            fOut += u" id=\"L"_s + QString::number(parent) + u'"';
        }
        const int target = fDoc.Word(parent)->NamedRange()._LinkWordID;
        if (target >= 0)
            fOut += u" href=\"#L"_s + QString::number(target) + u'"';
        fOut += u'>';
    }
    // A word that links lead to carries the name they point at.
    if (word.NamedRange()._ReceivesLink && !fNamed[std::size_t(WordID)]) {
        fNamed[std::size_t(WordID)] = true;
        fOut += u"<span id=\"L"_s + QString::number(WordID) + u"\"></span>"_s;
    }
}

void THtmlBody::AddWord(int WordID, bool LastWord)
{
    const TQVWord& word = *fDoc.Word(WordID);
    // Uses <= 1, so zero output lines is also written as p paragraphs.
    const bool oneLine = fLines.Count() <= 1;
    if (!fParOpen) {
        fOut += oneLine ? u"<p>"_s : u"<div class=\"n\">\r"_s;
        fParOpen = true;
        fSpacePending = false;
    }
    OpenAnchor(WordID);
    const QString chin = GetWordOutputChin(fDoc, WordID);
    const QString rom = GetWordOutputRom(fDoc, WordID);
    const QString def = GetWordOutputDef(fDoc, WordID);
    const QString t1 = fLines.Chin ? chin : rom;
    if (oneLine) {
        OneLineWord(word, Escape(t1));
    } else {
        // t2 is the middle line. Chinese + romanization + definition gives chin / rom / def;
        // Chinese + definition gives chin / def with no t3; romanization + definition gives rom /
        // def. An empty t2 becomes &nbsp;, so the r1 line keeps its height and the cells stay
        // aligned.
        const QString t2 = fLines.Chin && fLines.Rom ? rom : fLines.Def ? def : QString();
        const QString t3 = fLines.Count() == 3 ? def : QString();
        CellsWord(word, CellText(t1), t2.isEmpty() ? u"&nbsp;"_s : CellText(t2), CellText(t3));
    }
    // The space is written before the next word rather than after this one. Words marked
    // NoSpaceAfter give none, and neither does any word when Chinese is shown, unless the document
    // segments Chinese-only text.
    fSpacePending = !word.NoSpaceAfter() && !(fLines.Chin && !fDoc.fSegmentChinOnlyText);
    const TQVWord* next = LastWord ? nullptr : fDoc.Word(WordID + 1);
    // The anchor closes at the end of the export, at a paragraph end (so it never crosses the
    // closing p or div), or when the next word belongs to another range.
    if (fAnchorParent >= 0 &&
        (next == nullptr || word.EndParagraph() || next->NamedRange()._ParentWordID != fAnchorParent)) {
        fOut += u"</a>"_s;
        fAnchorParent = -1;
    }
    if (word.EndParagraph()) {
        fOut += oneLine ? u"</p>"_s : u"</div>\r"_s;
        fParOpen = false;
    }
}

void THtmlBody::OneLineWord(const TQVWord& Word, const QString& T1)
{
    // Each inserted tab becomes one non-breaking space.
    for (int tab = 0; tab < Word.InsertTabs(); ++tab)
        fOut += u"&nbsp;"_s;
    if (fSpacePending)
        fOut += u' ';
    if (Word.FootnoteStart())
        fOut += u"<sup>*</sup>"_s;
    fOut += Escape(Word.LeadPunct()) + T1 + Escape(Word.TrailPunct());
    if (Word.FootnoteSource())
        fOut += u"<sup>*</sup>"_s;
    if (Word.InsertStop())
        fOut += u"&nbsp;&nbsp;"_s;
    if (Word.InsertLF())
        fOut += u"<br />"_s;
}

void THtmlBody::SideCell(const QString& Text, const QString& Spacer)
{
    // An empty r1 line plus the spacer pushes the punctuation down onto the c1 line, level with
    // the main text, since cells align at the bottom.
    fOut += u"<td>"_s + Spacer + u"<p class=\"r1\" >&nbsp;</p><p class=\"c1\" >"_s + Text + u"</p></td>"_s;
}

void THtmlBody::CellsWord(const TQVWord& Word, const QString& T1, const QString& T2, const QString& T3)
{
    // When three lines show, the spacer stands in for the empty definition line above the
    // punctuation.
    const QString spacer = fLines.Count() == 3 ? u"<p class=\"d1\" >&nbsp;</p>"_s : QString();
    for (int tab = 0; tab < Word.InsertTabs(); ++tab)
        fOut += u"&nbsp;"_s;
    if (fSpacePending)
        fOut += u' ';
    fOut += u"<table><tr>"_s;
    const QString lead = (Word.FootnoteStart() ? u"*"_s : QString()) + Escape(Word.LeadPunct());
    if (!lead.isEmpty())
        SideCell(lead, spacer);
    // A word with no top-line text gets only its punctuation cells.
    if (!T1.isEmpty()) {
        fOut +=
            T3.isEmpty() ? QString(u"<td>"_s + spacer) : QString(u"<td><p class=\"d1\" >"_s + T3 + u"</p>"_s);
        fOut += u"<p class=\"r1\" >"_s + T2 + u"</p><p class=\"c1\" >"_s + T1 + u"</p></td>"_s;
    }
    const QString trail = Escape(Word.TrailPunct()) + (Word.FootnoteSource() ? u"*"_s : QString()) +
                          (Word.InsertStop() ? u"&nbsp;&nbsp;"_s : QString());
    if (!trail.isEmpty())
        SideCell(trail, spacer);
    fOut += u"</tr></table>\r"_s;
    if (Word.InsertLF())
        fOut += u"<br />"_s;
}

void THtmlBody::Finish()
{
    // When the range ends inside a paragraph, its p or div is still open. Finish closes it so the
    // page is well formed.
    if (fAnchorParent >= 0)
        fOut += u"</a>"_s;
    if (fParOpen)
        fOut += fLines.Count() <= 1 ? u"</p>"_s : u"</div>\r"_s;
    fAnchorParent = -1;
    fParOpen = false;
}

} // namespace

QString ExportHTMLText(TQVDocument& Doc, const QString& Title, const TExportOptions& Options)
{
    // The anchors read _ParentWordID and _LinkWordID, so the links are resolved before the body is
    // written.
    RefreshExportLinks(Doc, Options.Lines);
    const TOutputLines lines = DocOutputLines(Doc);
    QString out = u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                  "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\r"
                  "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r<head>\r"
                  "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\r<title>"_s +
                  Escape(Title) + u"</title>\r<style type=\"text/css\">\r"_s +
                  StyleSheet(Doc, lines, Options.OverrideColor) + u"</style>\r</head>\r<body>"_s;
    const TExportRange range = ExportRange(Doc, Options.FirstWordID, Options.LastWordID);
    THtmlBody body(Doc, out);
    // The LastWord flag lets AddWord close the anchor at the end of the export without reading the
    // word after it.
    for (int id = range.First; id <= range.Last; ++id)
        body.AddWord(id, id == range.Last);
    body.Finish();
    out += u"\r</body>\r</html>"_s;
    return out;
}

bool ExportToHTML(TQVDocument& Doc, const QString& FilePath, const TExportOptions& Options, QString* Error)
{
    // completeBaseName drops only the last suffix: "notes.v2.html" is titled "notes.v2".
    const QString text = ExportHTMLText(Doc, QFileInfo(FilePath).completeBaseName(), Options);
    return WriteExportFile(FilePath, text.toUtf8(), Error);
}

} // namespace qv
