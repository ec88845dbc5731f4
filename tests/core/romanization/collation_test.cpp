#include "core/romanization/rom_collation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace qv;

TEST(RomCollation, EachLevelDecides)
{
    struct TCase {
        const char* A;
        const char* B;
        int Expected;
    };
    const TCase cases[] = {
        {"ma1", "ma3", -1},         // tone digits
        {"ma1 ma1", "mao", -1},     // letters "mama" against "mao"
        {"", "a1", 1},              // an empty reading sorts last
        {"-", "a1", 1},             // so does one without letters
        {"lu4", "lv4", -1},         // u before v
        {"lv4 lu4", "lu4 lv4", -1}, // the last differing u/v pair decides
        {"lu4 lv4", "lv4 lu4", 1},
        {"LU4", "lv4", -1}, // fewer small u/v letters first
        {"li3", "Li3", -1}, // small letters before capitals
        {"Li3", "li3", 1},
        {"ma1", "ma1 ", -1}, // fewer bytes
        {"ma", "mai", -1},   // a prefix first
        {"a1b", "ab", -1},   // a digit inside a syllable is compared, not a tone
        {"ni3 hao3", "ni3 hao3", 0},
        {"ni3-hao3", "ni3 hao3", 0}, // separators only end syllables
        {"ma1", "ma", 1},            // letters equal, one byte more
        {"ma1 ma2", "ma2 ma1", -1},
        {"lü4", "lv4", -1}, // the bytes of ü are skipped: "l" against "lu"
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareRomText(c.A, c.B), c.Expected) << c.A << " vs " << c.B;
        EXPECT_EQ(CompareRomText(c.B, c.A), -c.Expected) << c.B << " vs " << c.A;
    }
}

TEST(RomCollation, SortsAListOfReadings)
{
    std::vector<std::string> readings{"Ma1", "ma5", "ma3", "ma1", "", "lv4", "lu4", "ma1 ma1", "mao1", "a1"};
    std::sort(readings.begin(), readings.end(), [](const std::string& a, const std::string& b) {
        return CompareRomText(QByteArrayView(a.data(), qsizetype(a.size())),
                              QByteArrayView(b.data(), qsizetype(b.size()))) < 0;
    });
    const std::vector<std::string> expected{"a1",  "lu4", "lv4",     "ma1",  "Ma1",
                                            "ma3", "ma5", "ma1 ma1", "mao1", ""};
    EXPECT_EQ(readings, expected);
}
