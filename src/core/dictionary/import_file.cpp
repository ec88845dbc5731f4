// Reading an import file into rows.

#include "core/dictionary/dictionary_import.h"
#include "core/romanization/char_classes.h"

#include <QFile>

namespace qv {

namespace {

// Import files larger than this are refused rather than read whole into memory.
constexpr qint64 MaxImportFileBytes = qint64(512) * 1024 * 1024;

} // namespace

TImportFile SplitImportText(QByteArrayView Bytes)
{
    TImportFile file;
    // A UTF-8 byte order mark is dropped so it does not become part of the first row.
    if (Bytes.startsWith("\xEF\xBB\xBF"))
        Bytes = Bytes.sliced(3);
    QString text = QString::fromUtf8(Bytes);
    // NUL characters become blanks.
    text.replace(QChar(0), u' ');
    qsizetype start = 0;
    // i runs up to text.size() itself, so a last line without a line ending is still taken.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            continue;
        const QStringView line = QStringView(text).mid(start, i - start);
        // Lines with fewer than two characters and "#" lines are dropped, and a lone CR or LF also
        // ends a line.
        if (line.size() > 1 && !line.startsWith(u'#'))
            file.Rows.append(line.toString());
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    file.NonCommentedRowCount = int(file.Rows.size());
    // A first row without CJK characters is treated as a header and not counted.
    if (!file.Rows.isEmpty() && !HasCJKChars(file.Rows.first()))
        --file.NonCommentedRowCount;
    file.FileType = DetectImportFileType(file.Rows);
    return file;
}

bool ReadImportFile(const QString& FileName, TImportFile& File)
{
    QFile in(FileName);
    // Files larger than the limit are refused before they are read.
    if (!in.open(QIODevice::ReadOnly) || in.size() > MaxImportFileBytes)
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    File = SplitImportText(bytes);
    return true;
}

} // namespace qv
