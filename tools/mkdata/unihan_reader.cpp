/*
 * Reads Unihan database files into a map from code point to TUnihanChar. ReadUnihan reads a fixed
 * list of four files into one TUnihanData, each through ReadSourceText and ParseUnihanText, so
 * fields from different files merge into the same character entry. Each line holds a code point, a
 * field name and a value, separated by tabs. Lines for fields outside a fixed set are passed over
 * without counting, and a known field is stored only when its value parses. Each file's counts go
 * into its own read result, and TUnihanData::Ok needs all of them complete.
 */
#include "mkdata/unihan_reader.h"

#include "mkdata/pinyin_normalize.h"

#include <QDir>

namespace qv::mkdata {

namespace {

// "U+4E00" → 0x4E00; 0 when the text is not a code point in that form.
char32_t ParseCodePoint(QStringView text)
{
    // Accepts "U+" followed by 4 to 6 characters, and toUInt in base 16 checks them: "U+4E00"
    // gives 0x4E00, while "U+XYZW" and "U+110000" give 0.
    if (text.size() < 6 || text.size() > 8 || !text.startsWith(u"U+")) {
        return 0;
    }
    bool ok = false;
    const uint value = text.mid(2).toUInt(&ok, 16);
    // 0 also serves as the failure value, so callers treat a result of 0 as no code point.
    return ok && value <= 0x10FFFF ? value : 0;
}

QStringList SplitValues(QStringView value)
{
    QStringList parts;
    for (const QStringView part : value.split(u' ', Qt::SkipEmptyParts)) {
        parts.append(part.toString());
    }
    return parts;
}

// "10028.100:zhōng,zhòng 10029.010:zhōng" → zhōng, zhòng.
bool ParseHanyuPinyin(QStringView value, QStringList& readings)
{
    readings.clear();
    // Each item must contain a colon, or the whole value fails; a reading that repeats across
    // items is kept once, in the order first seen.
    for (const QStringView item : value.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype colon = item.indexOf(u':');
        if (colon < 0) {
            return false;
        }
        for (const QStringView reading : item.mid(colon + 1).split(u',', Qt::SkipEmptyParts)) {
            if (!readings.contains(reading)) {
                readings.append(reading.toString());
            }
        }
    }
    return !readings.isEmpty();
}

// "U+767C U+9AEE" (a source may follow a code after "<").
bool ParseVariants(QStringView value, std::vector<char32_t>& codes)
{
    codes.clear();
    for (const QStringView item : value.split(u' ', Qt::SkipEmptyParts)) {
        // With no '<', indexOf gives -1 and left keeps the whole item; "U+767C<src" reads as
        // U+767C. One bad item rejects the whole list.
        const char32_t code = ParseCodePoint(item.left(item.indexOf(u'<')));
        if (code == 0) {
            return false;
        }
        codes.push_back(code);
    }
    return !codes.empty();
}

// "213'.0 213.0": the first value gives radical, simplified mark and further strokes.
bool ParseRadicalStrokes(QStringView value, TUnihanChar& c)
{
    // Only the first space-separated value counts, so in "213'.0 213.0" only "213'.0" is read.
    QStringView first = value.left(value.indexOf(u' ')).trimmed();
    const qsizetype dot = first.indexOf(u'.');
    if (dot < 1) {
        return false;
    }
    QStringView radical = first.left(dot);
    // Trailing apostrophes mark a simplified radical and are all removed before the number is
    // read, so "213'.0" gives radical 213, simplified, with 0 further strokes.
    c.SimplifiedRadical = radical.endsWith(u'\'');
    while (radical.endsWith(u'\'')) {
        radical.chop(1);
    }
    bool okRadical = false;
    bool okStrokes = false;
    c.Radical = radical.toInt(&okRadical);
    c.FurtherStrokes = first.mid(dot + 1).toInt(&okStrokes);
    // Only the radical is range-checked against 1-214; the further-stroke count just has to be an
    // integer.
    return okRadical && okStrokes && c.Radical >= 1 && c.Radical <= 214;
}

bool AllJyutping(const QStringList& values)
{
    for (const QString& v : values) {
        if (!IsJyutpingSyllable(v)) {
            return false;
        }
    }
    // An empty list fails, so an empty kCantonese value is not stored.
    return !values.isEmpty();
}

// Stores one field's value; false when the value cannot be read.
bool StoreField(QStringView field, QStringView value, TUnihanChar& c)
{
    // Each branch fills its member of c and returns whether the value parsed; on false the caller
    // throws c away, so a bad value never reaches the stored character.
    if (field == u"kMandarin") {
        c.Mandarin = SplitValues(value);
        return !c.Mandarin.isEmpty();
    }
    if (field == u"kHanyuPinyin") {
        return ParseHanyuPinyin(value, c.HanyuPinyin);
    }
    if (field == u"kCantonese") {
        c.Cantonese = SplitValues(value);
        return AllJyutping(c.Cantonese);
    }
    if (field == u"kTotalStrokes") {
        bool ok = false;
        // Only the first number of the value is read, and it must be positive.
        c.TotalStrokes = value.left(value.indexOf(u' ')).toInt(&ok);
        return ok && c.TotalStrokes > 0;
    }
    if (field == u"kRSUnicode") {
        return ParseRadicalStrokes(value, c);
    }
    if (field == u"kSimplifiedVariant") {
        return ParseVariants(value, c.SimplifiedVariants);
    }
    if (field == u"kTraditionalVariant") {
        return ParseVariants(value, c.TraditionalVariants);
    }
    if (field == u"kGB0" || field == u"kBigFive") {
        (field == u"kGB0" ? c.InGB2312 : c.InBig5) = !value.trimmed().isEmpty();
        return !value.trimmed().isEmpty();
    }
    return false;
}

bool IsKnownField(QStringView field)
{
    // Most lines hold other fields (kIRG_..., kDefinition, kJapaneseOn, ...): a cheap first look.
    if (field.size() < 4 || field[0] != u'k' || !QStringView(u"MHCTRSGB").contains(field[1])) {
        return false;
    }
    static const QStringView kFields[] = {u"kMandarin",           u"kHanyuPinyin", u"kCantonese",
                                          u"kTotalStrokes",       u"kRSUnicode",   u"kSimplifiedVariant",
                                          u"kTraditionalVariant", u"kGB0",         u"kBigFive"};
    for (const QStringView known : kFields) {
        if (field == known) {
            return true;
        }
    }
    return false;
}

} // namespace

const TUnihanChar* TUnihanData::Find(char32_t code) const
{
    const auto it = Chars.find(code);
    // Returns nullptr for a code point with no stored field.
    return it == Chars.end() ? nullptr : &it->second;
}

bool TUnihanData::Ok() const
{
    for (const TSourceReadResult& file : Files) {
        if (!file.Ok()) {
            return false;
        }
    }
    // An empty list fails, so a TUnihanData that was never read does not count as Ok.
    return !Files.empty();
}

QStringList UnihanFileNames()
{
    return {QStringLiteral("Unihan_Readings.txt.bz2"), QStringLiteral("Unihan_Variants.txt.bz2"),
            QStringLiteral("Unihan_IRGSources.txt.bz2"), QStringLiteral("Unihan_OtherMappings.txt.bz2")};
}

TUnihanData ReadUnihan(const QString& dir)
{
    TUnihanData data;
    for (const QString& name : UnihanFileNames()) {
        // All four files write into the same data, so later files add fields to characters that
        // earlier ones created; a missing file only adds a failed result.
        data.Files.push_back(ReadUnihanFile(QDir(dir).filePath(name), data));
    }
    return data;
}

TSourceReadResult ReadUnihanFile(const QString& path, TUnihanData& data)
{
    TSourceReadResult result;
    QString text;
    if (ReadSourceText(path, text, result)) {
        ParseUnihanText(text, data, result);
    }
    return result;
}

void ParseUnihanText(QStringView text, TUnihanData& data, TSourceReadResult& result)
{
    TLineCursor lines(text);
    QStringView line;
    while (lines.Next(line)) {
        // Blank lines and comment lines are passed over without being counted.
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const qsizetype tab1 = line.indexOf(u'\t');
        const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf(u'\t', tab1 + 1);
        const QStringView field = tab2 < 0 ? QStringView() : line.mid(tab1 + 1, tab2 - tab1 - 1);
        // Lines of other fields are passed over uncounted; a line with fewer than two tabs goes on
        // and is counted as skipped below.
        if (tab2 >= 0 && !IsKnownField(field)) {
            continue;
        }
        const char32_t code = tab1 < 0 ? 0 : ParseCodePoint(line.left(tab1));
        const auto it = data.Chars.find(code);
        // Works on a copy so that a failed parse leaves the character's stored fields untouched;
        // the copy is written back only on success.
        TUnihanChar work = it == data.Chars.end() ? TUnihanChar{} : it->second;
        if (code == 0 || tab2 < 0 || IsDamagedText(line) || !StoreField(field, line.mid(tab2 + 1), work)) {
            ++result.Skipped;
            continue;
        }
        // The entry is created only by the first field that parses, so a character appears in
        // Chars only once something about it has been stored.
        data.Chars[code] = std::move(work);
        ++result.Entries;
    }
}

} // namespace qv::mkdata
