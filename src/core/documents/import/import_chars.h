/*
 * Predicates on single UTF-16 code units that decide how imported text is cut into words:
 * membership in fixed lists for opening and closing punctuation, closing brackets, bullets and
 * dashes, Qt category tests for letters, digits and punctuation, and plain ASCII range tests. Each
 * takes one QChar, so a surrogate half never matches a list.
 */
#pragma once

// The classes of characters that decide how imported text is cut into words.

#include <QChar>
#include <QStringView>

namespace qv {

// ( [ { ‘ “ 〈 《 「 『 【 〔 〖 〘 〚 （ ［ ｛
inline bool IsOpeningPunct(QChar ch)
{
    return QStringView(
               u"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\uFF08\uFF3B\uFF5B")
        .contains(ch);
}

// ! ) , . : ; ? ] } · — ’ ” 、 。 〉 》 」 』 】 〕 〗 〙 〛 ！ ） ， ． ： ； ？ ］ ｝
inline bool IsClosingPunct(QChar ch)
{
    return QStringView(u"!),.:;?]}\u00B7\u2014\u2019\u201D\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015"
                       u"\u3017\u3019\u301B\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D")
        .contains(ch);
}

// ) ] } ’ ” 〉 》 」 』 】 〕 〗 〙 〛 ） ］ ｝
inline bool IsClosingBracket(QChar ch)
{
    return QStringView(
               u")]}\u2019\u201D\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B\uFF09\uFF3D\uFF5D")
        .contains(ch);
}

// • ■ □ ► ●
inline bool IsBulletSymbol(QChar ch)
{
    return QStringView(u"\u2022\u25A0\u25A1\u25BA\u25CF").contains(ch);
}

// - ‐ — －
inline bool IsDashChar(QChar ch)
{
    return QStringView(u"-\u2010\u2014\uFF0D").contains(ch);
}

inline bool IsLetterOrDigit(QChar ch)
{
    // Only the decimal-digit category counts, so characters of other number categories, such as
    // superscript digits, give false.
    return ch.isLetter() || ch.category() == QChar::Number_DecimalDigit;
}

// The seven punctuation categories and the soft hyphen.
inline bool IsPunctuationChar(QChar ch)
{
    return ch.isPunct() || ch.unicode() == 0x00AD;
}

inline bool IsAsciiLetter(QChar ch)
{
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}

inline bool IsAsciiAlnum(QChar ch)
{
    return IsAsciiLetter(ch) || (ch >= u'0' && ch <= u'9');
}

} // namespace qv
