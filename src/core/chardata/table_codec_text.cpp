// The text block: a byte count, then UTF-16LE lines of TAB-separated fields.
#include "core/chardata/table_codec.h"

#include <QIODevice>
#include <QStringTokenizer>
#include <QtEndian>
#include <limits>

namespace qv {

namespace {

// These are the words AppendField writes for booleans. ParseField accepts them in any case.
const QString TrueText = QStringLiteral("True");
const QString FalseText = QStringLiteral("False");

// Converts one TAB-separated part to the field's type; false when the text does not fit.
bool ParseField(const TFieldDef& field, QStringView part, TFieldValue& value)
{
    // An empty part is an empty field, whatever the field's type.
    if (part.isEmpty()) {
        value = std::monostate{};
        return true;
    }
    bool ok = false;
    switch (field.Type) {
    case TFieldType::UInt16: {
        const uint number = part.toUInt(&ok);
        // A value above 0xFFFF fails the parse. The value is still assigned, but the false result
        // rejects the line.
        ok = ok && number <= 0xFFFF;
        value = static_cast<qint32>(number);
        return ok;
    }
    case TFieldType::Int32:
        value = part.toInt(&ok);
        return ok;
    case TFieldType::Boolean:
        // Example: "TRUE" and "false" are taken as words. "2" parses as a number and gives true,
        // "0" gives false, and "yes" fails.
        if (part.compare(TrueText, Qt::CaseInsensitive) == 0 ||
            part.compare(FalseText, Qt::CaseInsensitive) == 0) {
            value = part.compare(TrueText, Qt::CaseInsensitive) == 0;
            return true;
        }
        value = part.toInt(&ok) != 0;
        return ok;
    case TFieldType::String:
        value = part.toString();
        return true;
    }
    // Reached only for a type value outside the listed cases.
    return false;
}

// Splits one line into the record; parts beyond the last field are ignored.
QString ParseLine(const TFieldList& fields, QStringView line, TTableRecord& record)
{
    // Fields without a part, as when the line has fewer TABs than there are fields, stay empty.
    record.assign(fields.size(), std::monostate{});
    std::size_t field = 0;
    for (const QStringView part : qTokenize(line, u'\t')) {
        if (field >= fields.size())
            break;
        // The message quotes at most 40 characters of the part. String fields never fail here, so
        // the message only has to name booleans and numbers.
        if (!ParseField(fields[field], part, record[field]))
            return QStringLiteral("field %1: \"%2\" is not a %3")
                .arg(fields[field].Name, part.left(40).toString(),
                     fields[field].Type == TFieldType::Boolean ? QStringLiteral("boolean")
                                                               : QStringLiteral("number in range"));
        ++field;
    }
    // The check runs over every field after parsing, so missing parts are checked as empty values
    // too.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (QString problem = CheckFieldValue(fields[i], record[i]); !problem.isEmpty())
            return problem;
    }
    return {};
}

[[nodiscard]] bool ReadExactly(QIODevice& device, char* data, qint64 count)
{
    // Any short read, including -1 for an error, counts as a failure.
    return device.read(data, count) == count;
}

// Appends one field in its text form; false when a text would break the line structure.
bool AppendField(QString& text, const TFieldValue& value)
{
    // An empty value appends nothing, which leaves the field empty between its TABs.
    if (const auto* number = std::get_if<qint32>(&value)) {
        text += QString::number(*number);
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        text += *flag ? TrueText : FalseText;
    } else if (const auto* string = std::get_if<QString>(&value)) {
        // TAB separates fields and CR or LF ends lines, so a string holding any of them could not
        // be read back as the same record.
        if (string->contains(u'\t') || string->contains(u'\r') || string->contains(u'\n'))
            return false;
        text += *string;
    }
    return true;
}

} // namespace

TTableIoResult ReadTextBlock(QIODevice& device, const TFieldList& fields, const TRecordSink& sink)
{
    char countBytes[4];
    if (!ReadExactly(device, countBytes, 4))
        return TTableIoResult::Failure(QStringLiteral("text block ends before its length"));
    // The byte count is a little-endian signed 32-bit integer.
    const qint32 byteCount = qFromLittleEndian<qint32>(countBytes);
    TTableIoResult result;
    // A zero count means no lines: the result is success with no records, and the remaining device
    // size is not checked.
    if (byteCount == 0)
        return result;
    // For a sequential device, only the bytes already available can be counted.
    const qint64 left = device.isSequential() ? device.bytesAvailable() : device.size() - device.pos();
    // The count is checked against the bytes left before the buffer is allocated. An odd count
    // cannot hold whole UTF-16 units.
    if (byteCount < 0 || byteCount > left || byteCount % 2 != 0)
        return TTableIoResult::Failure(QStringLiteral("bad text block length %1").arg(byteCount));
    QByteArray bytes(byteCount, Qt::Uninitialized);
    if (!ReadExactly(device, bytes.data(), byteCount))
        return TTableIoResult::Failure(QStringLiteral("text block ends early"));
    // Each pair of bytes becomes one little-endian UTF-16 unit.
    QString text(byteCount / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(qFromLittleEndian<quint16>(bytes.constData() + 2 * i));

    TTableRecord record;
    qsizetype lineNumber = 0;
    for (QStringView line : qTokenize(text, u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (const QString problem = ParseLine(fields, line, record); !problem.isEmpty())
            return TTableIoResult::Failure(QStringLiteral("line %1: %2").arg(lineNumber).arg(problem));
        // record is reused and refilled for every line, so sink sees the same vector each time.
        sink(record);
        ++result.Records;
    }
    return result;
}

TTableIoResult WriteTextBlock(QIODevice& device, const TFieldList& fields, qsizetype rowCount,
                              const TRecordSource& source)
{
    // The whole block is built in memory first, because its byte count has to come before it.
    QString text;
    TTableRecord record;
    for (qsizetype row = 0; row < rowCount; ++row) {
        record.assign(fields.size(), std::monostate{});
        source(row, record);
        for (std::size_t field = 0; field < fields.size(); ++field) {
            const TFieldValue& value = field < record.size() ? record[field] : TFieldValue{};
            if (const QString problem = CheckFieldValue(fields[field], value); !problem.isEmpty())
                return TTableIoResult::Failure(QStringLiteral("record %1: %2").arg(row + 1).arg(problem));
            // Fields are separated by TABs, with no TAB after the last field.
            if (field > 0)
                text += u'\t';
            if (!AppendField(text, value))
                return TTableIoResult::Failure(QStringLiteral("record %1: field %2 holds a TAB or line break")
                                                   .arg(row + 1)
                                                   .arg(fields[field].Name));
        }
        // Every line, the last one included, ends with CR LF, which ReadTextBlock strips when
        // reading.
        text += QStringLiteral("\r\n");
    }
    const qint64 byteCount = 2 * qint64(text.size());
    // The count prefix is a signed 32-bit value, so a larger block cannot be described.
    if (byteCount > std::numeric_limits<qint32>::max())
        return TTableIoResult::Failure(QStringLiteral("text block too large"));
    // Four bytes for the count, then two bytes per UTF-16 unit.
    QByteArray bytes(4 + byteCount, Qt::Uninitialized);
    qToLittleEndian(static_cast<qint32>(byteCount), bytes.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian(text[i].unicode(), bytes.data() + 4 + 2 * i);
    // The whole block goes out in one write. A short write fails with the device's error text.
    if (device.write(bytes) != bytes.size())
        return TTableIoResult::Failure(device.errorString());
    return {true, {}, rowCount};
}

} // namespace qv
