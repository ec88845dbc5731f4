/*
 * Exports a fixture document to PDF and inspects the file with the qpdf library and, where
 * installed, the poppler command-line tools. The fixture adds named ranges so the export must
 * write a two-level outline and a link annotation with a destination. It also replaces one word
 * with a CJK character to check the text layer. Further tests check that dual output doubles the
 * pages with lettered footers, that a cancelled or empty export leaves an existing file untouched,
 * and that MendRadicalTargets rewrites ToUnicode map fragments.
 */
#include "core/documents/doc_layout.h"
#include "core/services/cancel_flag.h"
#include "core/services/progress.h"
#include "core/services/prompt_service.h"
#include "render/pdf_export.h"
#include "render/qt_text_measuring.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

const QString kFixture = QStringLiteral(QV_TEST_DATA_DIR "/documents/interlinear_page.qvdoc");

// The output of a poppler tool; empty when it cannot run.
QString Poppler(const QString& Tool, const QStringList& Args)
{
    QProcess process;
    process.start(Tool, Args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Sets the cancel flag at the first page of an export.
class TCancelAtFirstPage final : public TQVOnProgress {
public:
    void SetProgress(int ProgressValue, bool, const QString&) override
    {
        // Only values above 0 trigger the cancel. The flag it sets is global, so the test clears
        // it again afterwards.
        if (ProgressValue > 0)
            SetUserCancel(true);
    }
};

class PdfExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        ASSERT_TRUE(fDoc.LoadFromFile(kFixture).Ok);
        // A heading in the outline at level 1 under a level-0 entry, a link to a later word.
        TDocRange& top = fDoc.Word(0)->EditNamedRange();
        top.Name = u"Start"_s;
        top.ShowInPDFOutline = true;
        TDocRange& sub = fDoc.Word(2)->EditNamedRange();
        sub.Name = u"Second"_s;
        sub.ShowInPDFOutline = true;
        sub.PDFOutlineLevel = 1;
        // Word 5 links to the range named Second, giving the page a link annotation.
        fDoc.Word(5)->EditNamedRange().Destination = u"Second"_s;
        // This CJK character shares its glyph with a radical, which the text-layer checks below
        // depend on.
        fDoc.Word(1)->SetMainText(u"一"_s);
    }

    QString Path(const QString& Name) const { return fDir.filePath(Name); }

    QTemporaryDir fDir;
    TQVDocument fDoc{u"Fixture"_s};
    TQtTextMeasuring fMeasuring;
    TQVDocLayout fLayout{fDoc, fMeasuring};
};

TEST_F(PdfExportTest, OutlineDestinationsLinksAndTextComeThrough)
{
    const QString file = Path(u"out.pdf"_s);
    const TPdfExportResult result = ExportToPDF(fLayout, file, kColorNone, NoProgress(), false);
    ASSERT_TRUE(result.Saved) << result.Message.toStdString();

    QPDF pdf;
    pdf.processFile(QFile::encodeName(file).constData());
    QPDFOutlineDocumentHelper outline(pdf);
    std::vector<QPDFOutlineObjectHelper> top = outline.getTopLevelOutlines();
    // Only Start is top level; Second sits under it because of its outline level 1.
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].getTitle(), "Start");
    ASSERT_EQ(top[0].getKids().size(), 1u);
    EXPECT_EQ(top[0].getKids()[0].getTitle(), "Second");
    QPDFObjectHandle page = pdf.getAllPages()[0];
    QPDFObjectHandle annots = page.getKey("/Annots");
    ASSERT_TRUE(annots.isArray());
    // The first annotation's destination name is expected to be "2", and pdfinfo below must list
    // that same name.
    EXPECT_EQ(annots.getArrayItem(0).getKey("/Dest").getUTF8Value(), "2");

    const QString dests = Poppler(u"pdfinfo"_s, {u"-dests"_s, file});
    if (dests.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(dests.contains(u"\"2\""_s)) << dests.toStdString();
    // pdfinfo without options prints the document information fields, where the fixture's text is
    // expected.
    EXPECT_TRUE(Poppler(u"pdfinfo"_s, {file}).contains(u"A morning at the bank"_s));
    // The everyday character comes back, not the Kangxi radical that shares its glyph.
    const QString text = Poppler(u"pdftotext"_s, {file, u"-"_s});
    EXPECT_TRUE(text.contains(u"一"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x2F00)));
    // mid(2) drops the two header lines of pdffonts, so each remaining row describes one font.
    const QStringList fonts = Poppler(u"pdffonts"_s, {file}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts)
        EXPECT_TRUE(font.contains(u" yes "_s)) << "not embedded: " << font.toStdString();
}

TEST_F(PdfExportTest, TwoVersionsDoubleThePagesWithLetteredFooters)
{
    fDoc.fDualPDFOutput = true;
    const QString file = Path(u"two.pdf"_s);
    ASSERT_TRUE(ExportToPDF(fLayout, file, kColorNone, NoProgress(), false).Saved);
    QPDF pdf;
    pdf.processFile(QFile::encodeName(file).constData());
    // For n layout pages the file must hold 2n pages. The first two pages carry the footers 1a and
    // 1b.
    EXPECT_EQ(int(pdf.getAllPages().size()), 2 * fLayout.PageCount());
    const QString first = Poppler(u"pdftotext"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, file, u"-"_s});
    if (first.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(first.contains(u"1a"_s));
    EXPECT_TRUE(Poppler(u"pdftotext"_s, {u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, file, u"-"_s}).contains(u"1b"_s));
}

TEST_F(PdfExportTest, CancelledOrEmptyExportsKeepTheOldFile)
{
    const QString file = Path(u"old.pdf"_s);
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older");
    }
    TCancelAtFirstPage cancel;
    const TPdfExportResult cancelled = ExportToPDF(fLayout, file, kColorNone, cancel, false);
    EXPECT_FALSE(cancelled.Saved);
    EXPECT_TRUE(cancelled.Cancelled);
    // The cancel flag is global, so it is cleared before the next export and before any later
    // test.
    SetUserCancel(false);
    TQVDocument empty{u"Empty"_s};
    TQVDocLayout emptyLayout(empty, fMeasuring);
    // A document without words is expected to save nothing.
    EXPECT_FALSE(ExportToPDF(emptyLayout, file, kColorNone, NoProgress(), false).Saved);
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // Both failed exports must leave the old bytes unchanged.
    EXPECT_EQ(old.readAll(), "older");
}

TEST(PdfToUnicode, RadicalTargetsBecomeIdeographs)
{
    struct TCase {
        const char* In;
        const char* Out;
    };
    // Each case pairs a ToUnicode map fragment before and after mending. Together they cover
    // bfchar and bfrange entries, single and array targets, and a multi-character target that must
    // stay as it is.
    for (const TCase& c : {
             TCase{"1 beginbfchar\n<0001> <2F00>\nendbfchar", "1 beginbfchar\n<0001> <4E00>\nendbfchar"},
             // A source code in the radical block is a glyph number, not text.
             TCase{"1 beginbfchar\n<2F00> <0041>\nendbfchar", "1 beginbfchar\n<2F00> <0041>\nendbfchar"},
             TCase{"1 beginbfrange\n<0010> <0012> <2F00>\nendbfrange",
                   "1 beginbfrange\n<0010> <0012> [<4E00><4E28><4E36>]\nendbfrange"},
             TCase{"1 beginbfrange\n<0010> <0011> [<2F06> <0041>]\nendbfrange",
                   "1 beginbfrange\n<0010> <0011> [<4E8C> <0041>]\nendbfrange"},
             TCase{"2 beginbfchar\n<0003> <00410042>\n<0004> <2F2F>\nendbfchar",
                   "2 beginbfchar\n<0003> <00410042>\n<0004> <5DE5>\nendbfchar"},
             // The supplement's radicals too (民 of 人民币), in the array form the PDF writer uses.
             TCase{"1 beginbfrange\n<0001> <0003> [<4EBA> <2EA0> <5E01>]\nendbfrange",
                   "1 beginbfrange\n<0001> <0003> [<4EBA> <6C11> <5E01>]\nendbfrange"},
         }) {
        // Streaming c.In into the failure message names the case that failed.
        EXPECT_EQ(MendRadicalTargets(c.In), QByteArray(c.Out)) << c.In;
    }
}

} // namespace
