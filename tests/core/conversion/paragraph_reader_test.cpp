// Reading running text a paragraph at a time, and where a long line is cut.

#include "core/conversion/paragraph_reader.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;

QStringList Paragraphs(const QByteArray& bytes, qsizetype limit = TParagraphReader::kDefaultLimit)
{
    QBuffer buffer;
    buffer.setData(bytes);
    EXPECT_TRUE(buffer.open(QIODevice::ReadOnly));
    TParagraphReader reader(buffer, limit);
    QStringList paragraphs;
    QString paragraph;
    while (reader.Next(paragraph))
        paragraphs << paragraph;
    EXPECT_FALSE(reader.Failed());
    return paragraphs;
}

TEST(ParagraphReader, LinesKeepTheirEndsAndTheLastNeedsNone)
{
    EXPECT_EQ(Paragraphs("a\r\n\nb"), (QStringList{u"a\r\n"_s, u"\n"_s, u"b"_s}));
    EXPECT_EQ(Paragraphs("a\n"), QStringList{u"a\n"_s});
    EXPECT_TRUE(Paragraphs(QByteArray()).isEmpty());
}

TEST(ParagraphReader, TextIsDecodedAsAWholeAcrossBlocks)
{
    // Characters of two, three and four bytes placed across every block boundary, and broken bytes.
    QByteArray bytes;
    while (bytes.size() < 200'000)
        bytes +=
            "ab\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80 \xFF\xE4\xB8"_ba + (bytes.size() % 7 == 0 ? "\n" : "");
    EXPECT_EQ(Paragraphs(bytes).join(QString()), QString::fromUtf8(bytes));
}

TEST(ParagraphReader, LongLinesAreCutWhereTheWordsStayTheSame)
{
    // Between Chinese and other text.
    EXPECT_EQ(Paragraphs(u"abc中文字def"_s.toUtf8(), 7), (QStringList{u"abc中文字"_s, u"def"_s}));
    // Inside a run of Chinese characters only at a multiple of the engine's piece from its start.
    const QString run(350, QChar(0x5728));
    const QStringList pieces = Paragraphs((u"x "_s + run).toUtf8(), 320);
    EXPECT_EQ(pieces, (QStringList{u"x "_s, run.first(300), run.sliced(300)}));
    // Other text after its last space, and never between the halves of a surrogate pair.
    EXPECT_EQ(Paragraphs("one two three", 9), (QStringList{u"one two "_s, u"three"_s}));
    EXPECT_EQ(Paragraphs(u"ab😀cd"_s.toUtf8(), 3), (QStringList{u"ab"_s, u"😀c"_s, u"d"_s}));
}

TEST(ParagraphReader, ALineOfTenMegabytesComesInBoundedPieces)
{
    const QByteArray line = QString(5'000'000, QChar(0x4E2D)).toUtf8() + QByteArray(2'000'000, 'x');
    const QStringList paragraphs = Paragraphs(line);
    qsizetype total = 0;
    for (const QString& paragraph : paragraphs) {
        EXPECT_LE(paragraph.size(), TParagraphReader::kDefaultLimit);
        total += paragraph.size();
    }
    EXPECT_EQ(total, 7'000'000);
}

} // namespace
} // namespace qv
