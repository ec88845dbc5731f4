/*
 * Tests for TQVIniFile, which loads INI text from bytes, text or a file, answers reads by section
 * and key without regard to case, changes lines in place on writes, and renders the result with
 * ToText or ToBytes. Each test loads a known input, reads or changes it, and compares the rendered
 * output exactly. This pins down what a rewrite keeps: line order, stray lines, values as written
 * and the original spelling of names. ReadAll returns an empty array when the file cannot be
 * opened, so a comparison fails rather than the test stopping.
 */
#include "core/settings/ini_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(IniFile, KeepsOrderExactValuesAndIgnoresCase)
{
    TQVIniFile ini;
    // The input starts with a UTF-8 byte order mark and mixes CRLF with LF endings. Both are gone
    // from ToText later. The value's outer spaces, its quotes and its backslash stay exactly as
    // written, and only the first '=' splits key from value.
    ini.LoadFromBytes(
        "\xEF\xBB\xBF[Zeta]\r\nb= spaced value \r\na=\"quoted\"\\n\r\n\r\n[alpha]\nKey=中文=x\n");
    EXPECT_EQ(ini.ReadSections(), (QStringList{u"Zeta"_s, u"alpha"_s}));
    // Keys come back in file order, b before a, not sorted, and the section name matches in any
    // case.
    EXPECT_EQ(ini.ReadSection(u"ZETA"), (QStringList{u"b"_s, u"a"_s}));
    EXPECT_EQ(ini.ReadString(u"zeta", u"B", {}), u" spaced value "_s);
    EXPECT_EQ(ini.ReadString(u"Zeta", u"a", {}), u"\"quoted\"\\n"_s);
    EXPECT_EQ(ini.ReadString(u"Alpha", u"key", {}), u"中文=x"_s);

    // Writing to an existing key keeps the key's spelling (Key, not KEY) and changes only its
    // value. A new key goes to the end of its section, and a new section goes to the end of the
    // file.
    ini.WriteString(u"ALPHA", u"NEW", u"1"_s);
    ini.WriteString(u"alpha", u"KEY", u"y"_s);
    ini.WriteString(u"Beta", u"k", u"v"_s);
    // Each section is followed by one added blank line on output, so the blank line read under
    // Zeta stays and a second follows it.
    EXPECT_EQ(ini.ToText(),
              u"[Zeta]\nb= spaced value \na=\"quoted\"\\n\n\n[alpha]\nKey=y\nNEW=1\n\n[Beta]\nk=v\n\n"_s);
}

TEST(IniFile, WritesWithOrWithoutBomAndCrLfAndReadsBack)
{
    TQVIniFile ini;
    ini.WriteString(u"S", u"k", u"värde"_s);
    // An empty options value gives LF endings and no byte order mark, and ä is written as its two
    // UTF-8 bytes.
    EXPECT_EQ(ini.ToBytes({}), QByteArray("[S]\nk=v\xC3\xA4rde\n\n"));
    // {true, true} turns on both the byte order mark and CRLF endings, as the expected bytes show.
    const QByteArray withBom = ini.ToBytes({true, true});
    EXPECT_EQ(withBom, QByteArray("\xEF\xBB\xBF[S]\r\nk=v\xC3\xA4rde\r\n\r\n"));
    TQVIniFile back;
    back.LoadFromBytes(withBom);
    // Loading strips the mark and the CRs, and writing with the same options brings back the
    // identical bytes.
    EXPECT_EQ(back.ToBytes({true, true}), withBom);
}

TEST(IniFile, KeepsStrayLinesAndMergesRepeatedSections)
{
    // Text before the first header, a comment, a line without '=' and a line with an empty key are
    // all kept in place. The second header [a] matches [A] without case, so its lines join that
    // section.
    const QByteArray text = "stray before\n[A]\n; comment\nno equals sign\nk=1\n=novalue\n[a]\nk=2\nm=3\n";
    TQVIniFile ini;
    ini.LoadFromBytes(text);
    EXPECT_EQ(ini.ReadSections(), QStringList{u"A"_s});
    EXPECT_EQ(ini.ReadInteger(u"A", u"k", 0), 1); // the first of repeated keys reads
    EXPECT_EQ(ini.ReadInteger(u"A", u"m", 0), 3);
    // The merged section is written once, under the first header's spelling, with both k lines
    // kept in order.
    EXPECT_EQ(ini.ToText(), u"stray before\n[A]\n; comment\nno equals sign\nk=1\n=novalue\nk=2\nm=3\n\n"_s);
    // Afterwards neither k=1 nor k=2 answers a read, so every line with that key is removed.
    ini.DeleteKey(u"a", u"K");
    EXPECT_FALSE(ini.ValueExists(u"A", u"k"));
    EXPECT_EQ(ini.ReadSection(u"A"), QStringList{u"m"_s});
}

TEST(IniFile, LineBreaksInWrittenTextCannotAddLines)
{
    TQVIniFile ini;
    // The value holds CR, LF and text shaped like a header and a key.
    ini.WriteString(u"S", u"k", u"one\r\n[Evil]\nx=1"_s);
    TQVIniFile back;
    back.LoadFromText(ini.ToText());
    EXPECT_EQ(back.ReadSections(), QStringList{u"S"_s});
    // Each line break becomes one space, so CR plus LF gives two. The value therefore comes back
    // on one line, and no Evil section appears.
    EXPECT_EQ(back.ReadString(u"S", u"k", {}), u"one  [Evil] x=1"_s);
}

TEST(IniFile, RewritingKeepsWhatWasRead)
{
    // Trailing CRs, several byte order marks after a blank line, a header with a CR inside that comes
    // twice and keys that cannot read back: a rewrite changes nothing.
    static const char raw[] =
        "\n\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF[S]\nk=v\r\r\r\nm=1\n[a\rb]\nx=1\n[a\rb]\ny=2\n";
    TQVIniFile ini;
    // sizeof minus one keeps every byte of the literal and drops only its terminating zero.
    ini.LoadFromBytes(QByteArray(raw, sizeof(raw) - 1));
    // The CR inside the header is listed as a space, yet ReadSection still finds the section under
    // the name with the CR, and its two copies merge.
    EXPECT_EQ(ini.ReadSections(), (QStringList{u"S"_s, u"a b"_s}));
    EXPECT_EQ(ini.ReadSection(u"a\rb"), (QStringList{u"x"_s, u"y"_s}));
    // The trailing CRs do not become part of the value.
    EXPECT_EQ(ini.ReadString(u"S", u"k", {}), u"v"_s);
    // Each of these keys would read back as a header, a comment, a different key or a blank key.
    // WriteString therefore skips them, and the section's keys stay k and m, as the next check
    // shows.
    for (const QString& key : {u"[T]"_s, u";x"_s, u"a=b"_s, u" "_s})
        ini.WriteString(u"S", key, u"1"_s);
    EXPECT_EQ(ini.ReadSection(u"S"), (QStringList{u"k"_s, u"m"_s}));
    // Reloading the written bytes, with LF or with CRLF, gives the same text as before, so a load
    // and save cycle changes nothing.
    for (const bool crLf : {false, true}) {
        TQVIniFile back;
        back.LoadFromBytes(ini.ToBytes({true, crLf}));
        EXPECT_EQ(back.ToText(), ini.ToText());
    }
}

TEST(IniFile, TypedValuesFallBackToTheirDefaults)
{
    TQVIniFile ini;
    ini.LoadFromText(u"[S]\ni=42\nneg= -7 \nhex=$FF000000\nhex2=0x10\nbad=12abc\nbig=99999999999\n"
                     u"t=True\nf=false\nn=2\nflt=1.5\nwrong=x\n");
    EXPECT_EQ(ini.ReadInteger(u"S", u"i", 0), 42);
    // Spaces around a number are allowed.
    EXPECT_EQ(ini.ReadInteger(u"S", u"neg", 0), -7);
    // A $ prefix reads hexadecimal. A value above the signed range comes back as the negative int
    // with the same bits, so casting back to unsigned restores it.
    EXPECT_EQ(static_cast<quint32>(ini.ReadInteger(u"S", u"hex", 0)), 0xFF000000U);
    EXPECT_EQ(ini.ReadInteger(u"S", u"hex2", 0), 16);
    // Trailing letters fall back to the default, and so does a number too large for an int on the
    // next check.
    EXPECT_EQ(ini.ReadInteger(u"S", u"bad", 5), 5);
    EXPECT_EQ(ini.ReadInteger(u"S", u"big", 5), 5);
    EXPECT_EQ(ini.ReadInteger(u"S", u"missing", 5), 5);
    EXPECT_TRUE(ini.ReadBool(u"S", u"t", false));
    EXPECT_FALSE(ini.ReadBool(u"S", u"f", true));
    // Any nonzero number counts as true, while text that is no known word keeps the default.
    EXPECT_TRUE(ini.ReadBool(u"S", u"n", false));
    EXPECT_TRUE(ini.ReadBool(u"S", u"wrong", true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(u"S", u"flt", 0), 1.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(u"S", u"wrong", 2.5), 2.5);
    ini.WriteBool(u"S", u"w", true);
    ini.WriteFloat(u"S", u"x", 0.1);
    // Booleans are written as 1, and doubles in a short form, 0.1 with no trailing digits.
    EXPECT_EQ(ini.ReadString(u"S", u"w", {}), u"1"_s);
    EXPECT_EQ(ini.ReadString(u"S", u"x", {}), u"0.1"_s);
}

TEST(IniFile, EraseAndRenameSections)
{
    TQVIniFile ini;
    ini.LoadFromText(u"[One]\na=1\n[Two]\nb=2\n[Three]\nc=3\n");
    // Renaming onto an existing name replaces that section. The old Two and its b are gone, and
    // Three's c now reads under the new spelling TWO.
    ini.RenameSection(u"three", u"TWO");
    EXPECT_EQ(ini.ReadSections(), (QStringList{u"One"_s, u"TWO"_s}));
    EXPECT_EQ(ini.ReadInteger(u"Two", u"c", 0), 3);
    EXPECT_FALSE(ini.ValueExists(u"Two", u"b"));
    // EraseSection finds the section without regard to case.
    ini.EraseSection(u"one");
    EXPECT_FALSE(ini.SectionExists(u"One"));
    EXPECT_EQ(ini.ReadInteger(u"two", u"c", 0), 3);
}

TEST(IniFile, SaveReplacesTheFileAndFailsCleanly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"test.ini"_s);
    TQVIniFile ini;
    ini.WriteString(u"S", u"k", u"v"_s);
    ASSERT_TRUE(ini.SaveToFile(fileName, {}));
    ini.WriteString(u"S", u"k", u"w"_s);
    // The second save replaces the file's contents rather than appending to them, as the next
    // check shows.
    ASSERT_TRUE(ini.SaveToFile(fileName, {}));
    EXPECT_EQ(ReadAll(fileName), QByteArray("[S]\nk=w\n\n"));

    // A missing parent folder makes SaveToFile return false rather than create it.
    EXPECT_FALSE(ini.SaveToFile(dir.filePath(u"no/such/folder/test.ini"_s), {}));
    TQVIniFile missing;
    // A failed load returns false and leaves the object empty.
    EXPECT_FALSE(missing.LoadFromFile(dir.filePath(u"none.ini"_s)));
    EXPECT_TRUE(missing.ReadSections().isEmpty());
}

TEST(IniFile, DamagedBytesLoadWithoutLosingTheRest)
{
    TQVIniFile ini;
    // Bytes that are not valid text, including a zero byte kept by the sizeof length, do not stop
    // the load, and later keys still read.
    static const char raw[] = "[S]\nbad=\xFF\xFE\x00zz\nok=1\n[unterminated\nx=2\n";
    ini.LoadFromBytes(QByteArray(raw, sizeof(raw) - 1));
    EXPECT_EQ(ini.ReadInteger(u"S", u"ok", 0), 1);
    EXPECT_TRUE(ini.ValueExists(u"S", u"bad"));
    EXPECT_EQ(ini.ReadInteger(u"S", u"x", 0), 2); // "[unterminated" is a stray line of section S
}
