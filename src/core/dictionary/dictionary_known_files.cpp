// The files of the known-word lists in the per-user folder, one UTF-8 line per entry.

#include "core/dictionary/dictionary.h"
#include "core/settings/options.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace qv {

namespace {

const QString MandKnownFile = QStringLiteral("Mandarin_Known_Words.txt");
const QString CantKnownFile = QStringLiteral("Cantonese_Known_Words.txt");

// An empty user folder gives an empty path, which makes both reading and writing do nothing.
QString KnownFilePath(const QString& FileName)
{
    const QString folder = Options().Folders().UserFolder;
    return folder.isEmpty() ? QString() : folder + u'/' + FileName;
}

bool WriteLines(const QString& Path, const QStringList& Lines)
{
    if (Path.isEmpty())
        return false;
    // QSaveFile only replaces the file on commit. When the write comes up short, commit is skipped
    // and the old file stays.
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    for (const QString& line : Lines) {
        // Every line, the last included, ends with a single LF.
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return file.write(bytes) == bytes.size() && file.commit();
}

// Sorts, drops repeated lines and qualified lines ("X_reading") that directly follow their bare
// entry X. Returns whether anything was removed.
bool CleanKnownList(QStringList& List)
{
    // Example: ["好_hao3", "好", "好"] sorts to ["好", "好", "好_hao3"], unique leaves ["好", "好_hao3"],
    // and the qualified line is removed, giving ["好"]. The result is true because the count fell
    // from 3 to 1.
    const qsizetype before = List.size();
    std::sort(List.begin(), List.end());
    List.erase(std::unique(List.begin(), List.end()), List.end());
    for (qsizetype i = List.size() - 1; i >= 1; --i) {
        const QString& bare = List[i - 1];
        if (List[i].size() > bare.size() && List[i].startsWith(bare) && List[i][bare.size()] == u'_')
            List.removeAt(i);
    }
    std::sort(List.begin(), List.end());
    List.erase(std::unique(List.begin(), List.end()), List.end());
    return List.size() != before;
}

} // namespace

void TDictionary::LoadKnownList(QStringList& List, const QString& FileName, bool WriteBack)
{
    // The list is cleared before the file is opened, so a missing file or folder leaves it empty.
    List.clear();
    const QString path = KnownFilePath(FileName);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    for (QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        // Lines are split on LF and a trailing CR is dropped, so files with CR LF endings load the
        // same.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty())
            List.append(line.toString());
    }
    // The cleaned list is written back only when cleaning removed something and WriteBack is set;
    // a failed write is ignored.
    if (CleanKnownList(List) && WriteBack)
        WriteLines(path, List);
}

bool TDictionary::SaveKnownLists()
{
    bool ok = true;
    if (fMandKnownChanged) {
        const bool written = WriteLines(KnownFilePath(MandKnownFile), MandKnownList);
        // A list's changed flag is cleared only after a successful write, so a failed list is
        // tried again at the next save. Lists that did not change are not rewritten.
        fMandKnownChanged = !written;
        ok = ok && written;
    }
    if (fCantKnownChanged) {
        const bool written = WriteLines(KnownFilePath(CantKnownFile), CantKnownList);
        fCantKnownChanged = !written;
        ok = ok && written;
    }
    return ok;
}

} // namespace qv
