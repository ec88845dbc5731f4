#include "mkdata/radical_reader.h"

#include <QList>

namespace qv::mkdata {

namespace {

constexpr int kRadicalCount = 214;

char32_t ParseCodePoint(QStringView field)
{
    bool ok = false;
    const uint code = field.trimmed().toUInt(&ok, 16);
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
    if (apostrophes > 1 || (apostrophes == 1 && !number.endsWith(u'\''))) {
        return false;
    }
    number.chop(apostrophes);
    bool ok = false;
    form.fNumber = number.toInt(&ok);
    form.fSimplified = apostrophes == 1;
    form.fRadicalChar = ParseCodePoint(fields[1]);
    form.fIdeograph = ParseCodePoint(fields[2]);
    return ok && form.fNumber >= 1 && form.fNumber <= kRadicalCount && form.fRadicalChar != 0 &&
           form.fIdeograph != 0;
}

void ParseRadicalText(QStringView text, TRadicalData& data)
{
    TLineCursor lines(text);
    QStringView line;
    TRadicalForm form;
    while (lines.Next(line)) {
        const qsizetype hash = line.indexOf(u'#');
        const QStringView content = (hash >= 0 ? line.left(hash) : line).trimmed();
        if (content.isEmpty()) {
            continue;
        }
        if (ParseRadicalLine(content, form)) {
            data.fForms.push_back(form);
            ++data.fFile.fEntries;
        } else {
            ++data.fFile.fSkipped;
        }
    }
}

TRadicalData ReadRadicals(const QString& path)
{
    TRadicalData data;
    QString text;
    if (ReadSourceText(path, text, data.fFile)) {
        ParseRadicalText(text, data);
    }
    return data;
}

} // namespace qv::mkdata
