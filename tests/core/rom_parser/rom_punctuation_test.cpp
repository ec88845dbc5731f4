#include "core/rom_parser/rom_punctuation.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

TEST(NormalizeRomPunctuation, Cases)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"ni3 hao3", u"ni3 hao3"},
        // A space beside a one-character token becomes "-", unless both neighbours are single.
        {u"ni3 , hao3", u"ni3-,-hao3"},
        {u"a b", u"a b"},
        {u"a bc", u"a-bc"},
        {u"ni3 hao3 ?", u"ni3 hao3-?"},
        // Runs of hyphens and dots.
        {u"ni3 - hao3", u"ni3-hao3"},
        {u"ni3--hao3", u"ni3-hao3"},
        {u"ni3 ... hao3", u"ni3_~_hao3"},
        {u"ni3 . . hao3", u"ni3_~_hao3"},
        {u"ni3....", u"ni3~"},
        // Middle dots of names stand between "_".
        {u"Zhang1 | San1", u"Zhang1_|_San1"},
        {u"Zhang1-|-San1", u"Zhang1_|_San1"},
        // Short texts stay.
        {u"-", u"-"},
        {u"", u""},
    };
    for (const auto& [input, expected] : cases) {
        QString text = QString::fromUtf16(input);
        NormalizeRomPunctuation(text);
        EXPECT_EQ(text, QString::fromUtf16(expected)) << QString::fromUtf16(input).toStdString();
    }
}

} // namespace
