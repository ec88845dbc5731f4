/*
 * Parses CC-CEDICT lines into a traditional and a simplified headword, pinyin syllables and
 * definitions, and reads the whole file after unwrapping it from JavaScript. ReadCedict passes the
 * text to ParseCedictText, and ParseEntryLines then skips hash comments, calls ParseCedictLine per
 * line and records the lines it refuses.
 */
#include "mkdata/cedict_reader.h"

#include "mkdata/js_template.h"

namespace qv::mkdata {

namespace {

// A low surrogate right after a high one belongs to the same character, so 𰻞 counts once although
// it takes two UTF-16 units.
qsizetype CodePointCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) {
            ++count;
        }
    }
    return count;
}

} // namespace

bool ParseCedictLine(QStringView line, TCedictEntry& entry)
{
    line = line.trimmed();
    const qsizetype space1 = line.indexOf(u' ');
    const qsizetype space2 = space1 < 0 ? -1 : line.indexOf(u' ', space1 + 1);
    // Both headwords must be non-empty, so the line needs two spaces with text before each one,
    // and a line with a damaged character is refused.
    if (space1 <= 0 || space2 <= space1 + 1 || IsDamagedText(line)) {
        return false;
    }
    const QStringView rest = line.mid(space2 + 1);
    const qsizetype close = rest.indexOf(u']');
    if (!rest.startsWith(u'[') || close < 0) {
        return false;
    }
    const QStringView defs = rest.mid(close + 1).trimmed();
    if (defs.size() < 2 || !defs.startsWith(u'/') || !defs.endsWith(u'/')) {
        return false;
    }
    entry.Trad = line.left(space1).toString();
    entry.Simp = line.mid(space1 + 1, space2 - space1 - 1).toString();
    // Pinyin and Definitions are cleared first because entry may still hold an earlier line's
    // values.
    entry.Pinyin.clear();
    for (const QStringView syllable : rest.mid(1, close - 1).split(u' ', Qt::SkipEmptyParts)) {
        entry.Pinyin.append(syllable.toString());
    }
    entry.Definitions.clear();
    for (const QStringView def : defs.mid(1, defs.size() - 2).split(u'/')) {
        if (!def.trimmed().isEmpty()) {
            entry.Definitions.append(def.trimmed().toString());
        }
    }
    // Headwords must have equal code point counts, so characters beyond the BMP compare correctly;
    // empty pinyin or only empty definitions also refuse the line.
    return !entry.Pinyin.isEmpty() && !entry.Definitions.isEmpty() &&
           CodePointCount(entry.Trad) == CodePointCount(entry.Simp);
}

void ParseCedictText(QStringView text, TCedictData& data)
{
    TLineCursor lines(text);
    ParseEntryLines(lines, TCommentStyle::LeadingHash, data.Entries, data.File, ParseCedictLine);
}

TCedictData ReadCedict(const QString& path)
{
    TCedictData data;
    QString text;
    if (ReadJsWrappedText(path, text, data.File)) {
        // Reserving one entry per 80 characters is only an estimate, made to avoid reallocations.
        data.Entries.reserve(text.size() / 80);
        ParseCedictText(text, data);
    }
    return data;
}

} // namespace qv::mkdata
