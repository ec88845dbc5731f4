/*
 * Sorts characters into classes: Chinese characters by one fixed code-point range, spaces, digits
 * and Chinese numerals, clause and sentence punctuation, and the characters of transliterated
 * names. The tests on whole texts apply the single-character tests to each character. The name
 * sets are searched by binary search, so each must stay in code-point order, while the numeral and
 * punctuation sets are searched one by one.
 */
#include "core/romanization/char_classes.h"

#include <algorithm>

namespace qv {

namespace {

// Characters of transliterated names, each set in code-point order.
// inner, simplified (141)
constexpr char16_t kInnerSimplified[] = u"丽乌亚京仑他伊伦伯但侗俄克兰"
                                        u"兹冈凯利勒卢厄吉哈哥喀圣坦埃"
                                        u"埔塔奈奥妮姆嫩宁寮尔尼屯州巴"
                                        u"希帕帝庇廷弗彝德悯慕扪押拉拿"
                                        u"挪提摩撒斐斯施旺昌普曼朔朗杜"
                                        u"林柏桥比沁沃沙洛洲浦港湖湾溪"
                                        u"滨潭澳特狄玛珊珥琐琳瑞瑶瓦甸"
                                        u"稣穆第纳纽罕罗群翰耶肋腊芬苏"
                                        u"茨荷莉莱莲菲萨蒂蒙西该贝赫达"
                                        u"迈迦迪述都里阿陀陵雅韦顿鲁鲜"
                                        u"黎";
// inner, traditional (143)
constexpr char16_t kInnerTraditional[] = u"亞京他伊伯但侗俄倫克凱利勒厄"
                                         u"吉哈哥喀坦埃埔塔奈奧妮姆嫩寧"
                                         u"寮尼屯岡崙州巴希帕帝庇廷弗彝"
                                         u"德慕憫押拉拿挪捫提摩撒斐斯施"
                                         u"旺昌普曼朔朗杜林柏橋比沁沃沙"
                                         u"洛洲浦港湖溪潭澳濱灣烏爾特狄"
                                         u"珊珥琳瑞瑣瑤瑪瓦甸盧穆穌第納"
                                         u"紐罕羅群翰耶聖肋腊臘舍芬茨茲"
                                         u"荷莉菲萊蒂蒙蓮薩蘇蘭西該貝赫"
                                         u"迦迪述達邁都里阿陀陵雅韋頓魯"
                                         u"鮮麗黎";
// edge, simplified (137)
constexpr char16_t kEdgeSimplified[] = u"乡乾亚亨仑伊伯俄凯刘勒南卢厄"
                                       u"县吕吴哈嘉坪埃埔奈奥妮姆姚娅"
                                       u"娜孚孟宁宋尔尼岛峨川州巴希帕"
                                       u"弗彭德拉挪撒斐斯昆昌曼李杞杭"
                                       u"楠江汶汾沁沂沈泰泸泾洛浦淮渭"
                                       u"湘溪漳潘澎澳犹狄玛珊珥琐琳甫"
                                       u"甸祁禹秦穆篾粤绥耶聂腓芬苏苑"
                                       u"莉莎莱萨蒂蔡薛袁襄西赣赫赵辽"
                                       u"迦邑邓邵邹鄂镇闽阎阜阳阿陀陇"
                                       u"陕隋雅霍靖韦韩韶魏鲁黎";
// edge, traditional (138)
constexpr char16_t kEdgeTraditional[] = u"亞亨伊伯侖俄凱劉勒南厄吳呂哈"
                                        u"嘉坪埃埔奈奧妮姆姚娜婭孚孟宁"
                                        u"宋寧尼峨島川州巴希帕弗彭德拉"
                                        u"挪撒斐斯昆昌曼李杞杭楠江汶汾"
                                        u"沁沂沈泰洛浦涇淮渭湘溪漳潘澎"
                                        u"澳瀘爾狄猶珊珥琳瑣瑪甫甸盧祁"
                                        u"禹秦穆篾粵綏縣耶聶腓芬苑范莉"
                                        u"莎萊蒂蔡薛薩蘇袁襄西贛赫趙迦"
                                        u"遼邑邵鄂鄉鄒鄧鎮閩閻阜阿陀陝"
                                        u"陽隋隴雅霍靖韋韓韶魏魯黎";

// Only a linear search is made in this set, so its order does not matter.
constexpr char16_t kNumerals[] = u"一七万三两九二五亿億兩八六十千四百萬";
constexpr char16_t kClausePunct[] = u"!,:;?\u3001\u3002\uFF01\uFF0C\uFF1A\uFF1B\uFF1F";
// Every character of this set is also in the clause set, so a text with sentence punctuation
// always has clause punctuation too.
constexpr char16_t kSentencePunct[] = u"!:?\u3002\uFF01\uFF1F";

bool ContainsAny(QStringView text, QStringView chars)
{
    for (QChar ch : text)
        if (chars.contains(ch))
            return true;
    return false;
}

bool InSortedSet(QStringView set, QChar ch)
{
    // If one character is out of code-point order, the binary search can miss characters that are
    // in the set.
    return std::binary_search(set.begin(), set.end(), ch);
}

} // namespace

bool IsCJKChar(QChar ch)
{
    // Only one UTF-16 unit is tested, so a character outside the Basic Multilingual Plane never
    // counts.
    return ch.unicode() >= 0x4E00 && ch.unicode() <= 0x9FBB;
}

bool IsSpaceChar(QChar ch)
{
    const char16_t c = ch.unicode();
    // The range U+2000 to U+200B includes the zero-width space U+200B.
    return c == u' ' || c == 0x00A0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F;
}

bool HasCJKChars(QStringView text)
{
    return std::any_of(text.begin(), text.end(), IsCJKChar);
}

bool HasNonCJKChars(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return !IsCJKChar(ch); });
}

QString TrimToCJK(QStringView text)
{
    const auto first = std::find_if(text.begin(), text.end(), IsCJKChar);
    if (first == text.end())
        return {};
    auto last = text.end();
    // The loop stops at the latest at `first`, which is a Chinese character, so `last` never moves
    // before it.
    while (!IsCJKChar(*(last - 1)))
        --last;
    return QStringView(first, last).toString();
}

QString KeepCJKChars(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (QChar ch : text)
        if (IsCJKChar(ch) || (ch.unicode() >= 0x0001 && ch.unicode() <= 0x001F))
            result.append(ch);
    return result;
}

bool HasClausePunct(QStringView text)
{
    return ContainsAny(text, kClausePunct);
}

bool HasSentencePunct(QStringView text)
{
    return ContainsAny(text, kSentencePunct);
}

bool IsDigitChar(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'0' && c <= u'9') || (c >= 0xFF10 && c <= 0xFF19);
}

bool IsNumeralChar(QChar ch)
{
    // Digits are tested first; the numeral set is searched only for other characters.
    return IsDigitChar(ch) || QStringView(kNumerals).contains(ch);
}

bool IsNumeralText(QStringView text)
{
    // An empty text gives true, because all_of finds no character that fails.
    return std::all_of(text.begin(), text.end(), IsNumeralChar);
}

bool IsNameChar(QChar ch, bool inner, bool simplified)
{
    // `inner` chooses the set for the middle of a word; the set for the first and last character
    // is chosen otherwise.
    if (inner)
        return InSortedSet(simplified ? kInnerSimplified : kInnerTraditional, ch);
    return InSortedSet(simplified ? kEdgeSimplified : kEdgeTraditional, ch);
}

} // namespace qv
