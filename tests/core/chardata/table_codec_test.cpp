/*
 * Tests the table codec's two formats, binary and text block, by writing records through
 * WriteTable and reading them back through ReadTable or ReadBinaryTable over in-memory QBuffers.
 * Write and Read wrap each direction, and EncodedValue, BinaryStream, Le32 and TextBlock build or
 * cut exact byte sequences to compare against. The tests check round trips, the byte form chosen
 * for each value, where the reader stops in a longer stream, and that every malformed, truncated
 * or unfitting input gives a failed result with an error.
 */
#include "core/chardata/table_codec.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// The last member is false for every field, so any value may be left empty; the rejection test
// below marks its one field true and expects an empty value there to fail.
const TFieldList kFields{
    {QStringLiteral("id"), TFieldType::Int32, 0, false},
    {QStringLiteral("code"), TFieldType::UInt16, 0, false},
    {QStringLiteral("text"), TFieldType::String, 10, false},
    {QStringLiteral("flag"), TFieldType::Boolean, 0, false},
};

// Covers both ends of the Int32 range, 0 and 65535 for UInt16, non-ASCII text, a 200-character
// string and empty values. Each call builds a fresh vector, so results can be compared against it
// directly.
std::vector<TTableRecord> SampleRecords()
{
    return {
        {qint32(1), qint32(0x4E2D), QStringLiteral("zhong1"), true},
        {qint32(-70000), qint32(65535), QStringLiteral("lü4"), false},
        {qint32(2147483647), std::monostate{}, std::monostate{}, std::monostate{}},
        {qint32(-2147483647 - 1), qint32(0), QStringLiteral("中文"), true},
        {std::monostate{}, qint32(300), QString(200, u'a'), false},
    };
}

// The check is non-fatal, so the bytes written are returned even when writing failed.
QByteArray Write(TTableFormat format, const TFieldList& fields, const std::vector<TTableRecord>& records)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const TTableIoResult result =
        WriteTable(buffer, format, fields, static_cast<qsizetype>(records.size()),
                   [&](qsizetype row, TTableRecord& record) { record = records[row]; });
    EXPECT_TRUE(result) << result.Error.toStdString();
    return buffer.data();
}

// Keeps the buffer position after reading, so tests can see exactly where the reader stopped.
struct TReadBack {
    TTableIoResult Result;
    std::vector<TTableRecord> Records;
    qint64 EndPos = 0;
};

// Nothing is asserted here, so failure tests can inspect Result themselves.
TReadBack Read(TTableFormat format, const TFieldList& fields, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TReadBack back;
    back.Result =
        ReadTable(buffer, format, fields, [&](const TTableRecord& r) { back.Records.push_back(r); });
    back.EndPos = buffer.pos();
    return back;
}

// The bytes of one binary table with one record holding one non-empty value: what follows the
// record's "not empty" flag up to the record's end.
QByteArray EncodedValue(TFieldType type, const TFieldValue& value)
{
    // One field and one record holding one value, so everything except the value is fixed bytes.
    const QByteArray bytes = Write(TTableFormat::Binary, {{QStringLiteral("f"), type, 0, false}}, {{value}});
    const QByteArray prefix = QByteArray("TPF0\x03\xF4\x01\x01\x00\x01\x00\x01\x01\x02\x00\x08", 16);
    EXPECT_TRUE(bytes.startsWith(prefix));
    EXPECT_TRUE(bytes.endsWith(QByteArray("\x00\x00", 2)));
    // Strips the fixed prefix and the two closing bytes, leaving the value's tag and payload; for
    // "ab" that leaves four bytes.
    return bytes.mid(prefix.size(), bytes.size() - prefix.size() - 2);
}

// Le32(256) gives 00 01 00 00, the form the expected length prefixes use.
QByteArray Le32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

TEST(TableCodec, BothFormsRoundTripEveryFieldType)
{
    for (const TTableFormat format : {TTableFormat::Binary, TTableFormat::TextBlock}) {
        const TReadBack back = Read(format, kFields, Write(format, kFields, SampleRecords()));
        ASSERT_TRUE(back.Result) << back.Result.Error.toStdString();
        EXPECT_EQ(back.Records, SampleRecords());
        // Result.Records counts the records read, which is five for the sample.
        EXPECT_EQ(back.Result.Records, 5);
    }
}

// 128 no longer fits one signed byte and takes the two-byte form, and -128 still fits one. 40000
// exceeds the signed 16-bit range, so it takes four bytes. "lü4" is four bytes in UTF-8 against
// six in UTF-16, so UTF-8 wins; "中" is three against two, so UTF-16 wins; "ü" ties at two, and the
// expected bytes use the UTF-16 form.
TEST(TableCodec, ValuesTakeTheShortestFittingTag)
{
    const struct {
        TFieldType Type;
        TFieldValue Value;
        QByteArray fBytes;
    } cases[] = {
        {TFieldType::Int32, qint32(0), QByteArray("\x02\x00", 2)},
        {TFieldType::Int32, qint32(-128), QByteArray("\x02\x80", 2)},
        {TFieldType::Int32, qint32(128), QByteArray("\x03\x80\x00", 3)},
        {TFieldType::Int32, qint32(-32768), QByteArray("\x03\x00\x80", 3)},
        {TFieldType::UInt16, qint32(40000), QByteArray("\x04\x40\x9C\x00\x00", 5)},
        {TFieldType::Boolean, true, QByteArray("\x09")},
        {TFieldType::Boolean, false, QByteArray("\x08")},
        {TFieldType::String, QStringLiteral("ab"),
         QByteArray("\x06\x02"
                    "ab",
                    4)},
        {TFieldType::String, QString(256, u'x'), QByteArray("\x0C", 1) + Le32(256) + QByteArray(256, 'x')},
        {TFieldType::String, QStringLiteral("lü4"),
         QByteArray("\x14", 1) + Le32(4) +
             QByteArray("l\xC3\xBC"
                        "4")},
        {TFieldType::String, QStringLiteral("ü"),
         QByteArray("\x12", 1) + Le32(1) + QByteArray("\xFC\x00", 2)},
        {TFieldType::String, QStringLiteral("中"),
         QByteArray("\x12", 1) + Le32(1) + QByteArray("\x2D\x4E", 2)},
    };
    // Comparing hex strings makes a mismatch readable byte by byte.
    for (const auto& c : cases)
        EXPECT_EQ(EncodedValue(c.Type, c.Value).toHex(' '), c.fBytes.toHex(' '));
}

TEST(TableCodec, BinaryReaderStopsAtTheExactByteAfterItsTable)
{
    std::vector<TTableRecord> many;
    for (int i = 0; i < 3000; ++i) // well over one read-ahead chunk
        many.push_back({qint32(i), qint32(i % 7), QStringLiteral("row%1").arg(i), i % 2 == 0});
    const QByteArray first = Write(TTableFormat::Binary, kFields, many);
    const QByteArray second = Write(TTableFormat::Binary, kFields, SampleRecords());
    QBuffer buffer;
    // The second table and the trailing junk only read correctly if the first read consumed
    // exactly its own bytes.
    buffer.setData(first + second + QByteArray(50, '\x7F'));
    buffer.open(QIODevice::ReadOnly);
    qsizetype count = 0;
    ASSERT_TRUE(ReadBinaryTable(buffer, kFields, [&](const TTableRecord&) { ++count; }));
    EXPECT_EQ(count, 3000);
    // Asserting the position proves that read-ahead was given back and that the reader stopped on
    // the first table's last byte.
    EXPECT_EQ(buffer.pos(), first.size());
    std::vector<TTableRecord> records;
    ASSERT_TRUE(ReadBinaryTable(buffer, kFields, [&](const TTableRecord& r) { records.push_back(r); }));
    EXPECT_EQ(records, SampleRecords());
    EXPECT_EQ(buffer.pos(), first.size() + second.size());
}

// A hand-made stream: header, then the given record bytes and the end of the record list.
QByteArray BinaryStream(const QByteArray& records, qint32 version = 500)
{
    QByteArray bytes("TPF0\x03", 5);
    char versionBytes[2];
    // The version is written as two little-endian bytes, so only its low 16 bits count.
    qToLittleEndian(static_cast<qint16>(version), versionBytes);
    bytes.append(versionBytes, 2);
    bytes.append(QByteArray("\x01\x00\x01\x00\x01", 5));
    // The single zero byte closes the record list.
    return bytes + records + QByteArray(1, '\0');
}

TEST(TableCodec, DeletedRecordsAreSkippedAndDefinitionsIgnored)
{
    const TFieldList one{{QStringLiteral("n"), TFieldType::Int32, 0, false}};
    // Records with update status 0, 3 (deleted), 2; values 1, 2, 3.
    const QByteArray records("\x01\x02\x00\x08\x02\x01\x00"
                             "\x01\x02\x03\x08\x02\x02\x00"
                             "\x01\x02\x02\x08\x02\x03\x00",
                             21);
    TReadBack back = Read(TTableFormat::Binary, one, BinaryStream(records));
    ASSERT_TRUE(back.Result) << back.Result.Error.toStdString();
    EXPECT_EQ(back.Records, (std::vector<TTableRecord>{{qint32(1)}, {qint32(3)}}));

    // Non-empty definition lists, a missing field and an extra field are tolerated.
    QByteArray withDefinitions("TPF0\x02\x05\x01\x01\x06\x01x\x00\x00\x01\x00\x01", 16);
    withDefinitions +=
        QByteArray("\x01\x02\x00\x00", 4) + QByteArray("\x01\x02\x00\x08\x02\x07\x08\x02\x09\x00\x00", 11);
    back = Read(TTableFormat::Binary, one, withDefinitions);
    ASSERT_TRUE(back.Result) << back.Result.Error.toStdString();
    // The first record lacks the field and reads back empty, and the second record's extra value 9
    // is dropped.
    EXPECT_EQ(back.Records, (std::vector<TTableRecord>{{std::monostate{}}, {qint32(7)}}));
}

TEST(TableCodec, BinaryReaderRejectsBadStreams)
{
    // The field is marked true, so the "required field empty" case must fail.
    const TFieldList one{{QStringLiteral("n"), TFieldType::UInt16, 0, true}};
    const QByteArray record("\x01\x02\x00\x08\x02\x01\x00", 7);
    const struct {
        const char* fWhat;
        QByteArray fBytes;
    } cases[] = {
        {"newer version", BinaryStream(record, 501)},
        {"no signature", QByteArray("TPF1") + BinaryStream(record).mid(4)},
        {"unknown tag", BinaryStream(QByteArray("\x01\x02\x00\x08\x05\x00", 6))},
        {"string in a number field", BinaryStream(QByteArray("\x01\x02\x00\x08\x06\x01x\x00", 8))},
        {"number out of range", BinaryStream(QByteArray("\x01\x02\x00\x08\x04\x00\x00\x01\x00\x00", 10))},
        {"required field empty", BinaryStream(QByteArray("\x01\x02\x00\x09\x00", 5))},
        {"huge ASCII length", BinaryStream(QByteArray("\x01\x02\x00\x08\x0C\xFF\xFF\xFF\x7F", 9))},
        {"huge UTF-16 count", BinaryStream(QByteArray("\x01\x02\x00\x08\x12\x00\x00\x00\x40", 9))},
        {"negative length", BinaryStream(QByteArray("\x01\x02\x00\x08\x14\xFF\xFF\xFF\xFF", 9))},
        {"nested lists", BinaryStream(QByteArray()).left(9) + QByteArray(100, '\x01')},
        {"empty", QByteArray()},
    };
    // Each case must both fail and carry a non-empty error text.
    for (const auto& c : cases) {
        const TReadBack back = Read(TTableFormat::Binary, one, c.fBytes);
        EXPECT_FALSE(back.Result) << c.fWhat;
        EXPECT_FALSE(back.Result.Error.isEmpty()) << c.fWhat;
    }
}

// Each proper prefix, from zero bytes up, must fail rather than read back as a shorter valid
// table.
TEST(TableCodec, EveryTruncationFailsCleanly)
{
    for (const TTableFormat format : {TTableFormat::Binary, TTableFormat::TextBlock}) {
        const QByteArray whole = Write(format, kFields, SampleRecords());
        for (qsizetype size = 0; size < whole.size(); ++size)
            EXPECT_FALSE(Read(format, kFields, whole.left(size)).Result) << "size " << size;
    }
}

// The prefix counts bytes, two per UTF-16 unit: "ab" gives 04 00 00 00 61 00 62 00.
QByteArray TextBlock(const QString& text)
{
    QByteArray bytes = Le32(static_cast<qint32>(2 * text.size()));
    for (const QChar ch : text) {
        char unit[2];
        qToLittleEndian(ch.unicode(), unit);
        bytes.append(unit, 2);
    }
    return bytes;
}

TEST(TableCodec, TextBlockLinesFillFieldsInOrder)
{
    const TReadBack back = Read(TTableFormat::TextBlock, kFields,
                                TextBlock(QStringLiteral("1\t2\t\tTrue\r\n" // empty text field
                                                         "\r\n"             // empty line skipped
                                                         "3\t4\tab\t\r\n"   // trailing TAB: flag empty
                                                         "5\r\n"            // fewer parts
                                                         "6\t7\tcd\tfalse\textra\tparts\r\n"
                                                         "8\t9"))); // last line unended
    ASSERT_TRUE(back.Result) << back.Result.Error.toStdString();
    const std::vector<TTableRecord> expected{
        {qint32(1), qint32(2), std::monostate{}, true},
        {qint32(3), qint32(4), QStringLiteral("ab"), std::monostate{}},
        {qint32(5), std::monostate{}, std::monostate{}, std::monostate{}},
        {qint32(6), qint32(7), QStringLiteral("cd"), false},
        {qint32(8), qint32(9), std::monostate{}, std::monostate{}},
    };
    // An empty part reads as empty, a trailing TAB empties the last field, missing parts stay
    // empty, extra parts are dropped, an empty line makes no record, and an unended last line
    // still counts.
    EXPECT_EQ(back.Records, expected);

    const TReadBack empty = Read(TTableFormat::TextBlock, kFields, Le32(0) + QByteArray("rest"));
    ASSERT_TRUE(empty.Result);
    EXPECT_TRUE(empty.Records.empty());
    // A zero-length block reads nothing and stops right after its four-byte prefix, leaving "rest"
    // unread.
    EXPECT_EQ(empty.EndPos, 4);
}

TEST(TableCodec, TextBlockRejectsBadLengthsAndValues)
{
    const struct {
        const char* fWhat;
        QByteArray fBytes;
    } cases[] = {
        {"length beyond the data", Le32(0x7FFFFFF0) + QByteArray(10, 'a')},
        {"negative length", Le32(-2) + QByteArray(10, 'a')},
        {"odd length", Le32(3) + QByteArray(10, 'a')},
        {"number too big", TextBlock(QStringLiteral("1\t65536"))},
        {"not a number", TextBlock(QStringLiteral("x1"))},
        {"not a boolean", TextBlock(QStringLiteral("1\t2\tab\tmaybe"))},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Read(TTableFormat::TextBlock, kFields, c.fBytes).Result) << c.fWhat;
}

TEST(TableCodec, WritersRefuseValuesThatDoNotFit)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // All the writes share one buffer; only the returned result is checked.
    const auto write = [&](TTableFormat format, const TTableRecord& record) {
        return WriteTable(buffer, format, kFields, 1, [&](qsizetype, TTableRecord& r) { r = record; });
    };
    for (const TTableFormat format : {TTableFormat::Binary, TTableFormat::TextBlock}) {
        // 70000 exceeds UInt16, a string sits in the Int32 field, and a boolean sits in the String
        // field.
        EXPECT_FALSE(write(format, {qint32(1), qint32(70000)}));
        EXPECT_FALSE(write(format, {QStringLiteral("1")}));
        EXPECT_FALSE(write(format, {qint32(1), qint32(1), true}));
    }
    // A line break or TAB would change the text block's records.
    EXPECT_FALSE(write(TTableFormat::TextBlock, {qint32(1), qint32(1), QStringLiteral("a\tb")}));
    EXPECT_FALSE(write(TTableFormat::TextBlock, {qint32(1), qint32(1), QStringLiteral("a\r\nb")}));
    // The binary form stores strings with a length, so a TAB inside them is accepted.
    EXPECT_TRUE(write(TTableFormat::Binary, {qint32(1), qint32(1), QStringLiteral("a\tb")}));
}

} // namespace
