/*
 * Keeps the recent-files list as newest-first entries, each a path with a selection start, and
 * moves it to and from UTF-8 text with one entry a line. RecentFileLine writes the lines and
 * ParseRecentFileLine reads them back; both rely on NumberSuffixStart to find a trailing
 * "(digits)". Loading drops repeats and stops at kMaxRecentFiles. Add canonicalises the path
 * before Insert moves it to the front.
 */
#include "core/editor/recent_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The list holds at most 100 lines of paths: a larger file is not a list of ours.
constexpr qint64 kMaxListBytes = 4 * 1024 * 1024;

bool IsLinePath(QStringView path)
{
    for (QChar ch : path)
        if (ch == u'\n' || ch == u'\r' || ch == QChar(0))
            return false;
    return !path.isEmpty();
}

// The "(digits)" ending of a text: the position of "(" or -1.
qsizetype NumberSuffixStart(QStringView text)
{
    if (!text.endsWith(u')'))
        return -1;
    const qsizetype open = text.lastIndexOf(u'(');
    // At least one character must lie between the brackets: "a()" has no suffix, and "a(12)" gives
    // 1.
    if (open < 0 || open + 2 >= text.size())
        return -1;
    for (qsizetype i = open + 1; i + 1 < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
    return open;
}

} // namespace

QString RecentFileLine(const TRecentFile& file)
{
    if (file.SelStart > 0)
        return u"%1(%2)"_s.arg(file.Path).arg(file.SelStart);
    // "x(3)" with a start of 0 is written "x(3)(0)". Reading splits at the last bracket, so the
    // path comes back as "x(3)".
    if (NumberSuffixStart(file.Path) >= 0)
        return file.Path + u"(0)"_s;
    return file.Path;
}

TRecentFile ParseRecentFileLine(QStringView line)
{
    while (line.endsWith(u'\r'))
        line.chop(1);
    TRecentFile file;
    const qsizetype open = NumberSuffixStart(line);
    // The test is above 0 rather than at 0, so a line that is only "(5)" stays a path. A number
    // that overflows fails toLongLong and also stays in the path.
    if (open > 0) {
        bool ok = false;
        const qlonglong number = line.sliced(open + 1, line.size() - open - 2).toLongLong(&ok);
        if (ok && number <= std::numeric_limits<int>::max()) {
            file.Path = line.first(open).toString();
            file.SelStart = int(number);
            return file;
        }
    }
    file.Path = line.toString();
    return file;
}

void TQVRecentFiles::LoadFromText(const QByteArray& bytes)
{
    fFiles.clear();
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    for (QStringView line : QStringView(text).split(u'\n')) {
        // The cap counts kept entries, so skipped blank or repeated lines do not use it up.
        if (Count() >= kMaxRecentFiles)
            break;
        TRecentFile file = ParseRecentFileLine(line);
        // Drops blank lines, including the empty piece after the final newline that SaveToText
        // writes.
        if (!IsLinePath(file.Path))
            continue;
        const bool seen = std::any_of(fFiles.begin(), fFiles.end(),
                                      [&](const TRecentFile& f) { return f.Path == file.Path; });
        if (!seen)
            fFiles.push_back(std::move(file));
    }
}

QByteArray TQVRecentFiles::SaveToText() const
{
    QString text;
    // The reader drops a byte order mark at the start: a first path that begins with one keeps it
    // behind a mark of its own.
    if (!fFiles.empty() && fFiles.front().Path.startsWith(QChar(0xFEFF)))
        text += QChar(0xFEFF);
    for (const TRecentFile& file : fFiles)
        text += RecentFileLine(file) + u'\n';
    return text.toUtf8();
}

void TQVRecentFiles::LoadFromFile(const QString& fileName)
{
    fFiles.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    LoadFromText(file.read(kMaxListBytes));
}

bool TQVRecentFiles::SaveToFile(const QString& fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = SaveToText();
    // On a short write the temporary file is discarded and the old list is left as it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void TQVRecentFiles::Insert(TRecentFile file)
{
    // Removing the old entry first keeps each path in the list once. The list then grows by at
    // most one, so trimming cuts only the oldest entry.
    std::erase_if(fFiles, [&](const TRecentFile& f) { return f.Path == file.Path; });
    fFiles.insert(fFiles.begin(), std::move(file));
    if (Count() > kMaxRecentFiles)
        fFiles.resize(std::size_t(kMaxRecentFiles));
}

bool TQVRecentFiles::Add(const QString& path, int selStart)
{
    const QString canonical = CanonicalFilePath(path);
    if (!IsLinePath(canonical))
        return false;
    Insert({canonical, std::max(selStart, 0)});
    return true;
}

int TQVRecentFiles::SelStartOf(const QString& path) const
{
    const QString canonical = CanonicalFilePath(path);
    // A path that no longer names a file has no canonical form, so it is looked up as given.
    const QString& key = canonical.isEmpty() ? path : canonical;
    for (const TRecentFile& file : fFiles)
        if (file.Path == key)
            return file.SelStart;
    return 0;
}

QString CanonicalFilePath(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    return info.isFile() ? info.canonicalFilePath() : QString();
}

} // namespace qv
