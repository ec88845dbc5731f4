// The binary table stream: "TPF0", a version, two empty definition lists and the record list,
// every item a tagged value.
#include "core/romanization/table_codec.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace qv {

namespace {

// One tag byte precedes every value in the stream. ReadValue rejects any other tag byte, so a new
// value kind needs a case there and a kind in TValue.
enum TTag : quint8 {
    tagListEnd = 0x00,
    tagListStart = 0x01,
    tagInt8 = 0x02,
    tagInt16 = 0x03,
    tagInt32 = 0x04,
    tagAsciiShort = 0x06,
    tagFalse = 0x08,
    tagTrue = 0x09,
    tagAsciiLong = 0x0C,
    tagUtf16 = 0x12,
    tagUtf8 = 0x14,
};

constexpr char Signature[4] = {'T', 'P', 'F', '0'};
// Serves both sides: the writer flushes once this many bytes have piled up, and the reader asks
// the device for at least this many whenever its buffer runs short.
constexpr qsizetype ReadAheadSize = 16384;
// Bounds SkipList's recursion, so a stream of nested list starts fails with an error instead of
// exhausting the stack.
constexpr int MaxListDepth = 32;

bool IsEmptyValue(const TFieldValue& value)
{
    // An empty string counts as no value, so it is written as an empty flag. ToFieldValue turns an
    // empty string read back into std::monostate, which keeps both directions in step.
    return std::holds_alternative<std::monostate>(value) ||
           (std::holds_alternative<QString>(value) && std::get<QString>(value).isEmpty());
}

// Collects the encoded stream and hands it to the device in pieces.
class TBinaryWriter {
public:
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
        // For example, 100 takes two bytes (tagInt8, 0x64), 200 takes three (tagInt16, C8 00) and
        // 40000 takes five.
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
        // UTF-8 is chosen only when it is strictly shorter than two bytes per code unit. "abc" (3
        // < 6) goes as 06 03 61 62 63. The empty string (0 < 0 fails), CJK text (three UTF-8 bytes
        // per character) and text with unpaired surrogates go as UTF-16 code units.
        if (utf8.size() < 2 * text.size() && text.isValidUtf16()) {
            // Every character is one UTF-8 byte exactly when the text is all ASCII. ASCII longer
            // than 255 bytes needs tagAsciiLong's 4-byte length, and ReadString decodes it as
            // Latin-1, which equals ASCII for those bytes.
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
        Int32LE(static_cast<qint32>(text.size()));
        for (const QChar ch : text) {
            char bytes[2];
            qToLittleEndian(ch.unicode(), bytes);
            Raw(bytes, 2);
        }
    }

    void Value(const TFieldValue& value)
    {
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
        // Below the threshold nothing is written unless forced. The buffer is cleared even after a
        // short write, and false then tells the caller to report the device's error.
        if (fBuffer.isEmpty() || (!force && fBuffer.size() < ReadAheadSize))
            return true;
        const qsizetype size = fBuffer.size();
        const qint64 written = fDevice.write(fBuffer);
        fBuffer.clear();
        return written == size;
    }

private:
    QIODevice& fDevice;
    QByteArray fBuffer;
};

// A value read from the stream.
struct TValue {
    enum TKind : quint8 { ListEnd, ListStart, Integer, Boolean, String } fKind = ListEnd;
    qint32 fInteger = 0;
    bool fBoolean = false;
    QString fText;
};

// Reads the stream through a read-ahead buffer. Every length is checked against what is left of
// the device before anything is allocated for it.
class TBinaryReader {
public:
    // fBufferStart starts at the device's current position, so Position() reports absolute device
    // offsets. The device size is taken once here, so later growth is not seen.
    explicit TBinaryReader(QIODevice& device)
        : fDevice(device), fBufferStart(device.pos()), fDeviceSize(device.size())
    {
    }

    const QString& Error() const { return fError; }
    qint64 Position() const { return fBufferStart + fBufferPos; }

    [[nodiscard]] bool Fail(const QString& error)
    {
        // Only the first error is kept, so an inner failure's message and position survive the
        // Fail calls of callers returning through it. The result is always false, for the `return
        // Fail(...)` idiom.
        if (fError.isEmpty())
            fError = QStringLiteral("%1 (at byte %2)").arg(error).arg(Position());
        return false;
    }

    [[nodiscard]] bool ReadBytes(qint64 count, const char*& data)
    {
        // The length is checked against what the device still holds before Fill runs, so a huge
        // length in a damaged stream fails at once without allocating. The returned pointer stays
        // valid only until the next read, which may refill and move the buffer.
        if (count < 0 || count > fDeviceSize - Position())
            return Fail(QStringLiteral("table stream ends early"));
        if (fBuffer.size() - fBufferPos < count && !Fill(count))
            return false;
        data = fBuffer.constData() + fBufferPos;
        fBufferPos += static_cast<qsizetype>(count);
        return true;
    }

    [[nodiscard]] bool ReadSignature()
    {
        const char* data = nullptr;
        if (!ReadBytes(4, data))
            return false;
        return std::equal(data, data + 4, Signature) || Fail(QStringLiteral("not a table stream"));
    }

    [[nodiscard]] bool ReadValue(TValue& value);

    // Skips the rest of a list whose start has been read, nested lists included.
    [[nodiscard]] bool SkipList(int depth)
    {
        if (depth > MaxListDepth)
            return Fail(QStringLiteral("lists nested too deeply"));
        TValue value;
        for (;;) {
            if (!ReadValue(value))
                return false;
            if (value.fKind == TValue::ListEnd)
                return true;
            if (value.fKind == TValue::ListStart && !SkipList(depth + 1))
                return false;
        }
    }

    [[nodiscard]] bool Expect(TValue::TKind kind, TValue& value, const char* what)
    {
        if (!ReadValue(value))
            return false;
        return value.fKind == kind || Fail(QStringLiteral("expected %1").arg(QLatin1StringView(what)));
    }

    // Moves the device back to the byte after the last one consumed.
    [[nodiscard]] bool Finish()
    {
        // Fill reads ahead past the consumed bytes. Seeking back to Position() leaves the device
        // just after the record list's end, for whatever reads it next.
        return fDevice.seek(Position()) || Fail(QStringLiteral("cannot position the stream"));
    }

private:
    [[nodiscard]] bool Fill(qint64 count)
    {
        // Consumed bytes are dropped and fBufferStart moves forward by their count, so Position()
        // is unchanged.
        fBufferStart += fBufferPos;
        fBuffer.remove(0, fBufferPos);
        fBufferPos = 0;
        // Asks for at least the missing bytes or ReadAheadSize, but no more than the device holds
        // after the buffer. Needing 4 bytes with 1 left in the buffer and 20000 bytes from buffer
        // start to device end asks for min(max(3, 16384), 19999) = 16384.
        const qint64 wanted = std::min<qint64>(std::max<qint64>(count - fBuffer.size(), ReadAheadSize),
                                               fDeviceSize - fBufferStart - fBuffer.size());
        const QByteArray more = fDevice.read(wanted);
        fBuffer.append(more);
        if (fBuffer.size() < count)
            return Fail(QStringLiteral("table stream ends early"));
        return true;
    }

    [[nodiscard]] bool ReadInt(int size, qint32& result)
    {
        const char* data = nullptr;
        if (!ReadBytes(size, data))
            return false;
        // The 1- and 2-byte forms are sign-extended: byte 0xFF reads as -1.
        if (size == 1)
            result = static_cast<qint8>(data[0]);
        else if (size == 2)
            result = qFromLittleEndian<qint16>(data);
        else
            result = qFromLittleEndian<qint32>(data);
        return true;
    }

    [[nodiscard]] bool ReadString(quint8 tag, QString& text);

    QIODevice& fDevice;
    QByteArray fBuffer;
    qsizetype fBufferPos = 0;
    qint64 fBufferStart = 0;
    qint64 fDeviceSize = 0;
    QString fError;
};

bool TBinaryReader::ReadValue(TValue& value)
{
    const char* data = nullptr;
    if (!ReadBytes(1, data))
        return false;
    const auto tag = static_cast<quint8>(data[0]);
    switch (tag) {
    case tagListEnd:
        value.fKind = TValue::ListEnd;
        return true;
    case tagListStart:
        value.fKind = TValue::ListStart;
        return true;
    case tagInt8:
    case tagInt16:
    case tagInt32:
        value.fKind = TValue::Integer;
        return ReadInt(tag == tagInt8 ? 1 : tag == tagInt16 ? 2 : 4, value.fInteger);
    case tagFalse:
    case tagTrue:
        value.fKind = TValue::Boolean;
        value.fBoolean = tag == tagTrue;
        return true;
    case tagAsciiShort:
    case tagAsciiLong:
    case tagUtf16:
    case tagUtf8:
        value.fKind = TValue::String;
        return ReadString(tag, value.fText);
    default:
        return Fail(QStringLiteral("unknown value tag 0x%1").arg(tag, 2, 16, QLatin1Char('0')));
    }
}

bool TBinaryReader::ReadString(quint8 tag, QString& text)
{
    qint32 length = 0;
    if (tag == tagAsciiShort) {
        const char* data = nullptr;
        if (!ReadBytes(1, data))
            return false;
        // The short form's length is one unsigned byte (0 to 255); the other forms read a signed
        // 4-byte length.
        length = static_cast<quint8>(data[0]);
    } else if (!ReadInt(4, length)) {
        return false;
    }
    // UTF-16 lengths count code units of two bytes each. Computing in qint64 keeps 2 * length from
    // overflowing.
    const qint64 byteCount = tag == tagUtf16 ? 2 * qint64(length) : qint64(length);
    const char* data = nullptr;
    if (length < 0 || !ReadBytes(byteCount, data))
        return Fail(QStringLiteral("bad string length %1").arg(length));
    if (tag == tagUtf8) {
        text = QString::fromUtf8(data, length);
    } else if (tag == tagUtf16) {
        text.resize(length);
        for (qint32 i = 0; i < length; ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(data + 2 * qint64(i)));
    } else {
        text = QString::fromLatin1(data, length);
    }
    return true;
}

TFieldValue ToFieldValue(TValue& value)
{
    // Text is moved out, so value.fText must not be relied on afterwards. An empty string becomes
    // std::monostate, as IsEmptyValue treats it on writing, and list kinds also give
    // std::monostate.
    switch (value.fKind) {
    case TValue::Integer:
        return value.fInteger;
    case TValue::Boolean:
        return value.fBoolean;
    case TValue::String:
        if (value.fText.isEmpty())
            return std::monostate{};
        return std::move(value.fText);
    default:
        return std::monostate{};
    }
}

// Reads the fields of one record after its update status, up to the record's end.
bool ReadRecordFields(TBinaryReader& reader, const TFieldList& fields, TTableRecord& record)
{
    // Each field is a Boolean empty flag, followed by a value only when the flag is false. Fields
    // past the end of `fields` are read and dropped, and fields missing from the stream stay
    // std::monostate. With two fields, "false 7, true, end" gives {7, empty}.
    record.assign(fields.size(), std::monostate{});
    TValue flag;
    TValue value;
    // field counts flags, empty or not, so it stays aligned with the field's position in the list.
    for (std::size_t field = 0;; ++field) {
        if (!reader.ReadValue(flag))
            return false;
        if (flag.fKind == TValue::ListEnd)
            break;
        if (flag.fKind != TValue::Boolean)
            return reader.Fail(QStringLiteral("expected a field's empty flag"));
        if (flag.fBoolean)
            continue;
        if (!reader.ReadValue(value))
            return false;
        if (value.fKind == TValue::ListStart || value.fKind == TValue::ListEnd)
            return reader.Fail(QStringLiteral("expected a field value"));
        if (field < fields.size())
            record[field] = ToFieldValue(value);
    }
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (const QString problem = CheckFieldValue(fields[field], record[field]); !problem.isEmpty())
            return reader.Fail(problem);
    }
    return true;
}

bool ReadHeader(TBinaryReader& reader)
{
    TValue value;
    if (!reader.ReadSignature() || !reader.Expect(TValue::Integer, value, "the stream version"))
        return false;
    // Only newer versions are rejected; an older version number is read with the same layout.
    if (value.fInteger > BinaryTableVersion)
        return reader.Fail(QStringLiteral("table stream version %1 is newer than %2")
                               .arg(value.fInteger)
                               .arg(BinaryTableVersion));
    // Field and index definitions: written empty, and ignored when not.
    for (const char* list : {"the field definitions", "the index definitions"}) {
        if (!reader.Expect(TValue::ListStart, value, list) || !reader.SkipList(1))
            return false;
    }
    return reader.Expect(TValue::ListStart, value, "the record list");
}

bool ReadRecords(TBinaryReader& reader, const TFieldList& fields, const TRecordSink& sink, qsizetype& count)
{
    TValue value;
    TTableRecord record;
    // Each record is a list start, an integer update status and the fields; ReadRecordFields
    // consumes the record's closing list end.
    for (;;) {
        if (!reader.ReadValue(value))
            return false;
        if (value.fKind == TValue::ListEnd)
            return true;
        if (value.fKind != TValue::ListStart)
            return reader.Fail(QStringLiteral("expected a record"));
        if (!reader.Expect(TValue::Integer, value, "a record's update status"))
            return false;
        // A deleted record is still parsed in full to reach the next one, then is neither handed
        // to the sink nor counted.
        const bool deleted = value.fInteger == DeletedRecordStatus;
        if (!ReadRecordFields(reader, fields, record))
            return false;
        if (!deleted) {
            // The same record object is reused for every record, so the sink gets a reference
            // whose contents the next record overwrites.
            sink(record);
            ++count;
        }
    }
}

} // namespace

TTableIoResult ReadBinaryTable(QIODevice& device, const TFieldList& fields, const TRecordSink& sink)
{
    // The reader takes the device's position and size up front and seeks back in Finish, which a
    // sequential device does not support.
    if (device.isSequential())
        return TTableIoResult::Failure(QStringLiteral("the table reader needs a random-access stream"));
    TBinaryReader reader(device);
    TTableIoResult result;
    if (!ReadHeader(reader) || !ReadRecords(reader, fields, sink, result.fRecords) || !reader.Finish())
        return TTableIoResult::Failure(reader.Error());
    return result;
}

TTableIoResult WriteBinaryTable(QIODevice& device, const TFieldList& fields, qsizetype rowCount,
                                const TRecordSource& source)
{
    TBinaryWriter writer(device);
    writer.Raw(Signature, 4);
    writer.Integer(BinaryTableVersion);
    // Empty field and index definition lists, then the record list.
    for (const quint8 tag : {tagListStart, tagListEnd, tagListStart, tagListEnd, tagListStart})
        writer.Byte(tag);
    TTableRecord record;
    for (qsizetype row = 0; row < rowCount; ++row) {
        // The record is reset to one empty value per field before each source call, so any field
        // the source leaves alone is written empty. If the source shrinks the record, its missing
        // fields are also treated as empty below.
        record.assign(fields.size(), std::monostate{});
        source(row, record);
        writer.Byte(tagListStart);
        // Every row is written with update status 0, never the deleted status.
        writer.Integer(0);
        for (std::size_t field = 0; field < fields.size(); ++field) {
            const TFieldValue& value = field < record.size() ? record[field] : TFieldValue{};
            // Each value is checked before it is written. The first invalid one ends the write,
            // with rows numbered from 1 in the message.
            if (const QString problem = CheckFieldValue(fields[field], value); !problem.isEmpty())
                return TTableIoResult::Failure(QStringLiteral("record %1: %2").arg(row + 1).arg(problem));
            // The flag comes first, and the value follows only for a non-empty field, matching
            // what ReadRecordFields expects.
            writer.Boolean(IsEmptyValue(value));
            if (!IsEmptyValue(value))
                writer.Value(value);
        }
        writer.Byte(tagListEnd);
        if (!writer.Flush(false))
            return TTableIoResult::Failure(device.errorString());
    }
    // Closes the record list opened in the header. The forced flush then writes whatever is still
    // buffered, however little.
    writer.Byte(tagListEnd);
    if (!writer.Flush(true))
        return TTableIoResult::Failure(device.errorString());
    return {true, {}, rowCount};
}

} // namespace qv
