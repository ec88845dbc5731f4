#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Classes of characters: Chinese characters, spaces, punctuation, numerals and the characters
// of transliterated names.
namespace qv {

// A Chinese character: a UTF-16 code unit from U+4E00 to U+9FBB.
bool IsCJKChar(QChar ch);
// Space, U+00A0, U+2000 to U+200B and U+202F.
bool IsSpaceChar(QChar ch);
bool HasCJKChars(QStringView text);
bool HasNonCJKChars(QStringView text);
// The part from the first to the last Chinese character; empty when there is none.
[[nodiscard]] QString TrimToCJK(QStringView text);
// Only the Chinese characters and the control characters U+0001 to U+001F, in order.
[[nodiscard]] QString KeepCJKChars(QStringView text);
// Contains one of ! , : ; ? 、 。 ！ ， ： ； ？
bool HasClausePunct(QStringView text);
// Contains one of ! : ? 。 ！ ？
bool HasSentencePunct(QStringView text);

// "0" to "9" and the full-width digits.
bool IsDigitChar(QChar ch);
// The 20 digits and the 18 Chinese numeral characters (一 二 十 百 千 万 萬 亿 億 两 兩 ...).
bool IsNumeralChar(QChar ch);
// Every character is a numeral character; true for an empty text.
bool IsNumeralText(QStringView text);

// Whether `ch` may stand in a word that looks like a transliterated proper name: `inner` tests the
// set for characters that are neither first nor last in the word, else the set for the first and
// last character; `simplified` chooses the simplified or the traditional set.
bool IsNameChar(QChar ch, bool inner, bool simplified);

} // namespace qv
