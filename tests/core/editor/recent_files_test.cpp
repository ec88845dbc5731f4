/*
 * Tests the recent-files list: how an entry, a path with a remembered selection start, is written
 * as one text line and read back, how adding resolves a path to its existing canonical file and
 * keeps each file once with the newest first, and how the list is saved, loaded and capped at
 * kMaxRecentFiles. The fixture gives each test an empty list and a temporary folder in which Touch
 * creates real files, since only existing files are added.
 */
#include "core/editor/recent_files.h"
#include "core/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

class RecentFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fDir.isValid()); }

    // Creates an empty file and returns its canonical path, the form the list stores, so tests can
    // compare Files() entries directly.
    QString Touch(const QString& name)
    {
        const QString path = QDir(fDir.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return QFileInfo(path).canonicalFilePath();
    }

    QTemporaryDir fDir;
    TQVRecentFiles fList;
};

TEST(RecentFileLineTest, EntriesSurviveTheirLine)
{
    struct Case {
        TRecentFile File;
        QString Line;
    };
    // A zero selection is written as the bare path and any other as path(n); a path that already
    // ends in (digits) gets an explicit (0), so reading it back cannot take its own ending for a
    // selection.
    const Case cases[] = {
        {{u"/d/a.qvdoc"_s, 0}, u"/d/a.qvdoc"_s},
        {{u"/d/a.qvdoc"_s, 57}, u"/d/a.qvdoc(57)"_s},
        // A name that itself ends like a remembered selection keeps its ending.
        {{u"/d/notes(12)"_s, 0}, u"/d/notes(12)(0)"_s},
        {{u"/d/notes(12)"_s, 3}, u"/d/notes(12)(3)"_s},
        {{u"/d/a (copy).qvdoc"_s, 0}, u"/d/a (copy).qvdoc"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecentFileLine(c.File), c.Line);
        EXPECT_EQ(ParseRecentFileLine(c.Line), c.File) << c.Line.toStdString();
    }
}

TEST(RecentFileLineTest, OddEndingsAreReadAsPath)
{
    // Only a bracketed number that parses counts as a selection: eleven digits, a letter or empty
    // brackets leave the whole line as the path, while a trailing carriage return is dropped
    // before parsing.
    EXPECT_EQ(ParseRecentFileLine(u"/d/x(99999999999)"), (TRecentFile{u"/d/x(99999999999)"_s, 0}));
    EXPECT_EQ(ParseRecentFileLine(u"/d/x(1a)"), (TRecentFile{u"/d/x(1a)"_s, 0}));
    EXPECT_EQ(ParseRecentFileLine(u"/d/x()"), (TRecentFile{u"/d/x()"_s, 0}));
    EXPECT_EQ(ParseRecentFileLine(u"/d/x(4)\r"), (TRecentFile{u"/d/x"_s, 4}));
}

TEST_F(RecentFilesTest, SamePathOnceAtTopWithNewSelection)
{
    const QString a = Touch(u"a.qvdoc"_s);
    const QString b = Touch(u"b.qvdoc"_s);
    // Adding a path already listed moves it to the top and replaces its selection, and the
    // negative -3 is stored as 0.
    EXPECT_TRUE(fList.Add(a, 5));
    EXPECT_TRUE(fList.Add(b, 0));
    EXPECT_TRUE(fList.Add(a, -3));
    ASSERT_EQ(fList.Count(), 2);
    EXPECT_EQ(fList.Files()[0], (TRecentFile{a, 0}));
    EXPECT_EQ(fList.Files()[1].Path, b);
    // A path reached another way (a relative part, a link) is the same file.
    EXPECT_TRUE(fList.Add(fDir.path() + u"/./b.qvdoc"_s, 9));
    EXPECT_EQ(fList.Count(), 2);
    // SelStartOf finds the entry by path and returns its stored selection, here the 9 from the
    // latest add.
    EXPECT_EQ(fList.SelStartOf(b), 9);
}

TEST_F(RecentFilesTest, LinksAreTheFileTheyNameAndCaseIsKept)
{
    const QString a = Touch(u"a.qvdoc"_s);
    const QString upper = Touch(u"A.qvdoc"_s);
    const QString link = QDir(fDir.path()).filePath(u"link.qvdoc"_s);
    ASSERT_TRUE(QFile::link(a, link));
    EXPECT_TRUE(fList.Add(link, 7));
    // A link is stored as the canonical path of its target, carrying the selection given for the
    // link.
    EXPECT_EQ(fList.Files()[0].Path, a);
    EXPECT_EQ(fList.SelStartOf(a), 7);
    // Names that differ in case are different files.
    EXPECT_TRUE(fList.Add(upper, 1));
    EXPECT_EQ(fList.Count(), 2);
    // Adding the upper-case name leaves the lower-case entry's selection untouched.
    EXPECT_EQ(fList.SelStartOf(a), 7);
}

TEST_F(RecentFilesTest, MissingFilesAndLineBreaksAreNotAdded)
{
    // Add returns false and leaves the list unchanged for a missing file, an empty path or a path
    // holding a line break, which could not be written as one line.
    EXPECT_FALSE(fList.Add(QDir(fDir.path()).filePath(u"gone.qvdoc"_s), 1));
    EXPECT_FALSE(fList.Add(QString(), 1));
    EXPECT_FALSE(fList.Add(Touch(u"two\nlines.qvdoc"_s), 1));
    EXPECT_EQ(fList.Count(), 0);
}

TEST_F(RecentFilesTest, TheHundredAndFirstDropsTheOldest)
{
    for (int i = 0; i <= kMaxRecentFiles; ++i)
        ASSERT_TRUE(fList.Add(Touch(u"f%1.qvdoc"_s.arg(i)), i));
    // The loop adds kMaxRecentFiles + 1 files, so the newest, f100, is at the top and the oldest,
    // f0, has been dropped.
    ASSERT_EQ(fList.Count(), kMaxRecentFiles);
    EXPECT_TRUE(fList.Files().front().Path.endsWith(u"f100.qvdoc"_s));
    EXPECT_TRUE(fList.Files().back().Path.endsWith(u"f1.qvdoc"_s));
}

TEST_F(RecentFilesTest, FileRoundTripDropsBlanksRepeatsAndExtraLines)
{
    const QString name = QDir(fDir.path()).filePath(QString::fromUtf16(kRecentFilesName));
    const QString a = Touch(u"故事.qvdoc"_s);
    ASSERT_TRUE(fList.Add(Touch(u"b(2)"_s), 0));
    ASSERT_TRUE(fList.Add(a, 57));
    ASSERT_TRUE(fList.SaveToFile(name));
    TQVRecentFiles read;
    read.LoadFromFile(name);
    EXPECT_EQ(read.Files(), fList.Files());

    // The text starts with a UTF-8 byte order mark, holds /x twice with a blank line between, then
    // 150 paths: loading drops the mark and the blank, keeps the first /x with selection 3, and
    // stops at kMaxRecentFiles.
    QByteArray text = "\xEF\xBB\xBF/x(3)\r\n\n/x(4)\n";
    for (int i = 0; i < 150; ++i)
        text += "/f" + QByteArray::number(i) + "\n";
    read.LoadFromText(text);
    ASSERT_EQ(read.Count(), kMaxRecentFiles);
    EXPECT_EQ(read.Files()[0], (TRecentFile{u"/x"_s, 3}));
    EXPECT_EQ(read.Files()[1].Path, u"/f0"_s);

    // Loading a missing file leaves an empty list, replacing what was read before.
    read.LoadFromFile(QDir(fDir.path()).filePath(u"missing.lst"_s));
    EXPECT_EQ(read.Count(), 0);
}

} // namespace
} // namespace qv
