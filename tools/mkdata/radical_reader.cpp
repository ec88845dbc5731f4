/*
 * Reads the Unicode radical list into TRadicalForm records: ReadRadicals loads the file text, and
 * ParseRadicalText hands it to ParseEntryLines with trailing "#" comments and ParseRadicalLine,
 * which turns one "number; radical; ideograph" line into a form or rejects it.
 */
#include "mkdata/radical_reader.h"

#include <QList>

namespace qv::mkdata {

namespace {

constexpr int kRadicalCount = 214;

char32_t ParseCodePoint(QStringView field)
{
    bool ok = false;
    const uint code = field.trimmed().toUInt(&ok, 16);
    // Returns 0 for text that is not hex, for 0 and for values above U+10FFFF, so 0 tells the
    // caller the field failed.
    return ok && code > 0 && code <= 0x10FFFF ? char32_t(code) : 0;
}

} // namespace

bool ParseRadicalLine(QStringView line, TRadicalForm& form)
{
    const QList<QStringView> fields = line.split(u';');
    if (fields.size() != 3 || IsDamagedText(line)) {
        return false;
    }
    QStringView number = fields[0].trimmed();
    const qsizetype apostrophes = number.count(u'\'');
    // One apostrophe is allowed, and only at the end: "120'" passes, while "120''" and "12'0" are
    // rejected.
    if (apostrophes > 1 || (apostrophes == 1 && !number.endsWith(u'\''))) {
        return false;
    }
    number.chop(apostrophes);
    bool ok = false;
    form.Number = number.toInt(&ok);
    form.Simplified = apostrophes == 1;
    form.RadicalChar = ParseCodePoint(fields[1]);
    form.Ideograph = ParseCodePoint(fields[2]);
    return ok && form.Number >= 1 && form.Number <= kRadicalCount && form.RadicalChar != 0 &&
           form.Ideograph != 0;
}

void ParseRadicalText(QStringView text, TRadicalData& data)
{
    TLineCursor lines(text);
    ParseEntryLines(lines, TCommentStyle::TrailingHash, data.Forms, data.File, ParseRadicalLine);
}

TRadicalData ReadRadicals(const QString& path)
{
    TRadicalData data;
    QString text;
    if (ReadSourceText(path, text, data.File)) {
        ParseRadicalText(text, data);
    }
    return data;
}

} // namespace qv::mkdata
