// Import and export runs over a small dictionary with the generated character data: matching,
// completing and writing rows, the leftover files, and round trips through both formats.

#include "core/chardata/char_data.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_export.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/dictionary/dictionary_import.h"
#include "core/services/cancel_flag.h"
#include "core/services/progress.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;

// The data is loaded once, on the first call, from the generated data directory, and the same
// object then serves every test. DataModuleCreate runs inside the initializer, so SetUp only has
// to check CreationComplete.
const TdmCharData& CharData()
{
    static const TdmCharData data = [] {
        TdmCharData loaded{QStringLiteral(QV_GENERATED_DATA_DIR)};
        loaded.DataModuleCreate();
        return loaded;
    }();
    return data;
}

// The text of exchange file bytes with a leading byte-order mark kept as U+FEFF (QString::fromUtf8
// drops it).
QString FileText(const QByteArray& Bytes)
{
    return Bytes.startsWith("\xEF\xBB\xBF") ? u"\uFEFF"_s + QString::fromUtf8(Bytes.mid(3))
                                            : QString::fromUtf8(Bytes);
}

// Each test gets a fresh dictionary with two languages, three parts of speech and two categories.
// It also gets a temporary directory that receives the leftover files an import writes.
class ExchangeRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT here stops the test before any import runs without loaded character data. The
        // Cantonese reading checked in the first test comes from this data.
        ASSERT_TRUE(CharData().CreationComplete());
        fDict.LanguageList = {u"English=1"_s, u"Deutsch=2"_s};
        fDict.POSList = {u"- (-)=0"_s, u"verb (v)=1"_s, u"noun (n)=2"_s};
        fDict.CategoryList = {u"- (-)=0"_s, u"food (fd)=1"_s};
        fDict.CreateMainIndexes();
    }

    // The text goes through SplitImportText as UTF-8 bytes, the same route a file's contents take,
    // with no progress display. Leftover files go to fLeftovers, so Leftover can read them back.
    TImportResult Import(const QString& Text, const TImportOptions& Options = {})
    {
        return RunImport(fDict, CharData(), SplitImportText(Text.toUtf8()), Options, NoProgress(),
                         fLeftovers.path());
    }

    // The export goes to an in-memory buffer. A file error or cancel only fails the test through
    // EXPECT, so the text is still returned for the comparison that follows.
    QString Export(const TExportOptions& Options)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const TExportResult result = WriteExport(fDict, buffer, Options, NoProgress());
        EXPECT_FALSE(result.FileError || result.Cancelled);
        return FileText(buffer.data());
    }

    // These options write the own format, keep words that have no definitions, and by default
    // restrict the run to user entries.
    static TExportOptions Own(bool UserOnly = true)
    {
        TExportOptions options;
        options.UserEntriesOnly = UserOnly;
        options.WordsWithoutDefs = true;
        return options;
    }

    // The match uses only the simplified form and the Mandarin reading, with traditional and
    // Cantonese left empty. A hit is a positive ID, and ImportMatching shows -1 for no match.
    int Find(const QString& Simp, const QString& Mand)
    {
        return fDict.GetImportWordID(Simp, QString(), Mand, QString());
    }

    // "(none)" stands for a file the import never wrote, so a failed contains or startsWith check
    // still prints something readable.
    QString Leftover(const QString& Name) const
    {
        QFile file(fLeftovers.filePath(Name));
        return file.open(QIODevice::ReadOnly) ? FileText(file.readAll()) : u"(none)"_s;
    }

    TDictionary fDict;
    QTemporaryDir fLeftovers;
};

// After the comment line there are four good entries and one whose forms have eleven characters
// each. CheckImportWord refuses eleven characters as Invalid, so that entry is the one counted
// Invalid.
const QString Cedict = u"# test\n中國 中国 [Zhong1 guo2] /China/\n一個 一个 [yi2 ge4] /one/CL:個|个[ge4]/\n"
                       "吃 吃 [chi1] /to eat/\n女兒 女儿 [nu:3 er2] /daughter/\n"
                       "中中中中中中中中中中中 中中中中中中中中中中中 [a] /too long/\n"_s;

TEST_F(ExchangeRunTest, CEDictAddsWordsThenReimportChangesNothing)
{
    // The "#" line counts as neither added nor invalid: four words added and one refused.
    const TImportResult first = Import(Cedict);
    EXPECT_EQ(first.Added, 4);
    EXPECT_EQ(first.Invalid, 1);
    const int china = Find(u"中国"_s, u"Zhong1 guo2"_s);
    ASSERT_GT(china, 0);
    EXPECT_EQ(fDict.GetCWTrad(china), u"中國"_s);
    // The file gives no Cantonese, so a non-empty value shows it was filled in.
    EXPECT_FALSE(fDict.GetCWCantRaw(china).isEmpty()); // derived from the characters
    EXPECT_TRUE(fDict.GetChinWord_Imported(china));
    // The file says "yi2 ge4" but the lookup uses "yi1 ge4", because NormalizeImportRow restores
    // the tone of 一 before the word is stored.
    const int one = Find(u"一个"_s, u"yi1 ge4"_s);
    ASSERT_GT(one, 0);
    EXPECT_EQ(fDict.GetChinWordDefsCount(one), 1); // the measure-word note was dropped
    const int eat = Find(u"吃"_s, u"chi1"_s);
    EXPECT_EQ(fDict.GetCWSegSpec(eat), SegSpecSuffix); // "to ..." marks a verb
    // "nu:3" in the file is stored as "nv3".
    EXPECT_GT(Find(u"女儿"_s, u"nv3 er2"_s), 0);
    // The refused entry is written, with its definition text, to the invalid-rows leftover file.
    EXPECT_TRUE(Leftover(InvalidRowsFileName).contains(u"too long"_s));

    // The export after the first import is the reference. A second import of the same text must
    // match all four words (Updated 4, Added 0) and leave the exported text identical, so the
    // re-run changes nothing the export can see.
    const QString before = Export(Own());
    const TImportResult second = Import(Cedict);
    EXPECT_EQ(second.Added, 0);
    EXPECT_EQ(second.Updated, 4);
    EXPECT_EQ(Export(Own()), before);
}

// Lines in the form the CEDICT source has them: imported into an empty dictionary and exported
// as CEDICT, each comes back as it was (in rank order, so compared as sets).
TEST_F(ExchangeRunTest, CEDictRoundTripOfSourceLines)
{
    // The lines include one simplified form with two readings (了 le5/liao3), one reading under two
    // traditional forms (了/瞭, 發/髮), a middle dot, backquotes, an "r5" syllable and a word with two
    // definitions.
    const QStringList source = {
        u"了 了 [le5] /(completed action marker)/"_s,
        u"了 了 [liao3] /to finish/"_s,
        u"瞭 了 [liao3] /clear/"_s,
        u"了解 了解 [liao3 jie3] /to understand/"_s,
        u"行 行 [hang2] /row/"_s,
        u"行 行 [xing2] /to walk/"_s,
        u"銀行 银行 [yin2 hang2] /bank/"_s,
        u"發 发 [fa1] /to send out/"_s,
        u"髮 发 [fa4] /hair/"_s,
        u"乾淨 干净 [gan1 jing4] /clean/"_s,
        u"好客 好客 [hao4 ke4] /hospitable/"_s,
        u"中國 中国 [Zhong1 guo2] /China/"_s,
        u"一下兒 一下儿 [yi1 xia4 r5] /a bit/"_s,
        u"亞當·斯密 亚当·斯密 [Ya4 dang1 · Si1 mi4] /Adam Smith/"_s,
        u"引號 引号 [yin3 hao4] /the `quote` mark/"_s,
        u"吃 吃 [chi1] /to eat/to have one's meal/"_s,
    };
    // Added must equal the line count, so no two of these lines are merged into one word.
    const TImportResult result = Import(source.join(u'\n'));
    EXPECT_EQ(result.Added, source.size());
    TExportOptions cedict;
    // File type 2 gives CEDICT output; its second header line reads "# Format: CEDICT".
    cedict.SetFileType(2);
    cedict.UserEntriesOnly = false;
    // Exported lines end in CR LF, and SkipEmptyParts drops the empty piece after the last one.
    QStringList exported = Export(cedict).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // The header comments are removed; the first of them carries the byte-order mark before its
    // "#".
    exported.removeIf(
        [](const QString& line) { return line.startsWith(u'#') || line.startsWith(u"\uFEFF#"_s); });
    QStringList expected = source;
    expected.sort();
    exported.sort();
    EXPECT_EQ(exported, expected);
}

TEST_F(ExchangeRunTest, OwnFormatRoundTripIntoAnEmptyDictionary)
{
    // Row 1 has an attribute block, a note and a second definition. Row 2 divides its Mandarin
    // with "-" but not its Cantonese. Row 3 has no simplified form, "-" for Mandarin and an
    // escaped slash. Row 4 has "-" for Cantonese and Seg_Frequency 3.
    const QString file =
        u"Traditional\tSimplified\tMandarin_0\tCantonese_0\tLevel\tRank\tFrequency\tSeg_Frequency\t"
        "Seg_Suffix\tDefinitions\n"
        "好\t好\thao3\thou2\t2\t10\t50\t2\t0\tgood< P=v C=fd L=3 Q=4 R=7 X=12 >{note}/fine\n"
        "香港\t香港\tXiang1-gang3\theung1 gong2\t0\t20\t0\t1\t0\tHong Kong\n"
        "嘸\t\t-\tm4\t0\t30\t0\t0\t1\tnot (Cantonese)/a\\/b\n"
        "你好\t你好\tni3 hao3\t-\t0\t40\t0\t3\t0\thello\n"_s;
    const TImportResult result = Import(file);
    // On failure, DescribeImportResult prints the full counts.
    EXPECT_EQ(result.Added, 4) << DescribeImportResult(result).toStdString();
    const int hk = Find(u"香港"_s, u"Xiang1-gang3"_s);
    ASSERT_GT(hk, 0);
    // "heung1 gong2" is stored as "Heung1-gong2": the hyphen and capital of the Mandarin reading
    // are copied over, as CopyRomWordDivisions does.
    EXPECT_EQ(fDict.GetCWCantRaw(hk), u"Heung1-gong2"_s);
    // 嘸 has no simplified form and "-" for Mandarin, so it is looked up by its traditional form
    // and Cantonese reading.
    const int m = fDict.GetImportWordID(QString(), u"嘸"_s, QString(), u"m4"_s);
    ASSERT_GT(m, 0);
    EXPECT_TRUE(fDict.GetChinWord_CantoneseOnly(m));
    EXPECT_TRUE(fDict.GetChinWord_MandarinOnly(Find(u"你好"_s, u"ni3 hao3"_s)));
    EXPECT_EQ(fDict.GetCWSegFreq(Find(u"你好"_s, u"ni3 hao3"_s)), SegFreqAbove2);

    // The copy gets the same three lists, so "P=v" and "C=fd" resolve to the same IDs when the
    // exported text is read back.
    const QString exported = Export(Own());
    TDictionary copy;
    copy.LanguageList = fDict.LanguageList;
    copy.POSList = fDict.POSList;
    copy.CategoryList = fDict.CategoryList;
    copy.CreateMainIndexes();
    const TImportResult again =
        RunImport(copy, CharData(), SplitImportText(exported.toUtf8()), {}, NoProgress(), {});
    EXPECT_EQ(again.Added, 4);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    (void)WriteExport(copy, buffer, Own(), NoProgress());
    // Exporting the copy must reproduce the first export exactly, so export followed by import and
    // export again changes nothing.
    EXPECT_EQ(FileText(buffer.data()), exported);
    // Only the attributes before "R=" are compared; the rank value that follows is not checked.
    EXPECT_TRUE(exported.contains(u"good< P=v C=fd L=3 Q=4 R="_s));
    // "X=12" from the file comes back as "X=I12". In ExportColumnsFormatsAndFilters,
    // Def_Imported|Def_UserFlag1 is likewise written "X=I1", and imported definitions carry
    // Def_Imported.
    EXPECT_TRUE(exported.contains(u"X=I12 >{note}/fine"_s));
    // The escaped slash inside "a\/b" stays escaped on export.
    EXPECT_TRUE(exported.contains(u"a\\/b"_s));
}

TEST_F(ExchangeRunTest, PlusColumnsTakeNoPartInMatchingButAreWritten)
{
    test::AddWord(fDict, {u"后"_s, u"後"_s, u"hou4"_s, u"hau6"_s, 1});
    test::AddDef(fDict, 1, u"behind"_s);
    fDict.CreateMainIndexes();
    // The simplified column has a "+" mark, so the row is matched by traditional 後 and the
    // Mandarin reading alone.
    const QString file = u"+Simplified\tTraditional\tMandarin_2\tDefinitions\n后\t後\thou4\tafter\n"_s;
    const TImportResult result = Import(file);
    EXPECT_EQ(result.Updated, 1);
    EXPECT_EQ(fDict.GetCWSimp(1), u"后"_s);
    // Under the default options, the row's definition is added beside the existing "behind" rather
    // than replacing it.
    EXPECT_EQ(fDict.GetChinWordDefsCount(1), 2);
}

TEST_F(ExchangeRunTest, UnusableHeaderImportsNothing)
{
    const bool saved = fDict.Saved();
    // "Mandarin" without a scheme digit is ignored, leaving only Traditional and Definitions. The
    // header tests rate that combination unusable.
    const TImportResult result = Import(u"Traditional\tMandarin\tDefinitions\n好\thao3\tgood\n"_s);
    EXPECT_TRUE(result.HeaderUnusable);
    EXPECT_EQ(fDict.GetChinWordCount(), 0);
    // Nothing is written and the saved state is unchanged, so a refused header leaves the
    // dictionary unmodified.
    EXPECT_EQ(fDict.Saved(), saved);
}

TEST_F(ExchangeRunTest, ChoicesForExistingAndNewWords)
{
    test::AddWord(fDict, {u"好"_s, u"好"_s, u"hao3"_s, u"hou2"_s, 1});
    test::AddDef(fDict, 1, u"good"_s);
    fDict.CreateMainIndexes();
    // 好/hao3 already exists in the dictionary; 人/ren2 is new.
    const QString file = u"Simplified\tMandarin_0\tDefinitions\n好\thao3\tfine\n人\tren2\tperson\n"_s;
    TImportOptions wordsOnly;
    // With IgnoreDefs the new word is added without its definition, and the row for the existing
    // word is set aside.
    wordsOnly.IgnoreDefs = true;
    TImportResult result = Import(file, wordsOnly);
    EXPECT_EQ(result.Added, 1);
    EXPECT_EQ(result.Ignored, 1); // the existing entry is left alone
    EXPECT_EQ(fDict.GetChinWordDefsCount(Find(u"人"_s, u"ren2"_s)), 0);
    // The ignored-rows file starts with the mark and the source's header row, then the row itself.
    // Both end in CR LF although the source used LF.
    EXPECT_TRUE(
        Leftover(IgnoredRowsFileName).startsWith(u"\uFEFFSimplified\tMandarin_0\tDefinitions\r\n好"_s))
        << Leftover(IgnoredRowsFileName).toStdString();

    // The second pass overwrites existing words and adds none. It applies user flag 2 and category
    // 1 to the imported definitions. Both rows count as updated because 人 was added by the first
    // pass.
    TImportOptions overwrite;
    overwrite.IfExists = ixaOverwrite;
    overwrite.AddNewWords = false;
    overwrite.UserFlag = 2;
    overwrite.CategoryID = 1;
    result = Import(file, overwrite);
    EXPECT_EQ(result.Updated, 2);
    TDefsDataArray defs;
    // Only language 1's definitions are read: "good" has been replaced by the single imported
    // "fine".
    fDict.GetWordDefsDataArray(defs, Find(u"好"_s, u"hao3"_s), 1, false);
    ASSERT_EQ(defs.size(), 1u);
    EXPECT_EQ(defs[0].DefText, u"fine"_s);
    EXPECT_EQ(defs[0].Flags, Def_Imported | Def_UserFlag2);
    EXPECT_EQ(defs[0].CatID, 1);
}

TEST_F(ExchangeRunTest, ExportColumnsFormatsAndFilters)
{
    // 好 is flagged ChinWord_Imported and has no Cantonese. Its "good" definition carries a note,
    // part of speech 1 (verb) and Def_Imported|Def_UserFlag1. "either/or" has part of speech 0 and
    // Def_UserAmended.
    test::AddWord(fDict, {u"好"_s, u"好"_s, u"hao3"_s, QString(), 1}, 0, ChinWord_Imported);
    test::AddDef(fDict, 1, u"good"_s, u"note"_s, 1, 5, Def_Imported | Def_UserFlag1);
    test::AddDef(fDict, 1, u"either/or"_s, QString(), 0, 6, Def_UserAmended);
    // 人 and its "person" definition are added without the flags given to 好.
    test::AddWord(fDict, {u"人"_s, u"人"_s, u"ren2"_s, u"jan4"_s, 2});
    test::AddDef(fDict, 1, u"person"_s);
    fDict.CreateMainIndexes();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Only 好 is written under Own(); 人 is left out.
    ASSERT_EQ(WriteExport(fDict, buffer, Own(), NoProgress()).RowsExported, 1);
    const QByteArray bytes = buffer.data();
    // The header is the mark, ten column names with the definitions column naming its language,
    // and CR LF.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFTraditional\tSimplified\tMandarin_0\tCantonese_0\tLevel\tRank\t"
                                 "Frequency\tSeg_Frequency\tSeg_Suffix\tDefinitions (English)\r\n"));
    const QStringList rows = FileText(bytes).split(u"\r\n"_s);
    ASSERT_EQ(rows.size(), 3); // header, one row, the empty rest after the last CR LF
    // The empty Cantonese cell is kept in place, so the columns stay aligned, and the level is 0.
    EXPECT_TRUE(rows[1].startsWith(u"好\t好\thao3\t\t0\t"_s))
        << rows[1].toStdString(); // empty Cantonese kept
    EXPECT_TRUE(rows[1].contains(u"good< P=v R="_s)) << rows[1].toStdString();
    // The note follows the attribute block in braces, the slash inside "either/or" is escaped, and
    // "/" joins the two definitions. The definition with part of speech 0 has no "P=".
    EXPECT_TRUE(rows[1].contains(u" X=I1 >{note}/either\\/or< R="_s));

    // With UserFlag 1 only definitions that carry Def_UserFlag1 are written, so "either/or" is
    // dropped.
    TExportOptions flagged = Own();
    flagged.UserFlag = 1;
    EXPECT_FALSE(Export(flagged).contains(u"either"_s));

    TExportOptions cedict;
    cedict.SetFileType(2);
    cedict.UserEntriesOnly = false;
    const QStringList lines = Export(cedict).split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(u"\uFEFF# File created "_s)) << lines[0].toStdString();
    EXPECT_EQ(lines[1], u"# Format: CEDICT"_s);
    EXPECT_EQ(lines[3], u"好 好 [hao3] /good/either\u2215or/"_s);
    EXPECT_EQ(lines[4], u"人 人 [ren2] /person/"_s);
}

TEST_F(ExchangeRunTest, CancelledExportLeavesTheOldFile)
{
    test::AddWord(fDict, {u"好"_s, u"好"_s, u"hao3"_s, QString(), 1}, 0, ChinWord_Imported);
    test::AddDef(fDict, 1, u"good"_s);
    fDict.CreateMainIndexes();
    // A file already at the target path holds "old"; a cancelled export must not touch it.
    const QString path = fLeftovers.filePath(u"export.txt"_s);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    // The handler asks for cancellation at its first progress report, so the export stops before
    // it finishes.
    class TCancelAtStart final : public TQVOnProgress {
    public:
        void SetProgress(int, bool, const QString&) override { SetUserCancel(true); }
    } cancel;
    const TExportResult result = ExportToFile(fDict, path, Own(), cancel);
    // The cancel flag is set through a free function rather than the handler object, so it is
    // cleared here at once; otherwise anything checking it later would see the cancel.
    SetUserCancel(false);
    EXPECT_TRUE(result.Cancelled);
    // The same QFile is reopened for reading to show the old content is still in place.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

} // namespace
} // namespace qv
