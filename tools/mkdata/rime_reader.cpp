/*
 * Parses Rime dictionary text into a TRimeDict. ParseRimeText skips to the "---" line. ParseHeader
 * then collects the name, the version and the optional columns list up to "...", and the column
 * positions it settles on steer ParseEntry for every later line through ParseEntryLines.
 * ReadRimeDict loads the file with ReadSourceText first, so a missing or unreadable file leaves
 * the dictionary without entries and puts the reason in File. Some lines are counted as skipped
 * rather than stored: those whose code holds a non-Jyutping syllable, whose weight is unparsable
 * or negative, whose text is empty, or which hold damaged characters.
 */
#include "mkdata/rime_reader.h"

#include "mkdata/pinyin_normalize.h"

namespace qv::mkdata {

namespace {

// Positions of the columns in an entry line; -1 when the dictionary has no such column.
struct TRimeColumns {
    // These defaults hold only when the header gives no columns list; a list replaces all three,
    // and a column it does not name becomes -1.
    int Text = 0;
    int Code = 1;
    int Weight = 2;
};

QString HeaderValue(QStringView line)
{
    // Takes everything after the first colon; with no colon indexOf gives -1 and the whole line is
    // kept. Surrounding double quotes are removed, so name: "jyut6ping3" gives jyut6ping3, and the
    // size check keeps a lone quote from counting as both ends.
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
        // Column positions are taken only when the header ends, so the list may stand anywhere in
        // it; with no list the defaults stay.
        if (trimmed == u"...") {
            if (!names.isEmpty()) {
                // An absent name gives -1, which ParseEntry reads as an empty field; a missing
                // text column makes ParseRimeText reject the whole dictionary.
                columns.Text = int(names.indexOf(QStringLiteral("text")));
                columns.Code = int(names.indexOf(QStringLiteral("code")));
                columns.Weight = int(names.indexOf(QStringLiteral("weight")));
            }
            return true;
        }
        // Items count only right after "columns:" or another item; any other line ends the list.
        if (inColumns && trimmed.startsWith(u"- ")) {
            names.append(trimmed.mid(2).trimmed().toString());
            continue;
        }
        // Reset on every non-item line so the flag drops as soon as another key follows. Keys are
        // matched on the untrimmed line, so indented keys are not taken.
        inColumns = line.startsWith(u"columns:");
        if (line.startsWith(u"name:")) {
            dict.Name = HeaderValue(line);
        } else if (line.startsWith(u"version:")) {
            dict.Version = HeaderValue(line);
        }
    }
    return false;
}

bool ParseWeight(QStringView text, TRimeEntry& entry)
{
    text = text.trimmed();
    // A trailing percent sign is recorded and cut before the number is read, so "5%" gives Weight
    // 5 with Percent true.
    entry.Percent = text.endsWith(u'%');
    if (entry.Percent) {
        text.chop(1);
    }
    bool ok = false;
    entry.Weight = text.toDouble(&ok);
    // A weight that is not a number, or is negative, fails and makes the whole entry skipped.
    return ok && entry.Weight >= 0;
}

bool ParseEntry(QStringView line, const TRimeColumns& columns, TRimeEntry& entry)
{
    // A column index past the last field yields an empty view instead of failing, so short lines
    // are still parsed.
    const QList<QStringView> fields = line.split(u'\t');
    const auto field = [&fields](int index) {
        return index >= 0 && index < fields.size() ? fields[index] : QStringView();
    };
    entry.Text = field(columns.Text).toString();
    entry.Jyutping.clear();
    // One invalid syllable rejects the entry; an absent code column leaves Jyutping empty, as in
    // the phrase dictionary.
    for (const QStringView syllable : field(columns.Code).split(u' ', Qt::SkipEmptyParts)) {
        if (!IsJyutpingSyllable(syllable)) {
            return false;
        }
        entry.Jyutping.append(syllable.toString());
    }
    // ParseEntryLines reuses one entry object for every line; without this reset a line with no
    // weight would keep the previous line's weight.
    entry.Weight = -1;
    entry.Percent = false;
    const QStringView weight = field(columns.Weight);
    if (!weight.trimmed().isEmpty() && !ParseWeight(weight, entry)) {
        return false;
    }
    return !entry.Text.isEmpty() && !IsDamagedText(line);
}

} // namespace

double RimeReadingWeight(const TRimeEntry& entry)
{
    // -1 marks a missing weight and becomes 100; a plain number such as 3 is returned as 3, not
    // scaled.
    return entry.Weight < 0 ? 100.0 : entry.Weight;
}

void ParseRimeText(QStringView text, TRimeDict& dict)
{
    TLineCursor lines(text);
    QStringView line;
    // Lines before "---", such as the leading comment block, are dropped; with no such line the
    // cursor runs out and ParseHeader fails.
    while (lines.Next(line) && line.trimmed() != u"---") {
    }
    TRimeColumns columns;
    if (!ParseHeader(lines, dict, columns) || columns.Text < 0) {
        dict.File.Complete = false;
        dict.File.Message = QStringLiteral("no complete rime dictionary header (--- ... ...)");
        return;
    }
    // Blank lines and lines starting with '#' are ignored; every other line is parsed with the
    // header's column positions.
    ParseEntryLines(lines, TCommentStyle::LeadingHash, dict.Entries, dict.File,
                    [&columns](QStringView entryLine, TRimeEntry& entry) {
                        return ParseEntry(entryLine, columns, entry);
                    });
}

TRimeDict ReadRimeDict(const QString& path)
{
    TRimeDict dict;
    QString text;
    // On a read failure only File is filled, and the dictionary has no name and no entries.
    if (ReadSourceText(path, text, dict.File)) {
        ParseRimeText(text, dict);
    }
    return dict;
}

} // namespace qv::mkdata
