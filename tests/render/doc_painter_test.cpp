#include "core/documents/doc_layout.h"
#include "core/services/text_measuring.h"
#include "render/doc_painter.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

const QString kFixture = QStringLiteral(QV_TEST_DATA_DIR "/documents/interlinear_page.qvdoc");
const QString kGolden = QStringLiteral(QV_TEST_DATA_DIR "/render/interlinear_page.png");

// The mean difference of two images per channel (0..255), both reduced to a quarter first so that
// glyph rasterization details weigh less than where text stands.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QSize size = a.size() / 4;
    const QImage x =
        a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage y =
        b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < size.height(); ++row) {
        for (int column = 0; column < size.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * size.width() * size.height());
}

class DocPainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDoc.LoadFromFile(kFixture).Ok);
        fLayout.RecalculateSizes(true, -1, false, 1, stOutput);
        fLayout.RefreshLineData(-1, false, stOutput);
    }

    TQVDocument fDoc{u"Fixture"_s};
    TFixedTextMeasuring fMeasuring;
    TQVDocLayout fLayout{fDoc, fMeasuring};
};

// The fixture page painted over the fixed measurer matches the stored image. Set
// QV_UPDATE_GOLDEN=1 to write the image again after a deliberate change.
TEST_F(DocPainterTest, PageMatchesTheGoldenImage)
{
    ASSERT_EQ(fLayout.PageCount(), 1);
    const QImage page = TDocPainter(fLayout, stOutput).RenderPage(1, 1, TPaintOptions{});
    ASSERT_EQ(page.size(), QSize(794, 1123));
    if (qEnvironmentVariableIsSet("QV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(page.save(kGolden));
    }
    const QImage golden(kGolden);
    ASSERT_FALSE(golden.isNull()) << "missing " << kGolden.toStdString();
    ASSERT_EQ(golden.size(), page.size());
    EXPECT_LT(MeanDifference(page, golden), 1.0);
    // The comparison sees a line of text moved by a few pixels.
    QImage shifted = page.copy(0, 6, page.width(), page.height());
    EXPECT_GT(MeanDifference(shifted, golden), 1.0);
}

// Printing and PDF go through the same painting: every page becomes a device page.
TEST_F(DocPainterTest, PdfOutputHasThePages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    ASSERT_TRUE(TDocPainter(fLayout, stOutput).PrintPages(writer, TPaintOptions{}));
    const QByteArray pdf = buffer.data();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 1);
}

} // namespace
