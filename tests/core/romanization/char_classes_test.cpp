/*
 * Pins the character classification helpers and the HTML entity coder: which code units count as
 * CJK, space, digit, numeral or name characters, and how the text-level helpers built on those
 * classes behave. Several tests count matches over all 65536 UTF-16 code units, so adding or
 * removing even one character from a class changes the expected count.
 */
#include "core/romanization/char_classes.h"
#include "core/romanization/html_entities.h"
#include "rom_test_util.h"

#include <gtest/gtest.h>

using namespace qv;

// The CJK range is checked at both ends, with the code unit just outside each end excluded.
TEST(CharClasses, ChineseAndSpaceCharacters)
{
    EXPECT_TRUE(IsCJKChar(QChar(0x4E00)));
    EXPECT_TRUE(IsCJKChar(QChar(0x9FBB)));
    EXPECT_FALSE(IsCJKChar(QChar(0x4DFF)));
    EXPECT_FALSE(IsCJKChar(QChar(0x9FBC)));
    for (char16_t ch : {u' ', char16_t(0x00A0), char16_t(0x2000), char16_t(0x200B), char16_t(0x202F)})
        EXPECT_TRUE(IsSpaceChar(QChar(ch))) << int(ch);
    // Tab, the zero-width non-joiner and the ideographic space U+3000 are not space characters
    // here, unlike U+200B and U+202F.
    for (char16_t ch : {u'\t', char16_t(0x200C), char16_t(0x3000), u'a'})
        EXPECT_FALSE(IsSpaceChar(QChar(ch))) << int(ch);

    EXPECT_TRUE(HasCJKChars(u"ab中"));
    EXPECT_FALSE(HasCJKChars(u"abc"));
    EXPECT_TRUE(HasNonCJKChars(u"中a"));
    EXPECT_FALSE(HasNonCJKChars(u"中文"));
    EXPECT_FALSE(HasNonCJKChars(u""));
    // TrimToCJK strips non-CJK characters only from the ends, so the inner "，" stays; with no CJK
    // at all it returns an empty string.
    EXPECT_EQ(TrimToCJK(u"“中文，好”"), QStringLiteral("中文，好"));
    EXPECT_EQ(TrimToCJK(u"abc"), QString());
    EXPECT_EQ(TrimToCJK(u"中"), QStringLiteral("中"));
    // KeepCJKChars also keeps the control characters U+001F and U+0001 while dropping Latin
    // letters and the space.
    EXPECT_EQ(KeepCJKChars(u"a中\u001F b文\u0001"), QStringLiteral("中\u001F文\u0001"));
}

// Clause punctuation takes commas and semicolons but not the full stop; sentence punctuation takes
// "。" but not "，".
TEST(CharClasses, PunctuationAndNumerals)
{
    EXPECT_TRUE(HasClausePunct(u"好，"));
    EXPECT_TRUE(HasClausePunct(u"a;b"));
    EXPECT_FALSE(HasClausePunct(u"a.b"));
    EXPECT_TRUE(HasSentencePunct(u"好。"));
    EXPECT_FALSE(HasSentencePunct(u"好，"));

    EXPECT_TRUE(IsDigitChar(u'7'));
    EXPECT_TRUE(IsDigitChar(QChar(0xFF19)));
    EXPECT_FALSE(IsDigitChar(u'一'));
    int numerals = 0;
    for (int c = 0; c < 0x10000; ++c)
        numerals += IsNumeralChar(QChar(char16_t(c))) ? 1 : 0;
    EXPECT_EQ(numerals, 38);
    // Empty text counts as numeral text, and full-width digits mix with Chinese numerals, but 第
    // does not belong.
    EXPECT_TRUE(IsNumeralText(u""));
    EXPECT_FALSE(IsNumeralText(u"第一"));
    EXPECT_TRUE(IsNumeralText(u"１２三"));
    EXPECT_TRUE(IsNumeralText(u"兩億四千萬"));
}

// The four Inner and Simplified combinations give different set sizes; 麗 is only in the
// non-simplified set, and 乡 only when Inner is false.
TEST(CharClasses, NameCharacterSets)
{
    struct TSet {
        bool Inner;
        bool Simplified;
        int Size;
    };
    for (const TSet set :
         {TSet{true, true, 141}, TSet{true, false, 143}, TSet{false, true, 137}, TSet{false, false, 138}}) {
        int count = 0;
        for (int c = 0; c < 0x10000; ++c)
            count += IsNameChar(QChar(char16_t(c)), set.Inner, set.Simplified) ? 1 : 0;
        EXPECT_EQ(count, set.Size) << set.Inner << set.Simplified;
    }
    EXPECT_TRUE(IsNameChar(u'丽', true, true));
    EXPECT_TRUE(IsNameChar(u'黎', true, true));
    EXPECT_FALSE(IsNameChar(u'麗', true, true));
    EXPECT_TRUE(IsNameChar(u'麗', true, false));
    EXPECT_TRUE(IsNameChar(u'乡', false, true));
    EXPECT_FALSE(IsNameChar(u'乡', true, true));
}

// Decoding undoes one level only (&amp;lt; gives &lt;) and leaves numeric entities, &eacute; and a
// bare "&" as they are; the last check requires encode then decode to restore text already holding
// entities.
TEST(HtmlEntities, EncodeAndDecode)
{
    EXPECT_EQ(EncodeHTMLEntities(u"a<b & c"), QStringLiteral("a&lt;b &amp; c"));
    EXPECT_EQ(EncodeHTMLEntities(u"\"©\u00A0>"), QStringLiteral("&quot;&copy;&nbsp;&gt;"));
    EXPECT_EQ(DecodeHTMLEntities(u"&amp;lt;"), QStringLiteral("&lt;"));
    EXPECT_EQ(DecodeHTMLEntities(u"&amp;amp;"), QStringLiteral("&amp;"));
    EXPECT_EQ(DecodeHTMLEntities(u"&#65; &eacute; &"), QStringLiteral("&#65; &eacute; &"));
    EXPECT_EQ(DecodeHTMLEntities(u"no entity"), QStringLiteral("no entity"));
    const QString tricky = QStringLiteral("&lt; &amp;gt; <a href=\"x\">©\u00A0&</a>");
    EXPECT_EQ(DecodeHTMLEntities(EncodeHTMLEntities(tricky)), tricky);
}
