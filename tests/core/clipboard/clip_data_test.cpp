// Copied text in the other character set, over the generated character data.

#include "clip_fixture.h"

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

class ClipCharData : public ClipFixture {
protected:
    static void SetUpTestSuite() { qputenv("QUORVEL_DATA_DIR", QV_GENERATED_DATA_DIR); }
};

TEST_F(ClipCharData, TraditionalTextIsConvertedForSimplifiedSettings)
{
    Watching();
    CopyLater(u"銀行"_s);
    EXPECT_EQ(fHost.Rows, std::vector<int>{IdOf(u"银行"_s, u"yin2 hang2"_s)});
    EXPECT_EQ(fHost.NotificationTitle, u"银行"_s);
    EXPECT_EQ(
        fHost.Status,
        u"Clipboard text found - converted from Traditional Chinese (Click notification to copy text)"_s);
}

TEST_F(ClipCharData, SimplifiedTextIsConvertedForTraditionalSettings)
{
    Options().SetCharacterSet(2);
    Watching();
    CopyLater(u"我在银行工作"_s);
    EXPECT_EQ(fHost.NotificationTitle, u"我在銀行工作"_s);
    EXPECT_EQ(fHost.Rows.size(), 4u);
    EXPECT_EQ(
        fHost.Status,
        u"Clipboard text found - converted from Simplified Chinese (Click notification to copy text)"_s);
    // Text in the set shown is not converted.
    CopyLater(u"銀行"_s);
    EXPECT_EQ(fHost.Status, u"Clipboard text found (Click notification to copy text)"_s);
}

} // namespace
} // namespace qv::test
