#pragma once

#include "core/chardata/table_codec.h"

#include <span>
#include <variant>
#include <vector>

namespace qv {

// Binds the fields of a table stream to the members of a plain row struct, so that a table kept
// as std::vector<TRow> is read and written through the generic codec.
template <class TRow> struct TFieldBinding {
    using TMember = std::variant<quint16 TRow::*, qint32 TRow::*, bool TRow::*, QString TRow::*>;
    TFieldDef fDef;
    TMember fMember;
};

template <class TRow> using TTableBinding = std::vector<TFieldBinding<TRow>>;

// A field bound to a member; the field type follows from the member's type.
template <class TRow>
TFieldBinding<TRow> BindField(const char* name, quint16 TRow::*member, bool required = false)
{
    return {{QString::fromLatin1(name), TFieldType::UInt16, 0, required}, member};
}

template <class TRow>
TFieldBinding<TRow> BindField(const char* name, qint32 TRow::*member, bool required = false)
{
    return {{QString::fromLatin1(name), TFieldType::Int32, 0, required}, member};
}

template <class TRow> TFieldBinding<TRow> BindField(const char* name, bool TRow::*member)
{
    return {{QString::fromLatin1(name), TFieldType::Boolean, 0, false}, member};
}

template <class TRow>
TFieldBinding<TRow> BindField(const char* name, QString TRow::*member, int size, bool required = false)
{
    return {{QString::fromLatin1(name), TFieldType::String, size, required}, member};
}

template <class TRow> TFieldList FieldsOf(const TTableBinding<TRow>& binding)
{
    TFieldList fields;
    fields.reserve(binding.size());
    for (const TFieldBinding<TRow>& field : binding)
        fields.push_back(field.fDef);
    return fields;
}

// Fills a record from a row. Numbers and booleans are always written as values; an empty text is
// an empty field.
template <class TRow>
void RowToRecord(const TTableBinding<TRow>& binding, const TRow& row, TTableRecord& record)
{
    record.resize(binding.size());
    for (std::size_t i = 0; i < binding.size(); ++i) {
        std::visit(
            [&](auto member) {
                using TValue = std::remove_cvref_t<decltype(row.*member)>;
                if constexpr (std::is_same_v<TValue, quint16>)
                    record[i] = static_cast<qint32>(row.*member);
                else
                    record[i] = row.*member;
            },
            binding[i].fMember);
    }
}

// Fills a row from a record read against FieldsOf(binding): an empty field becomes 0, false or
// an empty text.
template <class TRow>
void RecordToRow(const TTableBinding<TRow>& binding, const TTableRecord& record, TRow& row)
{
    for (std::size_t i = 0; i < binding.size() && i < record.size(); ++i) {
        std::visit(
            [&](auto member) {
                using TValue = std::remove_cvref_t<decltype(row.*member)>;
                if constexpr (std::is_same_v<TValue, quint16>) {
                    const auto* number = std::get_if<qint32>(&record[i]);
                    row.*member = number != nullptr ? static_cast<quint16>(*number) : quint16(0);
                } else {
                    const auto* value = std::get_if<TValue>(&record[i]);
                    row.*member = value != nullptr ? *value : TValue{};
                }
            },
            binding[i].fMember);
    }
}

// Appends the rows of one table read from the device's current position.
template <class TRow>
[[nodiscard]] TTableIoResult ReadRows(QIODevice& device, TTableFormat format,
                                      const TTableBinding<TRow>& binding, std::vector<TRow>& rows)
{
    return ReadTable(device, format, FieldsOf(binding), [&](const TTableRecord& record) {
        TRow row{};
        RecordToRow(binding, record, row);
        rows.push_back(std::move(row));
    });
}

// Writes the rows in the given order (row numbers into `rows`).
template <class TRow>
[[nodiscard]] TTableIoResult WriteRows(QIODevice& device, TTableFormat format,
                                       const TTableBinding<TRow>& binding, const std::vector<TRow>& rows,
                                       std::span<const quint32> order)
{
    return WriteTable(device, format, FieldsOf(binding), static_cast<qsizetype>(order.size()),
                      [&](qsizetype position, TTableRecord& record) {
                          RowToRecord(binding, rows[order[static_cast<std::size_t>(position)]], record);
                      });
}

} // namespace qv
