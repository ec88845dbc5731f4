// Writing the binary table stream.
#include "core/chardata/table_codec.h"
#include "core/chardata/table_codec_tags.h"

#include <QIODevice>
#include <QtEndian>

namespace qv {

namespace {

using namespace table_stream;

// Monostate and an empty QString both count as empty. Both are written as an empty flag with no
// value, and the reader turns either back into monostate.
bool IsEmptyValue(const TFieldValue& value)
{
    return std::holds_alternative<std::monostate>(value) ||
           (std::holds_alternative<QString>(value) && std::get<QString>(value).isEmpty());
}

// Collects the encoded stream and hands it to the device in pieces.
class TBinaryWriter {
public:
    // Reserves room for a full flush threshold plus the record that crosses it, since Flush only
    // runs between records.
    explicit TBinaryWriter(QIODevice& device) : fDevice(device) { fBuffer.reserve(2 * ReadAheadSize); }

    void Byte(quint8 value) { fBuffer.append(static_cast<char>(value)); }
    void Raw(const char* data, qsizetype size) { fBuffer.append(data, size); }

    void Int32LE(qint32 value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        Raw(bytes, 4);
    }

    // The shortest of the 1-, 2- and 4-byte integer forms that holds the value.
    void Integer(qint32 value)
    {
        // Example: 100 takes tagInt8 and one byte, 200 takes tagInt16 and two bytes, and 70000
        // takes tagInt32 and four bytes.
        if (value >= -128 && value <= 127) {
            Byte(tagInt8);
            Byte(static_cast<quint8>(static_cast<qint8>(value)));
        } else if (value >= -32768 && value <= 32767) {
            Byte(tagInt16);
            char bytes[2];
            qToLittleEndian(static_cast<qint16>(value), bytes);
            Raw(bytes, 2);
        } else {
            Byte(tagInt32);
            Int32LE(value);
        }
    }

    void Boolean(bool value) { Byte(value ? tagTrue : tagFalse); }

    // UTF-8 (ASCII) when that is shorter than UTF-16, else UTF-16 (also for the empty string).
    void String(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        // Example: "abc" is 3 UTF-8 bytes against 6 UTF-16 bytes, so it goes out as tagAsciiShort,
        // length 3, then the bytes. Two Chinese characters are 6 UTF-8 bytes against 4, so they go
        // out as UTF-16. Text that is not valid UTF-16 always goes out as UTF-16.
        if (utf8.size() < 2 * text.size() && text.isValidUtf16()) {
            // Equal sizes mean every character took one UTF-8 byte.
            const bool ascii = utf8.size() == text.size();
            if (ascii && utf8.size() <= 255) {
                Byte(tagAsciiShort);
                Byte(static_cast<quint8>(utf8.size()));
            } else {
                Byte(ascii ? tagAsciiLong : tagUtf8);
                Int32LE(static_cast<qint32>(utf8.size()));
            }
            Raw(utf8.constData(), utf8.size());
            return;
        }
        Byte(tagUtf16);
        // The UTF-16 length counts code units, not bytes, which matches the doubling in
        // ReadString.
        Int32LE(static_cast<qint32>(text.size()));
        for (const QChar ch : text) {
            char bytes[2];
            qToLittleEndian(ch.unicode(), bytes);
            Raw(bytes, 2);
        }
    }

    void Value(const TFieldValue& value)
    {
        // A monostate value writes nothing here; callers write its empty flag instead.
        if (const auto* number = std::get_if<qint32>(&value))
            Integer(*number);
        else if (const auto* flag = std::get_if<bool>(&value))
            Boolean(*flag);
        else if (const auto* text = std::get_if<QString>(&value))
            String(*text);
    }

    // Writes what has been collected once enough has piled up (or always, with `force`).
    [[nodiscard]] bool Flush(bool force)
    {
        // Below ReadAheadSize the bytes stay collected unless the flush is forced.
        if (fBuffer.isEmpty() || (!force && fBuffer.size() < ReadAheadSize))
            return true;
        const qsizetype size = fBuffer.size();
        const qint64 written = fDevice.write(fBuffer);
        // The buffer is cleared even after a short write. The false result makes the caller stop.
        fBuffer.clear();
        return written == size;
    }

private:
    QIODevice& fDevice;
    QByteArray fBuffer;
};

} // namespace

TTableIoResult WriteBinaryTable(QIODevice& device, const TFieldList& fields, qsizetype rowCount,
                                const TRecordSource& source)
{
    TBinaryWriter writer(device);
    // Mirrors what ReadHeader expects: the signature, the version, then the two definition lists,
    // both written empty.
    writer.Raw(Signature, 4);
    writer.Integer(BinaryTableVersion);
    // Empty field and index definition lists, then the record list.
    for (const quint8 tag : {tagListStart, tagListEnd, tagListStart, tagListEnd, tagListStart})
        writer.Byte(tag);
    TTableRecord record;
    for (qsizetype row = 0; row < rowCount; ++row) {
        // Each row starts with every field empty, so a source that sets only some fields leaves
        // the rest empty.
        record.assign(fields.size(), std::monostate{});
        source(row, record);
        writer.Byte(tagListStart);
        // Update status 0 is written for every record, so no record is written as deleted.
        writer.Integer(0);
        for (std::size_t field = 0; field < fields.size(); ++field) {
            // If the source shrinks the record, the missing fields are written as empty instead of
            // being read out of range.
            const TFieldValue& value = field < record.size() ? record[field] : TFieldValue{};
            // A failed check stops the write and reports the 1-based row number. Bytes already
            // flushed stay on the device.
            if (const QString problem = CheckFieldValue(fields[field], value); !problem.isEmpty())
                return TTableIoResult::Failure(QStringLiteral("record %1: %2").arg(row + 1).arg(problem));
            writer.Boolean(IsEmptyValue(value));
            if (!IsEmptyValue(value))
                writer.Value(value);
        }
        writer.Byte(tagListEnd);
        // Flush runs only after a whole record has been collected, so the device receives complete
        // records until the final forced flush.
        if (!writer.Flush(false))
            return TTableIoResult::Failure(device.errorString());
    }
    writer.Byte(tagListEnd);
    if (!writer.Flush(true))
        return TTableIoResult::Failure(device.errorString());
    // Records counts every row, since the writer skips none.
    return {true, {}, rowCount};
}

} // namespace qv
