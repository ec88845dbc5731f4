#include "core/char_lookup/variant_correction.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

TEST(VariantCorrection, TraditionalText)
{
    const struct {
        const char16_t* Text;
        const char16_t* fCorrected;
        bool fReplaced;
    } cases[] = {
        {u"什麼時候", u"甚麼時候", false}, // the 什麼 step does not count
        {u"册子", u"冊子", true},
        {u"碱", u"鹼", true},
        {u"堿", u"碱", true}, // one pass: the replacement is not looked up again
        {u"什麽", u"什麼", true},
        {u"\uE83C子", u"耙子", true}, // a private-use variant
        {u"亱齩", u"夜咬", true},     // the first and the last variant of the table
        {u"中文", u"中文", false},
        {u"", u"", false},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf16(c.Text);
        EXPECT_EQ(CorrectTradVariants(text), c.fReplaced) << QString::fromUtf16(c.Text).toStdString();
        EXPECT_EQ(text, QString::fromUtf16(c.fCorrected));
    }
}

TEST(VariantCorrection, SimplifiedText)
{
    const struct {
        const char16_t* Text;
        const char16_t* fCorrected;
    } cases[] = {
        {u"怎麼辦", u"怎么辦"}, {u"什麽", u"什么"}, {u"甚麽", u"什么"},         {u"甚麼", u"什么"},
        {u"這麼", u"這麼"},     {u"麼", u"麼"},     {u"那麽多麼", u"那么多么"}, {u"甚么", u"什么"},
        {u"甚至", u"甚至"},     {u"麽麽", u"麽麽"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf16(c.Text);
        CorrectSimpVariants(text);
        EXPECT_EQ(text, QString::fromUtf16(c.fCorrected)) << QString::fromUtf16(c.Text).toStdString();
    }
}

} // namespace
