/*
 * Helpers that every export calls: clamping the requested words to the document, reading which
 * output lines are on, building the proposed file-name suffix, refreshing the links, dropping
 * control characters and writing the bytes in one step. None of them keeps state, and only
 * RefreshExportLinks changes the document.
 */
#include "core/documents/export/export_common.h"

#include "core/documents/analysis/doc_links.h"
#include "core/documents/page_setup.h"
#include "core/documents/qv_document.h"

#include <QSaveFile>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

TExportRange ExportRange(const TQVDocument& Doc, int FirstWordID, int LastWordID)
{
    const int count = Doc.WordCount();
    TExportRange range;
    range.First = std::max(0, FirstWordID);
    // With 10 words, a LastWordID of -1 or 12 gives Last 9. An empty document gives Last -1, so
    // First > Last and the range is empty; a FirstWordID past the end also gives an empty range.
    range.Last = LastWordID < 0 || LastWordID >= count ? count - 1 : LastWordID;
    return range;
}

TOutputLines DocOutputLines(const TQVDocument& Doc)
{
    return {Doc.OutputLanguage() > 0, Doc.OutputRomanization() > 0, Doc.OutputDefLangID() > 0};
}

QString ExportLanguagesSuffix(const TQVDocument& Doc)
{
    QString suffix = ExpandTitle(u"{ChinLang}-{RomScheme}-{DefLang}"_s, DocHFValues(Doc, 0, 0));
    // Empty placeholders leave runs of dashes. Replace works on non-overlapping pairs, so "---"
    // only becomes "--" on the first pass, which is why this loops.
    while (suffix.contains(u"--"_s))
        suffix.replace(u"--"_s, u"-"_s);
    if (suffix.startsWith(u'-'))
        suffix.remove(0, 1);
    if (suffix.endsWith(u'-'))
        suffix.chop(1);
    return suffix;
}

QString GetExportFileNameSuffix(const TQVDocument& Doc)
{
    QString suffix = ExportLanguagesSuffix(Doc);
    if (Doc.fOutputMonoColor == kColorBlack)
        suffix += u" BW"_s;
    else if (Doc.fOutputMonoColor != kColorNone)
        suffix += u" Mono"_s;
    return suffix;
}

void RefreshExportLinks(TQVDocument& Doc, const std::vector<TQVLineData>* Lines)
{
    ResolveLinks(Doc, true);
    if (Lines != nullptr)
        (void)ComputeLinkRanges(Doc, *Lines, false);
}

QString StripControlChars(QStringView Text)
{
    QString out;
    out.reserve(Text.size());
    for (const QChar ch : Text) {
        if (ch.unicode() >= 0x20 || ch == u'\t' || ch == u'\n' || ch == u'\r')
            out += ch;
    }
    return out;
}

bool WriteExportFile(const QString& FilePath, const QByteArray& Bytes, QString* Error)
{
    QSaveFile file(FilePath);
    // Commit runs only after a complete write. A QSaveFile that is never committed drops its
    // temporary file, so the target stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.commit())
        return true;
    if (Error != nullptr)
        *Error = file.errorString();
    return false;
}

} // namespace qv
