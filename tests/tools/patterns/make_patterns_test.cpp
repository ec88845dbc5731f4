/*
 * Tests MakePatternFiles, which turns a tab-separated segments list and pattern list into
 * CustSgmt.qv2 and RomPatts.qv2 in an output folder. The fixture writes each list into a temporary
 * folder and sends the output to its Data subfolder, so every test starts with no output files.
 * The tests check the counts reported on success. They also check that a faulty row leaves Ok
 * false, with messages and neither file written, and that a missing list fails the run.
 */
#include "mkdata/make_patterns.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::mkdata;

namespace {

class MakePatterns : public ::testing::Test {
protected:
    // ASSERT stops the test when the temporary folder could not be created.
    void SetUp() override { ASSERT_TRUE(fDir.isValid()); }

    // Opening with WriteOnly truncates, and the QFile closes when it leaves scope, so the list is
    // complete on disk before MakePatternFiles reads it.
    QString Write(const char* name, const QString& text)
    {
        const QString path = fDir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }

    // The segments list always goes first and the patterns second, and the fixed names mean a
    // second call in one test overwrites the earlier lists.
    TMakePatternsResult Make(const QString& segments, const QString& patterns)
    {
        return MakePatternFiles({Write("segments.tsv", segments), Write("patterns.tsv", patterns)}, Out());
    }

    QString Out() const { return fDir.filePath(QStringLiteral("Data")); }

    QTemporaryDir fDir;
};

// Fields are simplified text, traditional text and the split, whose parts 2;1 add up to the three
// characters of 这个人.
const QString GoodSegments = QStringLiteral(u"# comment\n\n这个人\t這個人\t2;1\n");
// Pattern rows carry both texts, Mandarin and Cantonese readings, two * fields and a split; a
// reading has as many '/' parts as the split (di4/# #/zhang1 for 1;2;1).
const QString GoodPatterns =
    QStringLiteral(u"# comment\n^^们\t^^們\tmen5\tmun4\t*\t*\t3\n"
                   u"第##章\t第##章\tdi4/# #/zhang1\tdai6/# #/jeung1\t*\t*\t1;2;1\n");

TEST_F(MakePatterns, WritesBothFiles)
{
    const TMakePatternsResult result = Make(GoodSegments, GoodPatterns);
    ASSERT_TRUE(result.Ok) << result.Messages.join(u'\n').toStdString();
    EXPECT_EQ(result.Segments, 1);
    EXPECT_EQ(result.RomPatterns, 2);
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/CustSgmt.qv2")));
    EXPECT_TRUE(QFile::exists(Out() + QStringLiteral("/RomPatts.qv2")));
}

TEST_F(MakePatterns, AFaultyRowFailsTheGenerationAndWritesNothing)
{
    const std::vector<std::pair<QString, QString>> faulty{
        {GoodSegments + QStringLiteral(u"这个人\t這個人\t1;2\n"), GoodPatterns}, // key repeated
        {GoodSegments + QStringLiteral(u"那个人\t那個人\n"), GoodPatterns},      // two fields
        {GoodSegments + QStringLiteral(u"那个\t那個\t1;2\n"), GoodPatterns},     // split too long
        {GoodSegments + QStringLiteral(u"那个\t那個人\t2\n"), GoodPatterns},     // lengths differ
        {GoodSegments + QStringLiteral(u"第#\t第#\t1;1\n"), GoodPatterns},       // wildcard
        {GoodSegments,
         GoodPatterns + QStringLiteral(u"#个\t#個\tge4\tgo3\t*\t*\t1;1\n")}, // one reading segment
        {GoodSegments,
         GoodPatterns + QStringLiteral(u"#个\t^個\t#/ge4\t#/go3\t*\t*\t1;1\n")}, // wildcards differ
        {GoodSegments, GoodPatterns + QStringLiteral(u"#个\t#個\t#/ge4\t#/go3\t*\t*\t1;0;1\n")}, // digit 0
        {GoodSegments, GoodPatterns + QStringLiteral(u"stray text\n")}, // no TAB, no "#"
    };
    // No run in this loop succeeds, so an output file found here could only come from the failing
    // run itself.
    for (const auto& [segments, patterns] : faulty) {
        SCOPED_TRACE(QString(segments + patterns).toStdString());
        const TMakePatternsResult result = Make(segments, patterns);
        EXPECT_FALSE(result.Ok);
        EXPECT_FALSE(result.Messages.isEmpty());
        EXPECT_FALSE(QFile::exists(Out() + QStringLiteral("/CustSgmt.qv2")));
        EXPECT_FALSE(QFile::exists(Out() + QStringLiteral("/RomPatts.qv2")));
    }
}

TEST_F(MakePatterns, AMissingListFails)
{
    // Only the segments list is missing, yet even RomPatts.qv2, built from a valid list, must not
    // appear.
    const TMakePatternsResult result = MakePatternFiles(
        {fDir.filePath(QStringLiteral("none.tsv")), Write("patterns.tsv", GoodPatterns)}, Out());
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(QFile::exists(Out() + QStringLiteral("/RomPatts.qv2")));
}

} // namespace
