/*
 * Builds plain-text lines. TPlainLines grows the Chinese, romanization and definition strings of a
 * line side by side, word by word. Flush emits the enabled ones whenever a line break or paragraph
 * end arrives. ExportToPlainTextSL feeds it the clamped range and flushes what remains. LinesBytes
 * joins the lines with CR LF and encodes them for WriteExportFile.
 */
#include "core/documents/export/text_export.h"

#include "core/documents/export/export_common.h"
#include "core/documents/qv_document.h"
#include "core/documents/word_output.h"
#include "core/documents/word_text.h"

#include <QStringEncoder>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The three side-by-side lines of the paragraph (or line) being built.
class TPlainLines {
public:
    TPlainLines(const TQVDocument& Doc, QStringList& Out) : fDoc(Doc), fOut(Out), fLines(DocOutputLines(Doc))
    {
    }

    void AddWord(int WordID, bool ParStart);
    // Adds the lines built so far to the list, when there are any.
    void Flush();

private:
    void AddToAll(const QString& Text)
    {
        fChin += Text;
        fRom += Text;
        fDef += Text;
    }

    const TQVDocument& fDoc;
    QStringList& fOut;
    TOutputLines fLines;
    QString fChin, fRom, fDef;
    bool fOpen = false;     // lines have been started
    bool fLineStart = true; // nothing written on the lines yet
};

void TPlainLines::AddWord(int WordID, bool ParStart)
{
    const TQVWord& word = *fDoc.Word(WordID);
    fOpen = true;
    bool indented = false;
    // A paragraph whose style indents left starts all three lines with six spaces; otherwise any
    // inserted tabs are copied. Either one takes the place of the separating space.
    if (ParStart && fDoc.GetWordParStyle(WordID).IndentLeft > 0) {
        AddToAll(QString(6, u' '));
        indented = true;
    } else if (word.InsertTabs() > 0) {
        AddToAll(QString(word.InsertTabs(), u'\t'));
        indented = true;
    }
    // Romanization and definition always get a space between words. Chinese gets one only when the
    // previous word allows a space and the document segments Chinese text. WordID - 1 is valid
    // here, since the caller marks the first word of the range as ParStart.
    if (!ParStart && !indented && !fLineStart) {
        fRom += u' ';
        fDef += u' ';
        if (!fDoc.Word(WordID - 1)->NoSpaceAfter() && fDoc.fSegmentChinOnlyText)
            fChin += u' ';
    }
    fLineStart = false;
    if (word.FootnoteStart())
        AddToAll(u"*"_s);
    const QString chin = GetWordOutputChin(fDoc, WordID);
    const QString rom = StripControlChars(GetWordOutputRom(fDoc, WordID));
    fChin += word.LeadPunct() + chin + word.TrailPunct();
    // The romanization line uses Western punctuation and falls back to the Chinese text when a
    // word has no romanization, so the line has no gaps.
    fRom += WesternPunctuation(word.LeadPunct()) + (rom.isEmpty() ? chin : rom) +
            WesternPunctuation(word.TrailPunct());
    fDef += word.LeadPunct() + StripControlChars(GetWordOutputDef(fDoc, WordID)) + word.TrailPunct();
    if (word.FootnoteSource())
        AddToAll(u"*"_s);
    if (word.InsertStop())
        AddToAll(u"  "_s);
    // A line break ends the three lines together, so they stay aligned.
    if (word.InsertLF() || word.EndParagraph())
        Flush();
}

void TPlainLines::Flush()
{
    if (!fOpen)
        return;
    QStringList lines;
    if (fLines.Def)
        lines << fDef;
    if (fLines.Rom)
        lines << fRom;
    if (fLines.Chin)
        lines << fChin;
    // The normal order is definition, romanization, Chinese; inverted it becomes Chinese,
    // romanization, definition.
    if (fDoc.fOutputInvertLines)
        std::reverse(lines.begin(), lines.end());
    fOut << lines;
    fChin.clear();
    fRom.clear();
    fDef.clear();
    fOpen = false;
    fLineStart = true;
}

QByteArray LinesBytes(const QStringList& Lines, QStringConverter::Encoding Encoding, bool Bom)
{
    // Every line ends with CR LF, the last one too. An empty list gives no text, only a byte-order
    // mark when one is asked for.
    QString text = Lines.join(u"\r\n"_s);
    if (!Lines.isEmpty())
        text += u"\r\n"_s;
    QStringEncoder encoder(Encoding,
                           Bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

} // namespace

QStringList ExportToPlainTextSL(const TQVDocument& Doc, int FirstWordID, int LastWordID)
{
    QStringList out;
    const TExportRange range = ExportRange(Doc, FirstWordID, LastWordID);
    TPlainLines lines(Doc, out);
    for (int id = range.First; id <= range.Last; ++id)
        lines.AddWord(id, id == range.First || Doc.Word(id - 1)->EndParagraph());
    lines.Flush(); // the last paragraph, when the range ends inside it
    return out;
}

bool ExportToPlainTextFile(const TQVDocument& Doc, const QString& FilePath, int FirstWordID, int LastWordID,
                           std::optional<QStringConverter::Encoding> Encoding, QString* Error)
{
    const QStringList lines = ExportToPlainTextSL(Doc, FirstWordID, LastWordID);
    // An encoding that is not given means UTF-8 with a byte-order mark. One that is given is
    // written without a mark.
    return WriteExportFile(FilePath, LinesBytes(lines, Encoding.value_or(QStringConverter::Utf8), !Encoding),
                           Error);
}

bool ExportToSBLyricFile(const TQVDocument& Doc, const QString& FilePath, QString* Error)
{
    QStringList lines = ExportToPlainTextSL(Doc, 0, -1);
    // The first emitted line is dropped, which is the top output line of the first paragraph or
    // line break.
    if (!lines.isEmpty())
        lines.removeFirst();
    for (QString& line : lines)
        line.replace(u'\u2019', u'\'');
    return WriteExportFile(FilePath, LinesBytes(lines, QStringConverter::Utf8, false), Error);
}

} // namespace qv
