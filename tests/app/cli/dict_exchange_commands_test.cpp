// quorvel-cli dict import / export / row, run in-process over the shipped dictionary with a
// scratch per-user folder: an imported word is found by lookup at once, importing it again
// changes nothing, and the user's entries round-trip through an export.

#include "app/cli/commands.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv::cli {
namespace {

using namespace Qt::StringLiterals;

class DictExchangeCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The per-user data goes to a temporary folder, so every test starts with no user entries.
        // The shipped data comes from the generated data folder.
        ASSERT_TRUE(fHome.isValid());
        qputenv("XDG_DATA_HOME", fHome.path().toUtf8());
        qputenv("QUORVEL_DATA_DIR", QByteArray(QV_GENERATED_DATA_DIR));
    }

    // Runs the command line; the standard output is left in fOut.
    int Run(const QStringList& Args)
    {
        // Only the dict and lookup commands are mounted, under the program's name.
        TCommand root{
            u"quorvel-cli"_s, QString(), QString(), QString(), {}, {}, {DictCommand(), LookupCommand()}};
        // Cleared on every run, so each check sees only that run's output. The error stream is
        // thrown away.
        fOut.clear();
        QString err;
        QTextStream out(&fOut);
        QTextStream errStream(&err);
        TCliIo io{out, errStream, [] { return QString(); }};
        const int code = RunCommand(root, Args, io);
        out.flush();
        errStream.flush();
        return code;
    }

    QString Path(const QString& Name) const { return fHome.filePath(Name); }

    static QByteArray Read(const QString& Path)
    {
        QFile file(Path);
        // A file that cannot be opened reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir fHome;
    QString fOut;
};

TEST_F(DictExchangeCliTest, ImportLookupReimportAndRoundTrip)
{
    const QString cedict = Path(u"words.u8"_s);
    QFile file(cedict);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One CEDICT line: traditional, simplified, pinyin in brackets, definitions between slashes.
    file.write(u"狗貓魚 狗猫鱼 [gou3 mao1 yu2] /dog, cat and fish/\n"_s.toUtf8());
    file.close();

    ASSERT_EQ(Run({u"dict"_s, u"import"_s, cedict}), ExitOk);
    EXPECT_TRUE(fOut.contains(u"1 added"_s)) << fOut.toStdString();
    ASSERT_EQ(Run({u"lookup"_s, u"--limit"_s, u"1"_s, u"狗猫鱼"_s}), ExitOk);
    EXPECT_TRUE(fOut.contains(u"dog, cat and fish"_s)) << fOut.toStdString();

    ASSERT_EQ(Run({u"dict"_s, u"export"_s, u"--user-only"_s, Path(u"before.txt"_s)}), ExitOk);
    // A second import of the same word adds nothing, and the user-only export is byte for byte the
    // same.
    ASSERT_EQ(Run({u"dict"_s, u"import"_s, cedict}), ExitOk);
    EXPECT_TRUE(fOut.contains(u"0 added"_s)) << fOut.toStdString();
    ASSERT_EQ(Run({u"dict"_s, u"export"_s, u"--user-only"_s, Path(u"again.txt"_s)}), ExitOk);
    EXPECT_EQ(Read(Path(u"again.txt"_s)), Read(Path(u"before.txt"_s)));

    // The user's entries read back from their own export change nothing.
    ASSERT_EQ(Run({u"dict"_s, u"import"_s, Path(u"before.txt"_s)}), ExitOk);
    ASSERT_EQ(Run({u"dict"_s, u"export"_s, u"--user-only"_s, Path(u"after.txt"_s)}), ExitOk);
    const QByteArray exported = Read(Path(u"after.txt"_s));
    EXPECT_EQ(exported, Read(Path(u"before.txt"_s)));
    // The export starts with a UTF-8 byte order mark and then a tab-separated header beginning
    // with Traditional.
    EXPECT_TRUE(exported.startsWith("\xEF\xBB\xBFTraditional\t"));
    EXPECT_TRUE(QString::fromUtf8(exported).contains(u"狗貓魚\t狗猫鱼\tgou3 mao1 yu2\t"_s));
}

TEST_F(DictExchangeCliTest, RowPrintsTheTidiedRowAndRefusesBadOnes)
{
    // The row is printed as JSON with yi2 ge4 turned into yi1 ge4, the CL: part dropped, and Lit.
    // moved into parentheses.
    ASSERT_EQ(
        Run({u"dict"_s, u"row"_s, u"--cedict"_s, u"一個 一个 [yi2 ge4] /one/CL:個|个[ge4]/Lit. one/"_s}),
        ExitOk);
    EXPECT_TRUE(fOut.contains(u"\"mandarin\":\"yi1 ge4\""_s)) << fOut.toStdString();
    EXPECT_TRUE(fOut.contains(u"\"text\":\"(Lit.) one\""_s));
    EXPECT_FALSE(fOut.contains(u"CL:"_s));

    // A tab-separated row read against the header given. The R=3 marker becomes the rank, and 爲
    // comes out as 為.
    ASSERT_EQ(Run({u"dict"_s, u"row"_s, u"--header"_s, u"Traditional\tSimplified\tMandarin_0\tDefinitions"_s,
                   u"爲\t为\twei4\tfor< R=3 >"_s}),
              ExitOk);
    EXPECT_TRUE(fOut.contains(u"\"traditional\":\"為\""_s)) << fOut.toStdString();
    EXPECT_TRUE(fOut.contains(u"\"rank\":3"_s));

    // A header with only these two columns is a usage error.
    EXPECT_EQ(Run({u"dict"_s, u"row"_s, u"--header"_s, u"Traditional\tMandarin"_s, u"好\thao3"_s}),
              ExitUsage);
    // A character outside the Basic Multilingual Plane gives the not-found exit code, and the
    // output names the outside-bmp reason.
    EXPECT_EQ(Run({u"dict"_s, u"row"_s, u"--cedict"_s, u"\U00020000 \U00020000 [a1] /x/"_s}), ExitNotFound);
    EXPECT_TRUE(fOut.contains(u"outside-bmp"_s));
}

} // namespace
} // namespace qv::cli
