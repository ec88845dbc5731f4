#pragma once

#include "core/char_lookup/char_candidates.h"

#include <QString>
#include <QStringView>

// The readings and forms of the characters of a word, and the conversion of text between
// simplified and traditional characters.
namespace qv {

class TdmCharData;

// For each of the first 10 characters of simplified `text`: the character itself, its Mandarin
// readings (the first is chosen), its traditional forms for that reading (the first is chosen, or
// the character itself when it has none) and the Cantonese readings of the chosen traditional form
// (the one paired with the Mandarin reading first). The records must have been cleared.
void FillCharInfoFromSimp(const TdmCharData& data, QStringView text, TChinCharInfo& simpInfo,
                          TChinCharInfo& tradInfo, TRomInfo& mandInfo, TRomInfo& cantInfo);
// The same from traditional characters; a character without a simplified form leaves its
// selected simplified character 0.
void FillCharInfoFromTrad(const TdmCharData& data, QStringView text, TChinCharInfo& tradInfo,
                          TChinCharInfo& simpInfo, TRomInfo& mandInfo, TRomInfo& cantInfo);

// The first 10 characters of a word in their chosen traditional (simplified) forms; later
// characters stay. With `keepXia` 吓 stays as it is.
[[nodiscard]] QString SimpToTrad(const TdmCharData& data, QStringView text, bool keepXia = false);
[[nodiscard]] QString TradToSimp(const TdmCharData& data, QStringView text);

// Converts, in running text of any length, every character that only the traditional
// (simplified) set has into its chosen form in the other set.
void ConvertTradOnlyChars(const TdmCharData& data, QString& text);
void ConvertSimpOnlyChars(const TdmCharData& data, QString& text);

// The same on dmCharData().
void FillCharInfoFromSimp(QStringView text, TChinCharInfo& simpInfo, TChinCharInfo& tradInfo,
                          TRomInfo& mandInfo, TRomInfo& cantInfo);
void FillCharInfoFromTrad(QStringView text, TChinCharInfo& tradInfo, TChinCharInfo& simpInfo,
                          TRomInfo& mandInfo, TRomInfo& cantInfo);
[[nodiscard]] QString SimpToTrad(QStringView text, bool keepXia = false);
[[nodiscard]] QString TradToSimp(QStringView text);
void ConvertTradOnlyChars(QString& text);
void ConvertSimpOnlyChars(QString& text);

} // namespace qv
