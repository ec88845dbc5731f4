/*
 * Handles document file names and text import for the editor. Paths are classified by their
 * lower-case suffix as native documents, HTML, plain text or subtitles. The save helpers decide
 * whether Save must become Save As and propose a native name beside an imported file.
 * ImportTextFile loads an HTML or text file into a document through the shared word analysis, then
 * completes the word data and marks the document for recalculation.
 */
#include "core/editor/doc_files.h"

#include "core/documents/analysis/word_analysis.h"
#include "core/documents/import/html_import.h"
#include "core/documents/import/text_import.h"
#include "core/documents/qv_document.h"
#include "core/editor/recent_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString Suffix(const QString& Path)
{
    return QFileInfo(Path).suffix().toLower();
}

bool IsHtmlPath(const QString& Path)
{
    const QString suffix = Suffix(Path);
    return suffix == u"html"_s || suffix == u"htm"_s || suffix == u"xhtml"_s;
}

} // namespace

QString OpenDocumentFilter()
{
    // The string holds pairs of description and pattern separated by |, with ; between the
    // extensions of one pattern.
    return u"All Quorvel Files (*.qvdoc; *.epub; *.html; *.srt; "
           u"*.txt)|*.qvdoc;*.epub;*.html;*.htm;*.xhtml;*.srt;*.txt"
           u"|Quorvel Documents (*.qvdoc)|*.qvdoc|ePub Files (*.epub)|*.epub"
           u"|HTML Files (*.html; *.htm; *.xhtml)|*.html;*.htm;*.xhtml|Subtitle Files (*.srt)|*.srt"
           u"|Text Documents (*.txt)|*.txt|All Files (*.*)|*"_s;
}

QString SaveDocumentFilter()
{
    return u"Quorvel Document (*.qvdoc)|*.qvdoc"_s;
}

bool IsQVDocPath(const QString& Path)
{
    return Suffix(Path) == QStringView(kQVDocSuffix);
}

bool SaveNeedsSaveAs(const QString& FilePath)
{
    // An unsaved document, or one opened from an import format, has to be saved as a new native
    // file.
    return FilePath.isEmpty() || !IsQVDocPath(FilePath);
}

QString ProposedSaveName(const QString& FilePath)
{
    if (FilePath.isEmpty())
        return {};
    if (IsQVDocPath(FilePath))
        return FilePath;
    const QFileInfo info(FilePath);
    // Keeps the folder and everything before the last dot, so "notes.v2.txt" becomes
    // "notes.v2.qvdoc".
    return info.dir().filePath(info.completeBaseName() + u".qvdoc"_s);
}

QString ResolveDocumentFile(const QString& Path)
{
    const QString canonical = CanonicalFilePath(Path);
    // Any path that isn't native after canonicalisation gives an empty string.
    return IsQVDocPath(canonical) ? canonical : QString();
}

bool IsTextImportPath(const QString& Path)
{
    const QString suffix = Suffix(Path);
    // Subtitle files count as text import and go through the plain-text loader.
    return IsHtmlPath(Path) || suffix == u"txt"_s || suffix == u"srt"_s;
}

// An empty return means success; any other return is a message for the user.
QString ImportTextFile(TQVDocument& Doc, const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return u"The file could not be read: %1"_s.arg(file.errorString());
    // UTF-16 code units never outnumber the bytes of UTF-8: one more byte than the limit is
    // enough to tell that the text is too long.
    const QByteArray bytes = file.read(qint64(kMaxImportChars) * 3 + 1);
    // If the HTML-aware decoder is invalid, the bytes are read as UTF-8.
    auto decoder = QStringDecoder::decoderForHtml(bytes);
    QString text = decoder.isValid() ? decoder.decode(bytes) : QString::fromUtf8(bytes);
    // A byte-order mark left by decoding is removed so that it doesn't end up as text in the
    // document.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    TQVWordAnalysis& analysis = WordAnalysis();
    TQVImportResult result;
    if (IsHtmlPath(Path)) {
        QStringList unknownTags;
        result = LoadHTMLString(Doc, analysis, text, TQVHtmlImportOptions{}, unknownTags);
    } else {
        result = LoadPlainString(Doc, analysis, text, 0, false);
    }
    if (!result.Ok)
        return result.Message.isEmpty() ? u"The file could not be imported."_s : result.Message;
    // Word completion and the yi/bu tone pass run only after a successful load.
    analysis.CompleteDocData(Doc);
    analysis.AdjustYiBuTones(Doc, 0, -1, false);
    Doc.SetNeedsRecalc(true);
    return {};
}

} // namespace qv
