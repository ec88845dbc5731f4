/*
 * Checks how mkdata turns pinyin into its stored form. CEDICT tokens get a stored text and a kind,
 * tone-marked syllables get a tone digit, and whole readings are joined with spaces. The last test
 * checks the predicates that accept a stored Mandarin syllable or a Jyutping syllable.
 */
#include "mkdata/pinyin_normalize.h"

#include <gtest/gtest.h>

using namespace qv::mkdata;

TEST(PinyinNormalize, CedictTokensTakeTheStoredForm)
{
    struct TCase {
        const char16_t* Raw;
        const char16_t* Stored;
        TPinyinKind Kind;
    };
    // ü, written "u:" or "ü", is stored as v, and a capital survives. A full-width comma becomes
    // the ASCII one. "xx5" and a full-width question mark become ".". Anything not shaped as a
    // syllable with tone 1–5 is kept unchanged as Other, as with "ma6", "11" and the run-together
    // "shi2wa3".
    const TCase cases[] = {
        {u"zhong1", u"zhong1", TPinyinKind::Syllable},
        {u"Zhong1", u"Zhong1", TPinyinKind::Syllable}, // proper nouns keep their capital
        {u"lu:4", u"lv4", TPinyinKind::Syllable},
        {u"Lu:3", u"Lv3", TPinyinKind::Syllable},
        {u"n\u00FC3", u"nv3", TPinyinKind::Syllable},
        {u"ma5", u"ma5", TPinyinKind::Syllable}, // neutral tone
        {u"r5", u"r5", TPinyinKind::Erhua},
        {u"\u00B7", u"|", TPinyinKind::Punctuation}, // middle dot of foreign names
        {u",", u",", TPinyinKind::Punctuation},
        {u"\uFF0C", u",", TPinyinKind::Punctuation},
        {u"xx5", u".", TPinyinKind::Unknown}, // the source gives no reading
        {u"\uFF1F", u".", TPinyinKind::Unknown},
        {u"A", u"A", TPinyinKind::Other},
        {u"NG", u"NG", TPinyinKind::Other},
        {u"11", u"11", TPinyinKind::Other},
        {u"shi2wa3", u"shi2wa3", TPinyinKind::Other},
        {u"ma6", u"ma6", TPinyinKind::Other},
    };
    for (const TCase& c : cases) {
        const TPinyinToken token = NormalizeCedictToken(QStringView(c.Raw));
        EXPECT_EQ(token.Text, QString::fromUtf16(c.Stored)) << QString::fromUtf16(c.Raw).toStdString();
        EXPECT_EQ(token.Kind, c.Kind) << QString::fromUtf16(c.Raw).toStdString();
    }
    const QStringList smith{QStringLiteral("Ya4"), QStringLiteral("dang1"), QStringLiteral("\u00B7"),
                            QStringLiteral("Si1"), QStringLiteral("mi4")};
    // The middle dot becomes "|", spaced like any other token when joined.
    EXPECT_EQ(JoinPinyin(NormalizeCedictPinyin(smith)), QStringLiteral("Ya4 dang1 | Si1 mi4"));
    const QStringList erhua{QStringLiteral("yi1"), QStringLiteral("xia4"), QStringLiteral("r5")};
    // Erhua "r5" stays a separate token in the joined reading.
    EXPECT_EQ(JoinPinyin(NormalizeCedictPinyin(erhua)), QStringLiteral("yi1 xia4 r5"));
}

TEST(PinyinNormalize, ToneMarksBecomeDigits)
{
    struct TCase {
        const char16_t* Marked;
        const char16_t* Stored;
    };
    // The mark sets the digit, and no mark means tone 5. The mark may be precomposed, combining or
    // a spacing caron. Syllabic m, n and ng also take marks. Input that is not a single syllable,
    // carries two marks, or is empty gives an empty string.
    const TCase cases[] = {
        {u"x\u00EDng", u"xing2"},
        {u"zh\u014Dng", u"zhong1"},
        {u"li\u01CEo", u"liao3"},
        {u"g\u00E0n", u"gan4"},
        {u"le", u"le5"},      // no mark: neutral tone
        {u"l\u01DC", u"lv4"}, // ü with a mark
        {u"n\u00FC", u"nv5"},
        {u"\u1E3F", u"m2"}, // syllabic nasals
        {u"\u01F9g", u"ng4"},
        {u"n\u0148", u"nn3"},
        {u"\u00EA\u0304", u"e1"}, // ê with a combining macron
        {u"a\u0300i", u"ai4"},    // decomposed
        {u"ma\u02C7", u"ma3"},    // spacing caron
        {u"Xi\u00E1n", u"Xian2"},
        {u"h\u01CEo,", u""},    // not one syllable
        {u"\u01CE\u0301", u""}, // two marks
        {u"", u""},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(MarkedPinyinToStored(QStringView(c.Marked)), QString::fromUtf16(c.Stored))
            << QString::fromUtf16(c.Marked).toStdString();
    }
}

TEST(PinyinNormalize, SyllableShapes)
{
    // A stored syllable needs letters before its digit, and tone 6 is rejected. A capital is
    // accepted for Mandarin but not for Jyutping, which also rejects tone 7.
    EXPECT_TRUE(IsStoredSyllable(u"lv4"));
    EXPECT_TRUE(IsStoredSyllable(u"Zhong1"));
    EXPECT_FALSE(IsStoredSyllable(u"4"));
    EXPECT_FALSE(IsStoredSyllable(u"ma6"));
    EXPECT_TRUE(IsJyutpingSyllable(u"gwok3"));
    EXPECT_TRUE(IsJyutpingSyllable(u"m4"));
    EXPECT_FALSE(IsJyutpingSyllable(u"Hou2"));
    EXPECT_FALSE(IsJyutpingSyllable(u"hou7"));
}
