#pragma once

#include <QStringView>

// Which character set a text is written in, by counting the characters that only one of the
// simplified and the traditional sets has.
namespace qv {

class TdmCharData;

// Counts the characters of `text`, starting from 0 with `reset` and adding to the given counts
// otherwise: a space-like character in `spaces`; a Chinese character of the data in `chinese`,
// and also in `simpOnly` or `tradOnly` when only one set has it; anything else in `other`. With
// `countXia`, 吓 counts as Chinese only (it is also a Cantonese character, not just the
// simplified form of 嚇).
void CountCharSets(const TdmCharData& data, QStringView text, bool countXia, bool reset, int& chinese,
                   int& simpOnly, int& tradOnly, int& spaces, int& other);
// False for an empty text; otherwise true unless the text has Chinese characters and none of them
// is simplified-only (traditional-only). A text without Chinese characters is both.
[[nodiscard]] bool IsSimplifiedText(const TdmCharData& data, QStringView text);
[[nodiscard]] bool IsTraditionalText(const TdmCharData& data, QStringView text);

// The same on dmCharData().
void CountCharSets(QStringView text, bool countXia, bool reset, int& chinese, int& simpOnly, int& tradOnly,
                   int& spaces, int& other);
[[nodiscard]] bool IsSimplifiedText(QStringView text);
[[nodiscard]] bool IsTraditionalText(QStringView text);

} // namespace qv
