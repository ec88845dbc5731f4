#include "mkdata/frequency_reader.h"

#include "mkdata/js_template.h"

namespace qv::mkdata {

bool ParseWordFrequencyLine(QStringView line, TWordFrequency& entry)
{
    const qsizetype comma = line.lastIndexOf(u',');
    if (comma <= 0 || IsDamagedText(line)) {
        return false;
    }
    bool ok = false;
    entry.fCount = line.mid(comma + 1).trimmed().toLongLong(&ok);
    entry.fWord = line.left(comma).trimmed().toString();
    return ok && entry.fCount >= 0 && !entry.fWord.isEmpty();
}

bool ParseCharFrequencyLine(QStringView line, TCharFrequency& entry)
{
    const QList<QStringView> fields = line.split(u'\t');
    if (fields.size() < 5 || IsDamagedText(line)) {
        return false;
    }
    const QList<uint> chars = fields[1].toUcs4();
    bool okRank = false;
    bool okCount = false;
    bool okPercent = false;
    entry.fRank = fields[0].trimmed().toInt(&okRank);
    entry.fCount = fields[2].trimmed().toLongLong(&okCount);
    entry.fCumulativePercent = fields[3].trimmed().toDouble(&okPercent);
    entry.fChar = chars.size() == 1 ? chars[0] : 0;
    entry.fPinyin.clear();
    for (const QStringView reading : fields[4].split(u'/', Qt::SkipEmptyParts)) {
        entry.fPinyin.append(reading.trimmed().toString());
    }
    entry.fDefinition = fields.size() > 5 ? fields[5].toString() : QString();
    return okRank && okCount && okPercent && entry.fRank > 0 && entry.fCount >= 0 && entry.fChar != 0;
}

void ParseWordFrequencyText(QStringView text, TWordFrequencyData& data)
{
    TLineCursor lines(text);
    QStringView line;
    TWordFrequency entry;
    while (lines.Next(line)) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        if (ParseWordFrequencyLine(line, entry)) {
            data.fWords.push_back(entry);
            ++data.fFile.fEntries;
        } else {
            ++data.fFile.fSkipped;
        }
    }
}

void ParseCharFrequencyText(QStringView text, TCharFrequencyData& data)
{
    TLineCursor lines(text);
    QStringView line;
    TCharFrequency entry;
    while (lines.Next(line)) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        if (ParseCharFrequencyLine(line, entry)) {
            data.fChars.push_back(entry);
            ++data.fFile.fEntries;
        } else {
            ++data.fFile.fSkipped;
        }
    }
}

TWordFrequencyData ReadWordFrequencies(const QString& path)
{
    TWordFrequencyData data;
    QString text;
    if (ReadJsWrappedText(path, text, data.fFile)) {
        ParseWordFrequencyText(text, data);
    }
    return data;
}

TCharFrequencyData ReadCharFrequencies(const QString& path)
{
    TCharFrequencyData data;
    QString text;
    if (ReadJsWrappedText(path, text, data.fFile)) {
        ParseCharFrequencyText(text, data);
    }
    return data;
}

} // namespace qv::mkdata
