#include "mkdata/rime_reader.h"

#include "mkdata/pinyin_normalize.h"

namespace qv::mkdata {

namespace {

// Positions of the columns in an entry line; -1 when the dictionary has no such column.
struct TRimeColumns {
    int fText = 0;
    int fCode = 1;
    int fWeight = 2;
};

QString HeaderValue(QStringView line)
{
    QStringView value = line.mid(line.indexOf(u':') + 1).trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) {
        value = value.mid(1, value.size() - 2);
    }
    return value.toString();
}

// Reads the header lines up to "..."; returns false when the header does not end.
bool ParseHeader(TLineCursor& lines, TRimeDict& dict, TRimeColumns& columns)
{
    QStringView line;
    bool inColumns = false;
    QStringList names;
    while (lines.Next(line)) {
        const QStringView trimmed = line.trimmed();
        if (trimmed == u"...") {
            if (!names.isEmpty()) {
                columns.fText = int(names.indexOf(QStringLiteral("text")));
                columns.fCode = int(names.indexOf(QStringLiteral("code")));
                columns.fWeight = int(names.indexOf(QStringLiteral("weight")));
            }
            return true;
        }
        if (inColumns && trimmed.startsWith(u"- ")) {
            names.append(trimmed.mid(2).trimmed().toString());
            continue;
        }
        inColumns = line.startsWith(u"columns:");
        if (line.startsWith(u"name:")) {
            dict.fName = HeaderValue(line);
        } else if (line.startsWith(u"version:")) {
            dict.fVersion = HeaderValue(line);
        }
    }
    return false;
}

bool ParseWeight(QStringView text, TRimeEntry& entry)
{
    text = text.trimmed();
    entry.fPercent = text.endsWith(u'%');
    if (entry.fPercent) {
        text.chop(1);
    }
    bool ok = false;
    entry.fWeight = text.toDouble(&ok);
    return ok && entry.fWeight >= 0;
}

bool ParseEntry(QStringView line, const TRimeColumns& columns, TRimeEntry& entry)
{
    const QList<QStringView> fields = line.split(u'\t');
    const auto field = [&fields](int index) {
        return index >= 0 && index < fields.size() ? fields[index] : QStringView();
    };
    entry.fText = field(columns.fText).toString();
    entry.fJyutping.clear();
    for (const QStringView syllable : field(columns.fCode).split(u' ', Qt::SkipEmptyParts)) {
        if (!IsJyutpingSyllable(syllable)) {
            return false;
        }
        entry.fJyutping.append(syllable.toString());
    }
    entry.fWeight = -1;
    entry.fPercent = false;
    const QStringView weight = field(columns.fWeight);
    if (!weight.trimmed().isEmpty() && !ParseWeight(weight, entry)) {
        return false;
    }
    return !entry.fText.isEmpty() && !IsDamagedText(line);
}

} // namespace

double RimeReadingWeight(const TRimeEntry& entry)
{
    return entry.fWeight < 0 ? 100.0 : entry.fWeight;
}

void ParseRimeText(QStringView text, TRimeDict& dict)
{
    TLineCursor lines(text);
    QStringView line;
    while (lines.Next(line) && line.trimmed() != u"---") {
    }
    TRimeColumns columns;
    if (!ParseHeader(lines, dict, columns) || columns.fText < 0) {
        dict.fFile.fComplete = false;
        dict.fFile.fMessage = QStringLiteral("no complete rime dictionary header (--- ... ...)");
        return;
    }
    TRimeEntry entry;
    while (lines.Next(line)) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        if (ParseEntry(line, columns, entry)) {
            dict.fEntries.push_back(entry);
            ++dict.fFile.fEntries;
        } else {
            ++dict.fFile.fSkipped;
        }
    }
}

TRimeDict ReadRimeDict(const QString& path)
{
    TRimeDict dict;
    QString text;
    if (ReadSourceText(path, text, dict.fFile)) {
        ParseRimeText(text, dict);
    }
    return dict;
}

} // namespace qv::mkdata
