/*
 * Checks how source files are read. A bzip2 file is decoded across concatenated streams and within
 * a size limit, and a cut-off stream keeps its whole lines. Plain text loses its byte order mark.
 * Lines may end in LF, CRLF or CR. A JavaScript template literal has its escapes undone without
 * being evaluated, and only a module.exports wrapper is unwrapped.
 */
#include "mkdata/js_template.h"
#include "mkdata/source_file.h"
#include "mkdata_fixtures.h"

#include <gtest/gtest.h>

using namespace qv::mkdata;
using namespace qv::mkdata::test;

namespace {

// Clears result before each read, so flags from an earlier file do not carry over. The returned
// success must match result.Read.
QString Read(const QString& path, TSourceReadResult& result)
{
    QString text;
    result = {};
    EXPECT_EQ(ReadSourceText(path, text, result), result.Read);
    return text;
}

} // namespace

TEST(SourceFile, Bz2IsReadWholeAcrossStreamsAndCutOffStreamsKeepTheirCompleteLines)
{
    const TFixtureDir dir;
    TSourceReadResult result;
    // Two bzip2 streams are joined back to back, and both must be decoded. The CRLF of the second
    // stream is kept as it is.
    const QByteArray twoStreams = Bz2("first line\n") + Bz2("\xE4\xB8\xAD second\r\nthird\n");
    EXPECT_EQ(Read(dir.Write(QStringLiteral("two.bz2"), twoStreams), result),
              QStringLiteral("first line\n中 second\r\nthird\n"));
    EXPECT_TRUE(result.Ok());

    // A stream cut in the middle: the lines before the cut are kept, the partial one is dropped.
    QByteArray text;
    for (int i = 0; i < 40000; ++i) {
        text += "line " + QByteArray::number(i) + "\n";
    }
    // Block size 1 means 100 kB blocks. About 430 kB of text makes several blocks, so cutting at
    // two thirds still leaves whole blocks to decode.
    const QByteArray whole = Bz2(text, 1); // several blocks, so that the first ones decode
    const QString cut = Read(dir.Write(QStringLiteral("cut.bz2"), whole.left(whole.size() * 2 / 3)), result);
    EXPECT_TRUE(result.Read);
    EXPECT_FALSE(result.Complete);
    EXPECT_FALSE(result.Message.isEmpty());
    // Only the one partial line at the cut is counted as skipped.
    EXPECT_EQ(result.Skipped, 1);
    EXPECT_GT(cut.size(), 100000);
    EXPECT_TRUE(cut.endsWith(u'\n'));
    // The kept text must be an exact prefix of the original.
    EXPECT_TRUE(QString::fromLatin1(text).startsWith(cut));

    // Garbage after the magic decodes to nothing: the file is not read.
    Read(dir.Write(QStringLiteral("bad.bz2"), "BZh9 this is not bzip2 data at all"), result);
    // The bzip2 signature alone is not enough: the file counts as found but not read.
    EXPECT_TRUE(result.Found);
    EXPECT_FALSE(result.Read);
}

TEST(SourceFile, DecompressionStopsAtTheSizeLimit)
{
    const QByteArray big = Bz2(QByteArray(100000, 'a'));
    QByteArray out;
    bool complete = true;
    QString message;
    // A 1000-byte limit on 100,000 bytes of output still returns true, but marks the result
    // incomplete and explains why.
    EXPECT_TRUE(DecompressBz2(big, out, 1000, complete, message));
    EXPECT_FALSE(complete);
    EXPECT_LE(out.size(), 1000);
    EXPECT_FALSE(message.isEmpty());
}

TEST(SourceFile, MissingFilesAndPlainTextWithByteOrderMark)
{
    TSourceReadResult result;
    Read(QStringLiteral("/nonexistent/source.txt"), result);
    EXPECT_FALSE(result.Found);
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.Message.isEmpty());

    const TFixtureDir dir;
    // The byte order mark is dropped, and the invalid byte 0xFF becomes U+FFFD. The read still
    // counts as Ok, and IsDamagedText is what detects the replacement character.
    EXPECT_EQ(Read(dir.Write(QStringLiteral("plain.txt"), "\xEF\xBB\xBFplain\xFF\n"), result),
              QStringLiteral("plain\uFFFD\n"));
    EXPECT_TRUE(result.Ok());
    EXPECT_TRUE(IsDamagedText(QStringLiteral("plain\uFFFD")));
    EXPECT_FALSE(IsDamagedText(QStringLiteral("中文")));
}

TEST(SourceFile, LinesEndAtLfCrLfAndCr)
{
    // CRLF is one break and a lone CR is another. "\n\n" yields an empty line, and the
    // unterminated "d" is still returned.
    TLineCursor lines(u"a\r\nb\rc\n\nd");
    QStringList seen;
    QStringView line;
    while (lines.Next(line)) {
        seen.append(line.toString());
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(),
                                 QStringLiteral("d")}));
}

TEST(JsTemplate, EscapesAreUndoneAndNothingIsEvaluated)
{
    struct TCase {
        const char16_t* Js;
        const char16_t* Text;
    };
    // Escapes are undone, and a backslash before a newline joins the lines. CR and CRLF inside the
    // literal become LF. A ${...} substitution is replaced by U+FFFD rather than run, and each
    // malformed escape or trailing backslash yields U+FFFD.
    const TCase cases[] = {
        {u"module.exports = `a\\nb\\tc`;", u"a\nb\tc"},
        {u"x = `tick \\` slash \\\\ dollar \\$ {}`", u"tick ` slash \\ dollar $ {}"},
        {u"`\\u0041\\u{1F600}\\x42`", u"A\U0001F600B"},
        {u"`joined \\\nline`", u"joined line"},
        {u"`cr\r\nlf\rend`", u"cr\nlf\nend"},
        {u"`sub ${danger()} after`", u"sub \uFFFD after"},
        {u"`bad \\xZZ \\u{110000} \\1 \\08`", u"bad \uFFFDZZ \uFFFD{110000} \uFFFD \uFFFD8"},
        {u"`ends with backslash\\", u"ends with backslash\uFFFD"},
    };
    for (const TCase& c : cases) {
        QString text;
        bool closed = false;
        ASSERT_TRUE(ExtractJsTemplate(QStringView(c.Js), text, closed))
            << QString::fromUtf16(c.Js).toStdString();
        EXPECT_EQ(text, QString::fromUtf16(c.Text)) << QString::fromUtf16(c.Js).toStdString();
    }
    QString text;
    bool closed = true;
    // An unclosed template still succeeds, with closed false and the text up to the end. Input
    // without a backquote fails.
    EXPECT_TRUE(ExtractJsTemplate(u"`never closed", text, closed));
    EXPECT_FALSE(closed);
    EXPECT_EQ(text, QStringLiteral("never closed"));
    EXPECT_FALSE(ExtractJsTemplate(u"no template here", text, closed));
}

TEST(JsTemplate, OnlyAModuleExportIsUnwrapped)
{
    bool complete = false;
    // Only a module.exports template is unwrapped. A plain file holding a backquote comes back
    // unchanged, and an export left open returns its text with complete false.
    EXPECT_EQ(UnwrapJsText(QStringLiteral("module.exports = `inside`;\n"), complete),
              QStringLiteral("inside"));
    EXPECT_TRUE(complete);
    // A plain file that merely holds a backquote is taken as it is.
    const QString plain = QStringLiteral("中 中 [zhong1] /the `quoted` middle/\n");
    EXPECT_EQ(UnwrapJsText(plain, complete), plain);
    EXPECT_TRUE(complete);
    EXPECT_EQ(UnwrapJsText(QStringLiteral("module.exports = `cut"), complete), QStringLiteral("cut"));
    EXPECT_FALSE(complete);
}
