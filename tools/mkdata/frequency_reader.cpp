/*
 * Parses the word and character frequency lists after ReadJsWrappedText has taken the text out of
 * its JavaScript wrapper, or used the file as it is. The read functions hand the text to
 * ParseEntryLines, with no comment style, together with the matching per-line parser. Each parser
 * fills one entry and returns false for a line it cannot use.
 */
#include "mkdata/frequency_reader.h"

#include "mkdata/js_template.h"

namespace qv::mkdata {

bool ParseWordFrequencyLine(QStringView line, TWordFrequency& entry)
{
    // The last comma is taken, so in "a,b,12" the word is "a,b" and the count is 12; a comma at 0
    // means an empty word.
    const qsizetype comma = line.lastIndexOf(u',');
    if (comma <= 0 || IsDamagedText(line)) {
        return false;
    }
    bool ok = false;
    entry.Count = line.mid(comma + 1).trimmed().toLongLong(&ok);
    entry.Word = line.left(comma).trimmed().toString();
    return ok && entry.Count >= 0 && !entry.Word.isEmpty();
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
    entry.Rank = fields[0].trimmed().toInt(&okRank);
    entry.Count = fields[2].trimmed().toLongLong(&okCount);
    entry.CumulativePercent = fields[3].trimmed().toDouble(&okPercent);
    // A character field of no code point or of several gives 0, which the final check rejects.
    entry.Char = chars.size() == 1 ? chars[0] : 0;
    entry.Pinyin.clear();
    for (const QStringView reading : fields[4].split(u'/', Qt::SkipEmptyParts)) {
        entry.Pinyin.append(reading.trimmed().toString());
    }
    // The definition field is optional, so a line of exactly five fields is still valid.
    entry.Definition = fields.size() > 5 ? fields[5].toString() : QString();
    return okRank && okCount && okPercent && entry.Rank > 0 && entry.Count >= 0 && entry.Char != 0;
}

void ParseWordFrequencyText(QStringView text, TWordFrequencyData& data)
{
    TLineCursor lines(text);
    ParseEntryLines(lines, TCommentStyle::None, data.Words, data.File, ParseWordFrequencyLine);
}

void ParseCharFrequencyText(QStringView text, TCharFrequencyData& data)
{
    TLineCursor lines(text);
    ParseEntryLines(lines, TCommentStyle::None, data.Chars, data.File, ParseCharFrequencyLine);
}

TWordFrequencyData ReadWordFrequencies(const QString& path)
{
    TWordFrequencyData data;
    QString text;
    // When the file cannot be read, only File is filled and the list stays empty.
    if (ReadJsWrappedText(path, text, data.File)) {
        ParseWordFrequencyText(text, data);
    }
    return data;
}

TCharFrequencyData ReadCharFrequencies(const QString& path)
{
    TCharFrequencyData data;
    QString text;
    if (ReadJsWrappedText(path, text, data.File)) {
        ParseCharFrequencyText(text, data);
    }
    return data;
}

} // namespace qv::mkdata
