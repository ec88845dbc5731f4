// Reading exchange files: the own format's header and rows, CEDICT lines, definitions with notes
// and attributes, the tidying of a row and the splitting of a file into rows. No character data is
// needed here: the romanization columns are in stored form.

#include "core/chardata/char_data.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/dictionary/dictionary_import.h"
#include "core/dictionary/exchange_text.h"
#include "core/dictionary/import_rows.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;

// The data is built once from an empty directory and never loaded by DataModuleCreate; these tests
// use it only as an argument.
const TdmCharData& NoCharData()
{
    static const TdmCharData data{QString()};
    return data;
}

// The header is parsed again for every row. A failed parse is reported with the row text, but the
// partly filled row is still returned so the test goes on.
TImportRow TabRow(const QString& Header, const QString& Row, const TImportDefContext& Context = {})
{
    TImportRow row;
    EXPECT_TRUE(ParseTabRow(NoCharData(), Row, ParseImportHeader(Header), Context, row)) << Row.toStdString();
    return row;
}

TEST(ImportHeader, ColumnsByPrefixMarksAndSchemes)
{
    // "traditional chars" is still taken as Traditional, in lower case with extra words. The "+"
    // is recorded in Plus, not in the column kind.
    const TImportHeader header =
        ParseImportHeader(u"+Simplified\ttraditional chars\tMandarin_2\tDefinitions (English)"_s);
    ASSERT_EQ(header.Columns.size(), 4u);
    EXPECT_EQ(header.Columns[0].Kind, TImportColumn::Simplified);
    EXPECT_TRUE(header.Columns[0].Plus);
    EXPECT_EQ(header.Columns[1].Kind, TImportColumn::Traditional);
    EXPECT_FALSE(header.Columns[1].Plus);
    EXPECT_EQ(header.Columns[2].Scheme, 2);
    EXPECT_EQ(header.Columns[3].Kind, TImportColumn::Definitions);
    EXPECT_TRUE(header.Usable());

    struct TCase {
        QString Header;
        bool Usable;
    };
    // A header needs a character column and a usable reading column. Cantonese_5 is out of range
    // where Cantonese_4 is accepted. Empty and unknown columns are tolerated.
    const TCase cases[] = {
        {u"Traditional\tMandarin"_s, false}, // no scheme digit: the column is ignored
        {u"Simplified\tCantonese_5"_s, false}, {u"Simplified\tCantonese_4"_s, true},
        {u"Mandarin_0\tDefinitions"_s, false}, {u"\tTraditional\tnonsense\tMandarin_1"_s, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ParseImportHeader(c.Header).Usable(), c.Usable) << c.Header.toStdString();
    // Twenty header cells yield fifteen columns.
    EXPECT_EQ(ParseImportHeader(QStringList(20, u"Level"_s).join(u'\t')).Columns.size(), 15u);
    // The Cantonese digit 3 gives scheme 24, while Mandarin_2 gave scheme 2: the two languages map
    // their digits differently.
    EXPECT_EQ(ParseImportHeader(u"Cantonese_3\tx"_s).Columns[0].Scheme, 24);
}

TEST(ImportTabRow, ReadsColumnsAndStoredForms)
{
    // Worked values: "nü3" is stored as "nv3", level 12 comes back as DictMaxLevel, and rank
    // 300000000 is held at 200000000.
    const TImportRow row =
        TabRow(u"Traditional\t+Simplified\tMandarin_0\tCantonese_0\tLevel\tRank\tFrequency"_s,
               u"女\t女\tnü3\tneui5\t12\t300000000\t77"_s);
    EXPECT_EQ(row.Word.Traditional, u"女"_s);
    EXPECT_EQ(row.Word.Simplified, u"女"_s); // the mark is kept apart from the text
    EXPECT_TRUE(row.PlusSimp);
    EXPECT_FALSE(row.PlusTrad);
    EXPECT_EQ(row.Word.Mandarin, u"nv3"_s);
    EXPECT_EQ(row.Word.Cantonese, u"neui5"_s);
    EXPECT_EQ(row.Word.Level, DictMaxLevel);
    EXPECT_EQ(row.Word.Rank, 200000000);
    EXPECT_EQ(row.Word.Frequency, 77u);

    // Missing fields stay absent; a row without characters is refused.
    const TImportRow shortRow = TabRow(u"Simplified\tMandarin_0\tRank\tFrequency"_s, u"好\thao3"_s);
    EXPECT_EQ(shortRow.Word.Rank, -1);
    EXPECT_EQ(std::int32_t(shortRow.Word.Frequency), -1);
    TImportRow none;
    // An empty simplified cell leaves the row without characters, so ParseTabRow returns false.
    EXPECT_FALSE(
        ParseTabRow(NoCharData(), u"\thao3"_s, ParseImportHeader(u"Simplified\tMandarin_0"_s), {}, none));
}

TEST(ImportTabRow, SegmentationCodesIncludingTheExportDigits)
{
    struct TCase {
        QString Code;
        QString Suffix;
        int SegFreq;
        int SegSpec;
    };
    // Codes 1 and 5 set SegSpec only, and 2, 3 and 4 set SegFreq to 48, 32 and 16. The values 48,
    // 32 and 16 are also accepted as they are, while 7 sets nothing. A suffix of "1" adds
    // SegSpecSuffix, "x" adds nothing, and 4 with suffix 1 sets both.
    const TCase cases[] = {
        {u"1"_s, u"0"_s, 0, SegSpecBelow},
        {u"5"_s, u"0"_s, 0, SegSpecAbove},
        {u"2"_s, u"0"_s, 48, 0},
        {u"3"_s, u"0"_s, 32, 0},
        {u"4"_s, u"0"_s, 16, 0},
        {u"48"_s, u"0"_s, 48, 0},
        {u"32"_s, u"0"_s, 32, 0},
        {u"16"_s, u"0"_s, 16, 0},
        {u"7"_s, u"0"_s, 0, 0},
        {u"0"_s, u"1"_s, 0, SegSpecSuffix},
        {u"1"_s, u"x"_s, 0, SegSpecBelow},
        {u"4"_s, u"1"_s, 16, SegSpecSuffix},
    };
    for (const TCase& c : cases) {
        const TImportRow row = TabRow(u"Simplified\tMandarin_0\tSeg_Frequency\tSeg_Suffix"_s,
                                      u"好\thao3\t"_s + c.Code + u'\t' + c.Suffix);
        EXPECT_EQ(row.Word.SegFreq, c.SegFreq) << c.Code.toStdString();
        EXPECT_EQ(row.Word.SegSpec, c.SegSpec) << c.Code.toStdString() << '/' << c.Suffix.toStdString();
    }
}

TEST(ImportDefsCell, AttributesNotesAndKnownNamesOnly)
{
    QStringList pos = {u"- (-)=0"_s, u"verb (v)=5"_s};
    QStringList cats = {u"- (-)=0"_s, u"food (fd)=3"_s};
    // The context gives definition language 2 and points at both lists, so the test can check
    // afterwards that parsing left them as they were.
    const TImportDefContext context{2, &pos, &cats};
    const TDefsDataArray defs =
        ParseDefsCell(u"to eat< P=v C=fd L=14 Q=9 R=12 X=1 >{informal}/food< P=zz(y C=qq X=12 >"_s, context);
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0].DefText, u"to eat"_s);
    EXPECT_EQ(defs[0].Notes, u"informal"_s);
    EXPECT_EQ(defs[0].POSID, 5);
    EXPECT_EQ(defs[0].CatID, 3);
    EXPECT_EQ(defs[0].Level, DictMaxLevel);
    EXPECT_EQ(defs[0].Frequency, 9);
    EXPECT_EQ(defs[0].Rank, 12);
    EXPECT_EQ(defs[0].Flags, Def_UserFlag1);
    EXPECT_EQ(defs[0].Language, 2);
    // Unknown short texts name nothing and add nothing to the lists.
    EXPECT_EQ(defs[1].POSID, 0);
    EXPECT_EQ(defs[1].CatID, 0);
    EXPECT_EQ(defs[1].Flags, Def_UserFlag1 | Def_UserFlag2);
    EXPECT_EQ(pos.size(), 2);
    EXPECT_EQ(cats.size(), 2);

    // A cell of blanks yields no definitions.
    EXPECT_TRUE(ParseDefsCell(u"  "_s, context).empty());
    // A leading slash yields an empty first definition rather than being skipped.
    const TDefsDataArray leadingSlash = ParseDefsCell(u"/a"_s, context);
    ASSERT_EQ(leadingSlash.size(), 2u);
    EXPECT_EQ(leadingSlash[0].DefText, QString());
}

TEST(ImportDefsCell, EscapedTextsReadBackUnchanged)
{
    // Each text holds a character with a role in the cell syntax: slash, tab and line breaks,
    // angle brackets, braces, and backslashes including a trailing one.
    const QStringList texts = {u"either/or"_s, u"a\tb\r\nc"_s, u"x < y >"_s, u"set {a}"_s,
                               u"back\\slash\\"_s};
    QStringList cell;
    for (const QString& text : texts)
        cell << EscapeExchangeText(text) + u"< R=1 >{"_s + EscapeExchangeText(u"n}{/"_s) + u'}';
    const TDefsDataArray defs = ParseDefsCell(cell.join(u'/'), {});
    ASSERT_EQ(defs.size(), std::size_t(texts.size()));
    for (std::size_t i = 0; i < defs.size(); ++i) {
        EXPECT_EQ(defs[i].DefText, texts[qsizetype(i)]);
        EXPECT_EQ(defs[i].Notes, u"n}{/"_s);
        EXPECT_EQ(defs[i].Rank, 1);
    }
}

TEST(ImportNotes, SplitAtTheBraceThatClosesTheLastOne)
{
    struct TCase {
        QString Text;
        QString Kept;
        QString Notes;
    };
    // For "a {b {c}}", the final "}" closes the group opened after "a ". The notes become "b {c}",
    // and the kept text "a" loses its trailing blank.
    const TCase cases[] = {
        {u"China {country}"_s, u"China"_s, u"country"_s},
        {u"a {b {c}}"_s, u"a"_s, u"b {c}"_s},
        {u"a {b}c}"_s, u"a"_s, u"b}c"_s},        // unbalanced: the leftmost inner "{"
        {u"a b}"_s, u"a b}"_s, QString()},       // no "{" at all
        {u"x {a} y"_s, u"x {a} y"_s, QString()}, // the notes must end the text
        {u"{only notes}"_s, QString(), u"only notes"_s},
    };
    for (const TCase& c : cases) {
        TDefsData def;
        def.DefText = c.Text;
        SplitDefNotes(def);
        EXPECT_EQ(def.DefText, c.Kept) << c.Text.toStdString();
        EXPECT_EQ(def.Notes, c.Notes) << c.Text.toStdString();
    }
}

TEST(ImportCEDictRow, FormsReadingAndDefinitions)
{
    TImportRow row;
    // The line holds the traditional form, a blank, the simplified form, the reading in brackets
    // and slash-separated definitions. "{old}" becomes the notes of the second definition.
    ASSERT_TRUE(ParseCEDictRow(u"中國 中国 [Zhong1 guo2] /China/Middle Kingdom {old}/"_s, 1, row));
    EXPECT_EQ(row.Word.Traditional, u"中國"_s);
    EXPECT_EQ(row.Word.Simplified, u"中国"_s);
    EXPECT_EQ(row.Word.Mandarin, u"Zhong1 guo2"_s);
    // CEDICT lines carry no Cantonese reading.
    EXPECT_TRUE(row.Word.Cantonese.isEmpty());
    ASSERT_EQ(row.Defs.size(), 2u);
    EXPECT_EQ(row.Defs[0].DefText, u"China"_s);
    EXPECT_EQ(row.Defs[1].Notes, u"old"_s);

    // "nu:3" is stored as "nv3", as the own format stores "nü3".
    ASSERT_TRUE(ParseCEDictRow(u"女 女 [nu:3] /female/"_s, 1, row));
    EXPECT_EQ(row.Word.Mandarin, u"nv3"_s);

    // Refused: a comment line, an empty reading, no definitions, a single form, and a reading
    // without brackets.
    for (const QString& bad : {u"# comment [a] /b/"_s, u"中 中 [] /x/"_s, u"中 中 [zhong1] //"_s,
                               u"中中 [zhong1] /x/"_s, u"中 中 zhong1 /x/"_s})
        EXPECT_FALSE(ParseCEDictRow(bad, 1, row)) << bad.toStdString();
}

TEST(ImportCEDictRow, LongAndSupplementaryFormsAreRefusedWithTheirReason)
{
    TImportRow row;
    const QString eleven = QString(11, u'中');
    // Parsing does not check length; CheckImportWord refuses the eleven-character forms as
    // Invalid.
    ASSERT_TRUE(ParseCEDictRow(QString(eleven + u' ' + eleven + u" [a] /x/"_s), 1, row));
    EXPECT_EQ(CheckImportWord(NoCharData(), row.Word), TImportRowFault::Invalid);

    // U+20000 and U+20001: split at the blank, never between the halves of a character.
    const QString wide = u"\U00020000\U00020001"_s;
    ASSERT_TRUE(ParseCEDictRow(QString(wide + u' ' + wide + u" [a1 b1] /x/"_s), 1, row));
    EXPECT_EQ(row.Word.Traditional, wide);
    EXPECT_EQ(row.Word.Simplified, wide);
    // Each form is two characters but four UTF-16 units, and the reason given is OutsideBmp, not
    // length.
    EXPECT_EQ(CheckImportWord(NoCharData(), row.Word), TImportRowFault::OutsideBmp);
}

TEST(ImportCleanDefs, CrossReferencesAndLiteralMarks)
{
    // Notes are put back in braces so one string compares text and notes together.
    const auto texts = [](const TDefsDataArray& defs) {
        QStringList out;
        for (const TDefsData& def : defs)
            out << def.DefText + (def.Notes.isEmpty() ? QString() : u'{' + def.Notes + u'}');
        return out;
    };
    // Each text is split into text and notes the way an imported definition would be.
    const auto defs = [](const QStringList& list) {
        TDefsDataArray out;
        for (const QString& text : list) {
            TDefsData def;
            def.DefText = text;
            SplitDefNotes(def);
            out.push_back(def);
        }
        return out;
    };
    // A last definition of notes only hands them to the one before it.
    TDefsDataArray english = defs({u"old  man"_s, u"CL:個|个[ge4]"_s, u"Lit. old man"_s, u""_s,
                                   u"see also 老人"_s, u"variant of 老"_s, u"fig. x"_s, u"{elderly}"_s});
    // Eight entries leave three. The double blank is collapsed, and the measure-word, empty, "see
    // also" and "variant of" entries are dropped. "Lit." and "fig." become bracketed prefixes.
    CleanImportDefs(english, true);
    EXPECT_EQ(texts(english), (QStringList{u"old man"_s, u"(Lit.) old man"_s, u"(fig.) x{elderly}"_s}));

    TDefsDataArray other = defs({u""_s, u"CL:個"_s, u"Lit. x"_s});
    // With false the same kinds of entries pass unchanged, the empty one and the measure-word note
    // included.
    CleanImportDefs(other, false);
    EXPECT_EQ(texts(other), (QStringList{u""_s, u"CL:個"_s, u"Lit. x"_s}));
}

TEST(ImportCutDefs, ByUtf8BytesAtCharacterBoundaries)
{
    TDefsDataArray defs(1);
    // The leading blanks are dropped and 100 characters of 3 UTF-8 bytes each are cut to 66. That
    // is 198 bytes, where a 67th character would make 201.
    defs[0].DefText = u"  "_s + QString(100, u'中');
    // 400 three-byte characters and one four-byte character make 1204 bytes. They are cut to 333
    // characters, 999 bytes, within DictMaxNotesBytes.
    defs[0].Notes = QString(400, u'中') + u"\U00020000"_s;
    CutImportDefTexts(defs);
    EXPECT_EQ(defs[0].DefText, QString(66, u'中'));
    EXPECT_LE(defs[0].Notes.toUtf8().size(), DictMaxNotesBytes);
    EXPECT_EQ(defs[0].Notes, QString(333, u'中'));
    // "ab" is 2 bytes and U+20000 takes 4, so a limit of 5 drops the whole character instead of
    // splitting it, while 6 keeps it.
    EXPECT_EQ(CutToUtf8Bytes(u"ab\U00020000"_s, 5), u"ab"_s);
    EXPECT_EQ(CutToUtf8Bytes(u"ab\U00020000"_s, 6), u"ab\U00020000"_s);
}

TEST(ImportNormalize, TonesVariantsAndForms)
{
    struct TCase {
        TChinWordData In;
        TChinWordData Out;
    };
    const auto word = [](const QString& simp, const QString& trad, const QString& mand, const QString& cant) {
        TChinWordData w;
        w.Simplified = simp;
        w.Traditional = trad;
        w.Mandarin = mand;
        w.Cantonese = cant;
        return w;
    };
    // Tone changes of 一 and 不 are undone, even for 一 at the end. Traditional variants are replaced
    // and 着/著 resolved by reading. Full-width forms become plain, a "?" empties its field, "er5"
    // after 儿 becomes "r5", and "..." and "--" become "…" and "-".
    const TCase cases[] = {
        {word(u"一个"_s, u"一個"_s, u"yi2 ge4"_s, u""_s), word(u"一个"_s, u"一個"_s, u"yi1 ge4"_s, u""_s)},
        {word(u"不要"_s, u"不要"_s, u"bu2 yao4"_s, u""_s), word(u"不要"_s, u"不要"_s, u"bu4 yao4"_s, u""_s)},
        {word(u"统一"_s, u""_s, u"tong3 yi4"_s, u""_s), word(u"统一"_s, u""_s, u"tong3 yi1"_s, u""_s)},
        {word(u"为"_s, u"爲"_s, u"wei4"_s, u""_s), word(u"为"_s, u"為"_s, u"wei4"_s, u""_s)},
        {word(u"线"_s, u"綫"_s, u"xian4"_s, u""_s), word(u"线"_s, u"線"_s, u"xian4"_s, u""_s)},
        {word(u"着"_s, u"著"_s, u"zhe5"_s, u""_s), word(u"着"_s, u"着"_s, u"zhe5"_s, u""_s)},
        {word(u"著"_s, u"著"_s, u"zhu4"_s, u""_s), word(u"著"_s, u"著"_s, u"zhu4"_s, u""_s)},
        {word(u"Ａ・B"_s, u"?"_s, u"a?"_s, u"a"_s), word(u"A·B"_s, u""_s, u""_s, u"a"_s)},
        {word(u"哪儿"_s, u"哪兒"_s, u"na3 er5"_s, u""_s), word(u"哪儿"_s, u"哪兒"_s, u"na3 r5"_s, u""_s)},
        {word(u"x...y"_s, u"a--b"_s, u""_s, u""_s), word(u"x…y"_s, u"a-b"_s, u""_s, u""_s)},
    };
    for (const TCase& c : cases) {
        TImportRow row;
        row.Word = c.In;
        NormalizeImportRow(row);
        EXPECT_EQ(row.Word.Simplified, c.Out.Simplified);
        EXPECT_EQ(row.Word.Traditional, c.Out.Traditional);
        EXPECT_EQ(row.Word.Mandarin, c.Out.Mandarin) << c.In.Mandarin.toStdString();
        EXPECT_EQ(row.Word.Cantonese, c.Out.Cantonese);
    }
}

TEST(ImportNormalize, WordDivisionsCopiedToTheOtherReading)
{
    struct TCase {
        QString Mand, Cant, MandOut, CantOut;
    };
    // The "-" or "_" divisions and capitals of one reading are copied to the other only when the
    // syllables line up. The second case copies from Cantonese to Mandarin; a one-syllable or
    // empty partner is left alone.
    const TCase cases[] = {
        {u"Xiang1-gang3"_s, u"heung1 gong2"_s, u"Xiang1-gang3"_s, u"Heung1-gong2"_s},
        {u"xiang1 gang3"_s, u"Heung1_Gong2"_s, u"Xiang1_Gang3"_s, u"Heung1_Gong2"_s},
        {u"Xiang1-gang3"_s, u"heung1"_s, u"Xiang1-gang3"_s, u"heung1"_s}, // syllables differ: unchanged
        {u"Xiang1-gang3"_s, u""_s, u"Xiang1-gang3"_s, u""_s},
    };
    for (const TCase& c : cases) {
        QString mand = c.Mand;
        QString cant = c.Cant;
        CopyRomWordDivisions(mand, cant);
        EXPECT_EQ(mand, c.MandOut);
        EXPECT_EQ(cant, c.CantOut);
    }
}

TEST(ImportFile, ByteOrderMarkLineEndsCommentsAndFormat)
{
    // A NUL inside a row reads as a blank.
    constexpr char body[] = "Simplified\tMandarin_0\r\n# note\r\n\xE5\xA5\xBD\thao3\r"
                            "\xE4\xBA\xBA\tren2\n\n\xE5\xA4\xA7\0da4\r\nx\r\n";
    const QByteArray plain(body, sizeof(body) - 1);
    const TImportFile withoutMark = SplitImportText(plain);
    const TImportFile withMark = SplitImportText(QByteArray(QByteArray("\xEF\xBB\xBF") + plain));
    // A leading byte-order mark changes none of the rows.
    EXPECT_EQ(withoutMark.Rows, withMark.Rows);
    EXPECT_EQ(withMark.Rows,
              (QStringList{u"Simplified\tMandarin_0"_s, u"好\thao3"_s, u"人\tren2"_s, u"大 da4"_s}));
    EXPECT_EQ(withMark.NonCommentedRowCount, 3);
    EXPECT_EQ(withMark.FileType, ImportFileOwn);

    // A CC-CEDICT comment followed by a CEDICT line makes the file type ImportFileCEDict; the
    // comment is not counted as a row.
    const TImportFile cedict = SplitImportText("# CC-CEDICT\n\xE4\xB8\xAD \xE4\xB8\xAD [zhong1] /middle/\n");
    EXPECT_EQ(cedict.FileType, ImportFileCEDict);
    EXPECT_EQ(cedict.NonCommentedRowCount, 1);
    EXPECT_TRUE(LooksLikeCEDictLine(u"中國 中国 [Zhong1 guo2] /China/"_s));
    // The two forms must be separated by a blank, not a tab, and both must be present.
    EXPECT_FALSE(LooksLikeCEDictLine(u"中國\t中国 [Zhong1 guo2] /China/"_s));
    EXPECT_FALSE(LooksLikeCEDictLine(u"中 [a] /b/"_s));
}

} // namespace
} // namespace qv
