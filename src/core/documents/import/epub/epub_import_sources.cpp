// The sources of the import window: a book becomes a tree of its content files, an HTML file or a
// text its preview, each with the character set it is written in.

#include "core/char_lookup/char_sets.h"
#include "core/chardata/char_data.h"
#include "core/documents/import/epub/book_text.h"
#include "core/documents/import/epub/epub_import.h"
#include "core/documents/import/text_import.h"
#include "core/romanization/char_classes.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace qv {

using namespace Qt::StringLiterals;

namespace {

// Tabs and carriage returns are control characters and go; only the newline stays. Title callers
// then remove the newlines as well.
QString WithoutControlChars(QString Text)
{
    Text.removeIf([](QChar ch) { return ch.category() == QChar::Other_Control && ch != u'\n'; });
    return Text;
}

QString BaseName(const QString& Href)
{
    // Without a slash, lastIndexOf gives -1 and the whole name is kept. "OEBPS/Text/ch1.xhtml"
    // gives "ch1.xhtml".
    return Href.mid(Href.lastIndexOf(u'/') + 1);
}

QString WithoutExtension(const QString& Name)
{
    const qsizetype dot = Name.lastIndexOf(u'.');
    // Only the last extension is cut: "ch1.notes.xhtml" gives "ch1.notes". A name whose only dot
    // comes first, like ".x", stays whole.
    return dot > 0 ? Name.left(dot) : Name;
}

bool IsPositiveNumber(const QString& Line)
{
    // "12" is a positive number. "0", "-3" and "1a" are not.
    bool ok = false;
    const qlonglong value = Line.trimmed().toLongLong(&ok);
    return ok && value > 0;
}

bool IsTimingLine(const QString& Line)
{
    // The arrow must come after some text, so a line that begins with " --> " is not a timing
    // line.
    return Line.indexOf(u" --> ") > 0;
}

// The text with every run from `Open` to the next `Close` removed (an unclosed run stays).
QString WithoutRuns(QString Text, QChar Open, QChar Close)
{
    qsizetype from = 0;
    while ((from = Text.indexOf(Open, from)) >= 0) {
        const qsizetype to = Text.indexOf(Close, from + 1);
        if (to < 0)
            break;
        // The next search restarts at the same position, since the removal moved the rest of the
        // text there. "a<b>c<d" gives "ac<d", because the last "<" has no close.
        Text.remove(from, to - from + 1);
    }
    return Text;
}

} // namespace

QStringList SegModeNames()
{
    // The order of these names gives each mode its number, 0 to 4.
    return {u"Automatic"_s, u"Ignore word divisions (Auto)"_s, u"Ignore word divisions (Strict)"_s,
            u"Keep word divisions (Auto)"_s, u"Keep word divisions (Strict)"_s};
}

QStringList CleanSubtitleLines(const QStringList& Lines)
{
    QStringList kept;
    // The walk goes backwards, so a timing line can also skip the cue number just before it.
    // Prepending keeps the original order. The lines "1", "00:00:01,000 --> 00:00:02,000",
    // "<i>你好</i>" give just "你好". A number not followed by a timing line is kept.
    for (qsizetype i = Lines.size() - 1; i >= 0; --i) {
        const QString& line = Lines[i];
        if (line.trimmed().isEmpty())
            continue;
        if (IsTimingLine(line)) {
            if (i > 0 && IsPositiveNumber(Lines[i - 1]))
                --i; // the cue's number
            continue;
        }
        const QString text = WithoutRuns(WithoutRuns(line, u'<', u'>'), u'{', u'}');
        // A line made only of tags or codes is dropped.
        if (!text.trimmed().isEmpty())
            kept.prepend(text);
    }
    return kept;
}

QStringList CleanChineseLines(const QStringList& Lines)
{
    QStringList kept;
    for (const QString& line : Lines) {
        if (HasCJKChars(line))
            kept.append(TrimToCJK(line));
    }
    return kept;
}

QString HtmlHeadTitle(const QString& Html)
{
    const qsizetype head = Html.indexOf(u"<head");
    const qsizetype headEnd = head < 0 ? -1 : Html.indexOf(u"</head", head);
    const qsizetype title = head < 0 ? -1 : Html.indexOf(u"<title", head);
    // The title must begin before the head closes.
    if (headEnd < 0 || title < 0 || title > headEnd)
        return {};
    const qsizetype start = Html.indexOf(u'>', title);
    const qsizetype end = Html.indexOf(u"</title", title);
    // The title's text starts after the ">" of its opening tag, so attributes are skipped. The
    // closing tag must also lie inside the head. "<title> A  B </title>" gives "A B".
    if (start < 0 || end < 0 || start > end || end > headEnd)
        return {};
    return Html.mid(start + 1, end - start - 1).simplified();
}

QString HtmlPreviewBody(const QString& Html)
{
    const qsizetype headEnd = Html.indexOf(u"</head");
    // Without a head close, or without a ">" after it (-1 + 1 = 0), the whole text is used.
    const qsizetype start = headEnd < 0 ? 0 : Html.indexOf(u'>', headEnd) + 1;
    QString body = WithoutControlChars(Html.mid(start));
    // The \b stops longer tag names from matching. "<h2 class=x>" becomes "<p class=x>" and
    // "</h2>" becomes "</p>", but "<h10" is left alone.
    static const QRegularExpression headings(u"<(/?)h[1-6]\\b"_s, QRegularExpression::CaseInsensitiveOption);
    body.replace(headings, u"<\\1p"_s);
    return body;
}

bool BodyHasChinese(QStringView Html)
{
    const qsizetype body = Html.indexOf(u"<body");
    const qsizetype end = body < 0 ? -1 : Html.indexOf(u"</body", body);
    // A body that never closes counts as having no Chinese.
    if (end < 0)
        return false;
    bool inTag = true; // the body tag itself
    // Only text between tags counts; Chinese inside attribute values does not.
    for (const QChar ch : Html.mid(body, end - body)) {
        if (ch == u'<')
            inTag = true;
        else if (ch == u'>')
            inTag = false;
        else if (!inTag && IsCJKChar(ch))
            return true;
    }
    return false;
}

// The same character data, null included, goes to the reader.
TQVEpubHTMLImport::TQVEpubHTMLImport(const TdmCharData* CharData) : fCharData(CharData), fReader(CharData) {}

void TQVEpubHTMLImport::SetRomanizer(std::function<QString(const QString&, int)> Romanizer)
{
    // A copy is kept before the move, so HTML titles here and the reader's titles use the same
    // romanizer.
    fRomanizer = Romanizer;
    fReader.SetRomanizer(std::move(Romanizer));
}

void TQVEpubHTMLImport::ResetSource()
{
    // The error, the source file name and the source set are left as they are.
    fReader.Clear();
    FEDocType = dtyInvalid;
    FFileString.clear();
    fPreview.clear();
    fTitle.clear();
    fTitleRom.clear();
    fNodes.clear();
    fWarnings.clear();
}

void TQVEpubHTMLImport::CountSets(QStringView Text, int& SimpOnly, int& TradOnly, int& Chinese) const
{
    int spaces = 0, other = 0;
    // Without character data of its own, the program's data is used. The space and other counts
    // are discarded.
    CountCharSets(fCharData != nullptr ? *fCharData : dmCharData(), Text, false, true, Chinese, SimpOnly,
                  TradOnly, spaces, other);
}

bool TQVEpubHTMLImport::LoadSource(const QString& FileName, bool DefaultSimp, bool SortAndFilter)
{
    ResetSource();
    fError.clear();
    fSourceFile = FileName;
    const QString extension = QFileInfo(FileName).suffix().toLower();
    bool loaded = false;
    if (extension == u"epub") {
        loaded = fReader.LoadFile(FileName, DefaultSimp) && LoadEpub(SortAndFilter);
        // A failed book load reports the reader's message, or a general one when the reader has
        // none.
        if (!loaded && fError.isEmpty())
            fError = fReader.ErrorMessage().isEmpty() ? u"\"%1\" cannot be read."_s.arg(FileName)
                                                      : fReader.ErrorMessage();
    } else {
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly)) {
            fError = u"\"%1\" cannot be read."_s.arg(FileName);
        } else if (file.size() > kMaxImportChars * 4) {
            fError = TextTooLongMessage(file.size());
        } else {
            const QByteArray data = file.readAll();
            // "htm", "html" and "xhtml" load as HTML. Every other extension, "srt" and "pdj"
            // included, loads as text.
            loaded = extension.startsWith(u"htm") || extension.endsWith(u"html") ? LoadHtml(data)
                                                                                 : LoadText(data, extension);
        }
    }
    // On failure the source is reset, but the error survives it for ErrorMessage.
    if (!loaded) {
        const QString error = fError;
        ResetSource();
        fError = error;
    }
    return loaded;
}

bool TQVEpubHTMLImport::LoadEpub(bool SortAndFilter)
{
    // Any source language but 2 is taken as simplified.
    fSourceSimp = fReader.SourceLang() != 2;
    fTitle = WithoutControlChars(fReader.MetaData().Title).remove(u'\n');
    fTitleRom = WithoutControlChars(fReader.MetaData().TitleRom).remove(u'\n');
    // Files before the first contents title go to the top level.
    int currentTitle = -1;
    for (int i = 0; i < fReader.ContentFileCount(); ++i)
        AddBookFile(i, SortAndFilter, currentTitle);
    // Titles are checked only once all their files are in place.
    for (int top = 0; top < int(fNodes.size()); ++top)
        RefreshTitleCheck(top);
    // Title nodes without files do not count. The book needs at least one file node.
    const bool hasFile = std::any_of(fNodes.begin(), fNodes.end(), [](const TQVImportNode& node) {
        return !node.IsTitle() || !node.Children.empty();
    });
    if (!hasFile)
        fError = fReader.ErrorMessage().isEmpty() ? u"The book has no content file with text to import."_s
                                                  : fReader.ErrorMessage();
    FEDocType = hasFile ? dtyEpub : dtyInvalid;
    return hasFile;
}

void TQVEpubHTMLImport::AddBookFile(int Index, bool SortAndFilter, int& CurrentTitle)
{
    const TQVEpubFileInfo& info = *fReader.GetContentFileInfo(Index);
    const QString base = BaseName(info.FileName);
    if (SortAndFilter && base.startsWith(u"pagenav"))
        return;
    // A small file is shown only when its body has Chinese text (cover pages, blank pages).
    if (info.Found() && info.FileSize >= 1 && info.FileSize <= 1000 &&
        !BodyHasChinese(fReader.ReadContentText(Index).Text))
        return;
    // A contents title opens a new title node, and the linear files that follow go under it.
    if (!info.TocTitle.isEmpty()) {
        TQVImportNode title;
        title.Caption = info.TocTitle;
        title.Rom = info.TocTitleRom;
        fNodes.push_back(std::move(title));
        CurrentTitle = int(fNodes.size()) - 1;
    }
    TQVImportNode file;
    file.Caption = info.SpineID;
    file.FileName = info.FileName;
    file.FileIndex = Index;
    file.Enabled = info.Found();
    // Only linear files that exist start checked.
    file.Checked = info.Linear && file.Enabled;
    if (!file.Enabled)
        fWarnings.append(u"The book has no file \"%1\"; it cannot be imported."_s.arg(info.FileName));
    if (info.Linear) {
        if (CurrentTitle >= 0)
            fNodes[std::size_t(CurrentTitle)].Children.push_back(std::move(file));
        else
            fNodes.push_back(std::move(file));
        return;
    }
    // A non-linear file ends the current title, so later linear files without a title of their own
    // go to the top level.
    CurrentTitle = -1;
    if (SortAndFilter) {
        // Notes of a chapter ("chapter1_notes" after "chapter1") go under the chapter's title.
        const QString stem = WithoutExtension(base);
        int owner = -1;
        int owners = 0;
        for (int top = 0; top < int(fNodes.size()); ++top) {
            const TQVImportNode& node = fNodes[std::size_t(top)];
            if (node.Children.empty())
                continue;
            const QString first = WithoutExtension(BaseName(node.Children.front().FileName));
            // For "chapter1_notes" under a title whose first file is "chapter1.xhtml", the stem is
            // longer, starts with "chapter1" and goes on with "_", a punctuation character, so
            // that title owns it.
            if (!first.isEmpty() && stem.size() > first.size() && stem.startsWith(first) &&
                stem[first.size()].isPunct()) {
                owner = top;
                ++owners;
            }
        }
        // The file is placed only when exactly one title matches. With first files "a" and "a_b",
        // the stem "a_b_notes" matches both and stays at the top level.
        if (owners == 1) {
            fNodes[std::size_t(owner)].Children.push_back(std::move(file));
            return;
        }
    }
    fNodes.push_back(std::move(file));
}

bool TQVEpubHTMLImport::LoadHtml(const QByteArray& Data)
{
    TQVDecodedText decoded = DecodeImportBytes(Data, true);
    if (!decoded.Problem.isEmpty())
        fWarnings.append(decoded.Problem);
    FFileString = std::move(decoded.Text);
    if (FFileString.isEmpty()) {
        fError = u"The file holds no text."_s;
        return false;
    }
    fTitle = WithoutControlChars(HtmlHeadTitle(FFileString)).remove(u'\n');
    int simpOnly = 0, tradOnly = 0, chinese = 0;
    CountSets(FFileString, simpOnly, tradOnly, chinese);
    // A tie, including a file with no Chinese at all, counts as simplified. Unlike a plain text,
    // an HTML file without Chinese still loads.
    fSourceSimp = simpOnly >= tradOnly;
    if (fRomanizer && HasCJKChars(fTitle)) {
        fTitleRom = fRomanizer(fTitle, fSourceSimp ? 1 : 2);
        if (!fTitleRom.isEmpty())
            fTitleRom[0] = fTitleRom[0].toUpper();
    }
    fPreview = HtmlPreviewBody(FFileString);
    FEDocType = dtyHTML;
    return true;
}

bool TQVEpubHTMLImport::LoadText(const QByteArray& Data, const QString& Extension)
{
    TQVDecodedText decoded = DecodeImportBytes(Data, false);
    if (!decoded.Problem.isEmpty())
        fWarnings.append(decoded.Problem);
    // Splitting on "\n" and then dropping a final "\r" handles both line endings.
    QStringList lines = decoded.Text.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (Extension == u"srt")
        lines = CleanSubtitleLines(lines);
    else if (Extension == u"pdj")
        lines = CleanChineseLines(lines);
    FFileString = lines.join(u'\n');
    fPreview = FFileString;
    int simpOnly = 0, tradOnly = 0, chinese = 0;
    CountSets(FFileString, simpOnly, tradOnly, chinese);
    // The count is made after cleaning, so a subtitle file whose Chinese was only in tags fails.
    if (chinese == 0) {
        fError = u"The file holds no Chinese characters."_s;
        return false;
    }
    fSourceSimp = simpOnly >= tradOnly;
    FEDocType = dtyPlainText;
    return true;
}

} // namespace qv
