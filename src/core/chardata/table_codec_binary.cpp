// Reading the binary table stream: "TPF0", a version, two definition lists and the record list,
// every item a tagged value.
#include "core/chardata/table_codec.h"
#include "core/chardata/table_codec_tags.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>

namespace qv {

namespace {

using namespace table_stream;

// A value read from the stream.
struct TValue {
    // Only the member that matches Kind is meaningful. ReadValue sets Kind and that member and
    // leaves the others as they were, so one TValue can be reused across reads.
    enum TKind : quint8 { ListEnd, ListStart, Integer, Boolean, String } Kind = ListEnd;
    qint32 IntValue = 0;
    bool BoolValue = false;
    QString Text;
};

// Reads the stream through a read-ahead buffer. Every length is checked against what is left of
// the device before anything is allocated for it.
class TBinaryReader {
public:
    // fBufferStart starts at the device's current position, so the stream may begin partway into
    // the device. fDeviceSize is taken once here and bounds every later length check.
    explicit TBinaryReader(QIODevice& device)
        : fDevice(device), fBufferStart(device.pos()), fDeviceSize(device.size())
    {
    }

    const QString& Error() const { return fError; }
    // The absolute device offset of the next unconsumed byte: where the buffer starts plus how far
    // into it reading has got.
    qint64 Position() const { return fBufferStart + fBufferPos; }

    [[nodiscard]] bool Fail(const QString& error)
    {
        // Only the first failure is recorded, so an outer caller that fails again after an inner
        // failure keeps the original message and offset. It always returns false so callers can
        // return it directly.
        if (fError.isEmpty())
            fError = QStringLiteral("%1 (at byte %2)").arg(error).arg(Position());
        return false;
    }

    [[nodiscard]] bool ReadBytes(qint64 count, const char*& data)
    {
        // Negative counts and counts past the device's end are rejected before Fill can grow the
        // buffer, so a damaged length cannot force a large allocation. The returned pointer points
        // into fBuffer and holds only until the next read, because Fill removes and appends bytes.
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
        // Compares exactly four bytes with Signature. On a mismatch Fail records the error and the
        // result is false.
        return std::equal(data, data + 4, Signature) || Fail(QStringLiteral("not a table stream"));
    }

    [[nodiscard]] bool ReadValue(TValue& value);

    // Skips the rest of a list whose start has been read, nested lists included.
    [[nodiscard]] bool SkipList(int depth)
    {
        // depth counts the lists already open. The header starts skipping at 1, so at most
        // MaxListDepth levels are accepted.
        if (depth > MaxListDepth)
            return Fail(QStringLiteral("lists nested too deeply"));
        TValue value;
        for (;;) {
            if (!ReadValue(value))
                return false;
            if (value.Kind == TValue::ListEnd)
                return true;
            // A ListStart recurses one level deeper. Integers, booleans and strings are read and
            // dropped.
            if (value.Kind == TValue::ListStart && !SkipList(depth + 1))
                return false;
        }
    }

    [[nodiscard]] bool Expect(TValue::TKind kind, TValue& value, const char* what)
    {
        if (!ReadValue(value))
            return false;
        return value.Kind == kind || Fail(QStringLiteral("expected %1").arg(QLatin1StringView(what)));
    }

    // Moves the device back to the byte after the last one consumed.
    [[nodiscard]] bool Finish()
    {
        // Fill may have read past the end of the table stream, so the device is seeked back to
        // Position() for whatever the caller reads next.
        return fDevice.seek(Position()) || Fail(QStringLiteral("cannot position the stream"));
    }

private:
    [[nodiscard]] bool Fill(qint64 count)
    {
        // Drops the consumed bytes from the front and moves fBufferStart forward by the same
        // amount, so Position() stays the same.
        fBufferStart += fBufferPos;
        fBuffer.remove(0, fBufferPos);
        fBufferPos = 0;
        // Reads at least ReadAheadSize and at least what is still missing, but never past the
        // device's end. Example: with 10 bytes left in the buffer and count 20, it asks for
        // max(10, 16384) = 16384 bytes, or fewer near the end.
        const qint64 wanted = std::min<qint64>(std::max<qint64>(count - fBuffer.size(), ReadAheadSize),
                                               fDeviceSize - fBufferStart - fBuffer.size());
        const QByteArray more = fDevice.read(wanted);
        fBuffer.append(more);
        // A short device read leaves too few bytes. The buffer keeps what arrived, but the call
        // fails.
        if (fBuffer.size() < count)
            return Fail(QStringLiteral("table stream ends early"));
        return true;
    }

    [[nodiscard]] bool ReadInt(int size, qint32& result)
    {
        const char* data = nullptr;
        if (!ReadBytes(size, data))
            return false;
        // Each width is sign-extended to qint32. The multi-byte forms are little-endian.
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
        value.Kind = TValue::ListEnd;
        return true;
    case tagListStart:
        value.Kind = TValue::ListStart;
        return true;
    case tagInt8:
    case tagInt16:
    case tagInt32:
        value.Kind = TValue::Integer;
        // The tag picks the width: one byte for tagInt8, two for tagInt16, four for tagInt32.
        return ReadInt(tag == tagInt8 ? 1 : tag == tagInt16 ? 2 : 4, value.IntValue);
    case tagFalse:
    case tagTrue:
        value.Kind = TValue::Boolean;
        value.BoolValue = tag == tagTrue;
        return true;
    case tagAsciiShort:
    case tagAsciiLong:
    case tagUtf16:
    case tagUtf8:
        value.Kind = TValue::String;
        return ReadString(tag, value.Text);
    default:
        return Fail(QStringLiteral("unknown value tag 0x%1").arg(tag, 2, 16, QLatin1Char('0')));
    }
}

bool TBinaryReader::ReadString(quint8 tag, QString& text)
{
    qint32 length = 0;
    // The short ASCII form has a one-byte length (0 to 255). Every other string form has a signed
    // 32-bit length.
    if (tag == tagAsciiShort) {
        const char* data = nullptr;
        if (!ReadBytes(1, data))
            return false;
        length = static_cast<quint8>(data[0]);
    } else if (!ReadInt(4, length)) {
        return false;
    }
    // For UTF-16 the length counts code units of two bytes each, so it is doubled in 64 bits to
    // avoid overflow. For the other forms it is already a byte count.
    const qint64 byteCount = tag == tagUtf16 ? 2 * qint64(length) : qint64(length);
    const char* data = nullptr;
    // A negative length is reported as a bad length. A length running past the device's end fails
    // in ReadBytes first, and Fail keeps that earlier message.
    if (length < 0 || !ReadBytes(byteCount, data))
        return Fail(QStringLiteral("bad string length %1").arg(length));
    if (tag == tagUtf8) {
        text = QString::fromUtf8(data, length);
    } else if (tag == tagUtf16) {
        // Each code unit is decoded little-endian on its own, so a surrogate pair passes through
        // as two units.
        text.resize(length);
        for (qint32 i = 0; i < length; ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(data + 2 * qint64(i)));
    } else {
        // Both ASCII forms are decoded as Latin-1, one character per byte.
        text = QString::fromLatin1(data, length);
    }
    return true;
}

// Moves the text out of value, so value.Text must not be relied on afterwards. An empty string and
// the list kinds become an empty field (std::monostate), which matches the writer's treatment of
// empty strings.
TFieldValue ToFieldValue(TValue& value)
{
    switch (value.Kind) {
    case TValue::Integer:
        return value.IntValue;
    case TValue::Boolean:
        return value.BoolValue;
    case TValue::String:
        if (value.Text.isEmpty())
            return std::monostate{};
        return std::move(value.Text);
    default:
        return std::monostate{};
    }
}

// Reads the fields of one record after its update status, up to the record's end.
bool ReadRecordFields(TBinaryReader& reader, const TFieldList& fields, TTableRecord& record)
{
    // Every field starts empty, so a record that lists fewer fields than fields.size() leaves the
    // rest empty.
    record.assign(fields.size(), std::monostate{});
    TValue flag;
    TValue value;
    // Each field is a Boolean empty flag, followed by a value only when the flag is false. The
    // record's ListEnd ends the loop.
    for (std::size_t field = 0;; ++field) {
        if (!reader.ReadValue(flag))
            return false;
        if (flag.Kind == TValue::ListEnd)
            break;
        if (flag.Kind != TValue::Boolean)
            return reader.Fail(QStringLiteral("expected a field's empty flag"));
        // True means empty: no value follows, and the field stays monostate.
        if (flag.BoolValue)
            continue;
        if (!reader.ReadValue(value))
            return false;
        if (value.Kind == TValue::ListStart || value.Kind == TValue::ListEnd)
            return reader.Fail(QStringLiteral("expected a field value"));
        // Values beyond the known fields are still read, so the stream stays in step, and are then
        // dropped.
        if (field < fields.size())
            record[field] = ToFieldValue(value);
    }
    // The check runs after the whole record is read, so missing fields are checked as empty values
    // too. Any non-empty problem text fails the read.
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
    // Only newer versions are refused. Older or equal versions are read with this same layout.
    if (value.IntValue > BinaryTableVersion)
        return reader.Fail(QStringLiteral("table stream version %1 is newer than %2")
                               .arg(value.IntValue)
                               .arg(BinaryTableVersion));
    // Field and index definitions: written empty, and ignored when not.
    for (const char* list : {"the field definitions", "the index definitions"}) {
        // SkipList(1) consumes the list's contents through its ListEnd, whatever they hold.
        if (!reader.Expect(TValue::ListStart, value, list) || !reader.SkipList(1))
            return false;
    }
    // Leaves the reader just inside the record list, where ReadRecords starts.
    return reader.Expect(TValue::ListStart, value, "the record list");
}

bool ReadRecords(TBinaryReader& reader, const TFieldList& fields, const TRecordSink& sink, qsizetype& count)
{
    TValue value;
    TTableRecord record;
    for (;;) {
        // Each record is a ListStart, an integer update status, then its fields through the
        // record's ListEnd. The ListEnd of the record list ends the loop.
        if (!reader.ReadValue(value))
            return false;
        if (value.Kind == TValue::ListEnd)
            return true;
        if (value.Kind != TValue::ListStart)
            return reader.Fail(QStringLiteral("expected a record"));
        if (!reader.Expect(TValue::Integer, value, "a record's update status"))
            return false;
        // Deleted records are still read and checked in full, to reach the next record, but are
        // neither passed to sink nor counted.
        const bool deleted = value.IntValue == DeletedRecordStatus;
        if (!ReadRecordFields(reader, fields, record))
            return false;
        if (!deleted) {
            // sink receives the same vector for every record, refilled each time, so contents
            // passed earlier are overwritten.
            sink(record);
            ++count;
        }
    }
}

} // namespace
TTableIoResult ReadBinaryTable(QIODevice& device, const TFieldList& fields, const TRecordSink& sink)
{
    // Finish seeks back over read-ahead bytes and every length check uses size(), so both need
    // random access.
    if (device.isSequential())
        return TTableIoResult::Failure(QStringLiteral("the table reader needs a random-access stream"));
    TBinaryReader reader(device);
    TTableIoResult result;
    // The first failure stops the chain. reader.Error() then holds the first recorded message with
    // its byte offset.
    if (!ReadHeader(reader) || !ReadRecords(reader, fields, sink, result.Records) || !reader.Finish())
        return TTableIoResult::Failure(reader.Error());
    return result;
}

} // namespace qv
