#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <variant>
#include <vector>

class QIODevice;

namespace qv {

// The two stream forms of an in-memory table, used by the character tables and the pattern
// tables alike. The codec knows nothing of the tables: it reads and writes records of values
// against a list of field definitions, matched by position.
//
// Text block: an int32 LE byte count N, then N bytes of UTF-16LE text, one line per record (CR LF),
// fields separated by TAB; numbers in decimal, booleans "True"/"False", an empty field as nothing.
//
// Binary table stream: "TPF0", the version 500 as an integer value, an empty field-definition
// list, an empty index-definition list and the record list, all as tagged values. Each record is
// a list of its update status and, per field, an "is empty" flag followed by the value when set.

enum class TFieldType : quint8 {
    UInt16, // unsigned 16-bit number
    Int32,  // signed 32-bit number
    Boolean,
    String, // text; fSize gives its longest length in characters
};

struct TFieldDef {
    QString Name;
    TFieldType Type = TFieldType::String;
    int Size = 0;
    // A required field may not be empty: a record without it is rejected as damaged.
    bool Required = false;
};
using TFieldList = std::vector<TFieldDef>;

// One field's value. std::monostate is an empty field; number fields hold qint32; an empty
// string counts as an empty field.
using TFieldValue = std::variant<std::monostate, qint32, bool, QString>;
// One value per field, in field order.
using TTableRecord = std::vector<TFieldValue>;

struct TTableIoResult {
    bool Ok = true;
    QString Error;
    // Records read (deleted ones not counted) or written.
    qsizetype Records = 0;

    explicit operator bool() const { return Ok; }
    static TTableIoResult Failure(QString error) { return {false, std::move(error), 0}; }
};

// Receives every record read. The record holds one value per field, converted to the field's
// type (an empty field is std::monostate).
using TRecordSink = std::function<void(const TTableRecord& record)>;
// Fills `record` (one empty value per field) with the values of row `row`, 0 <= row < rowCount.
using TRecordSource = std::function<void(qsizetype row, TTableRecord& record)>;

enum class TTableFormat : quint8 { TextBlock, Binary };

// Reads one table from the device's current position. The binary reader reads ahead and then
// leaves the device at the exact byte after the table, so a second table can follow; the device
// must be random-access. Every length read is bounded by what is left of the device. Fails on a
// newer version, an unknown tag, a value of the wrong type, a truncated or garbled stream.
[[nodiscard]] TTableIoResult ReadTable(QIODevice& device, TTableFormat format, const TFieldList& fields,
                                       const TRecordSink& sink);
// Writes rowCount records at the device's current position. Fails on a value that does not fit
// its field (wrong type, number out of range, a text field holding TAB, CR or LF in a text block)
// or a failed write.
[[nodiscard]] TTableIoResult WriteTable(QIODevice& device, TTableFormat format, const TFieldList& fields,
                                        qsizetype rowCount, const TRecordSource& source);

[[nodiscard]] TTableIoResult ReadBinaryTable(QIODevice& device, const TFieldList& fields,
                                             const TRecordSink& sink);
[[nodiscard]] TTableIoResult WriteBinaryTable(QIODevice& device, const TFieldList& fields, qsizetype rowCount,
                                              const TRecordSource& source);
[[nodiscard]] TTableIoResult ReadTextBlock(QIODevice& device, const TFieldList& fields,
                                           const TRecordSink& sink);
[[nodiscard]] TTableIoResult WriteTextBlock(QIODevice& device, const TFieldList& fields, qsizetype rowCount,
                                            const TRecordSource& source);

// The binary stream's version; newer streams are refused.
inline constexpr qint32 BinaryTableVersion = 500;
// The update status of a deleted record; such records are skipped on reading.
inline constexpr qint32 DeletedRecordStatus = 3;

// Checks that a value fits a field: the right type, a number in range. Empty values fit unless the
// field is required. Returns an empty text when it fits, else what is wrong.
QString CheckFieldValue(const TFieldDef& field, const TFieldValue& value);

} // namespace qv
