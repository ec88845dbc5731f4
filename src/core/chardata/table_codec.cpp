/*
 * Picks the binary or text-block codec for a table read or write, and checks one value against its
 * field definition.
 */
#include "core/chardata/table_codec.h"

namespace qv {

TTableIoResult ReadTable(QIODevice& device, TTableFormat format, const TFieldList& fields,
                         const TRecordSink& sink)
{
    // Any format other than Binary is treated as a text block.
    if (format == TTableFormat::Binary)
        return ReadBinaryTable(device, fields, sink);
    return ReadTextBlock(device, fields, sink);
}

TTableIoResult WriteTable(QIODevice& device, TTableFormat format, const TFieldList& fields,
                          qsizetype rowCount, const TRecordSource& source)
{
    if (format == TTableFormat::Binary)
        return WriteBinaryTable(device, fields, rowCount, source);
    return WriteTextBlock(device, fields, rowCount, source);
}

QString CheckFieldValue(const TFieldDef& field, const TFieldValue& value)
{
    // An empty string counts as empty whatever the field type, so a blank UInt16 field passes
    // unless it is required.
    const bool empty = std::holds_alternative<std::monostate>(value) ||
                       (std::holds_alternative<QString>(value) && std::get<QString>(value).isEmpty());
    if (empty)
        return field.Required ? QStringLiteral("field %1 may not be empty").arg(field.Name) : QString();
    switch (field.Type) {
    case TFieldType::UInt16:
        if (!std::holds_alternative<qint32>(value))
            return QStringLiteral("field %1 needs a number").arg(field.Name);
        // The range is that of quint16: 65535 fits, while 65536 or -1 is rejected.
        if (const qint32 number = std::get<qint32>(value); number < 0 || number > 0xFFFF)
            return QStringLiteral("field %1: %2 is not an unsigned 16-bit number")
                .arg(field.Name)
                .arg(number);
        return {};
    case TFieldType::Int32:
        return std::holds_alternative<qint32>(value)
                   ? QString()
                   : QStringLiteral("field %1 needs a number").arg(field.Name);
    case TFieldType::Boolean:
        return std::holds_alternative<bool>(value)
                   ? QString()
                   : QStringLiteral("field %1 needs a boolean").arg(field.Name);
    // A string field's Size is not checked here.
    case TFieldType::String:
        return std::holds_alternative<QString>(value)
                   ? QString()
                   : QStringLiteral("field %1 needs a text").arg(field.Name);
    }
    // Reached only when the type holds a value outside the four enumerators.
    return QStringLiteral("field %1 has an unknown type").arg(field.Name);
}

} // namespace qv
