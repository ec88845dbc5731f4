#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Syllable IDs and their spellings, through the syllable tables of the character data. Every
// function comes in two forms: one on a given module, and one on the process-wide dmCharData().
namespace qv {

class TdmCharData;

// The erhua syllable ("r" with tone marks, "r5" with digits); it has no row in the syllable table.
inline constexpr quint16 ErhuaRomID = 10001;

// The syllable ID of one syllable spelled in `scheme`, or 0. Mandarin: 1 (tone marks, exact) or 2
// (tone digit, any case); "r" and "r5" are erhua. Cantonese: 21 (Yale with tone marks), 22 (Yale
// with digit), 24 (Sidney Lau), 26 (Jyutping). Other schemes give 0.
[[nodiscard]] quint16 MandRomTextToID(const TdmCharData& data, QStringView text, int scheme);
[[nodiscard]] quint16 CantRomTextToID(const TdmCharData& data, QStringView text, int scheme);
// The Mandarin or the Cantonese look-up by the scheme's language; 0 for other schemes.
[[nodiscard]] quint16 RomTextToID(const TdmCharData& data, QStringView text, int scheme);
// The ID of a syllable in stored form ("lv4", "hou2").
[[nodiscard]] quint16 MandStoredToID(const TdmCharData& data, QStringView text);
[[nodiscard]] quint16 CantStoredToID(const TdmCharData& data, QStringView text);

// The spelling of an ID in a scheme, empty when unknown. Toneless schemes (3, 23, 25, 27) drop the
// tone digit of the digit spelling.
[[nodiscard]] QString MandRomIDToText(const TdmCharData& data, quint16 id, int scheme);
[[nodiscard]] QString CantRomIDToText(const TdmCharData& data, quint16 id, int scheme);
[[nodiscard]] QString RomIDToText(const TdmCharData& data, quint16 id, int scheme);
// The stored spelling of an ID ("lv4", "hou2"), its first letter upper-cased with `capital`;
// "." when the ID is unknown. `scheme` only says which language the ID belongs to.
[[nodiscard]] QString RomIDToStored(const TdmCharData& data, quint16 id, int scheme, bool capital = false);
// The neutral-tone syllable of a Mandarin syllable (id + 5 - tone), 0 when the ID is unknown.
[[nodiscard]] quint16 NeutralToneID(const TdmCharData& data, quint16 id);

// Every syllable of two or more letters in the stored text exists in the syllable table of the
// scheme's language (Cantonese for 21-27, else Mandarin). An empty text is valid.
[[nodiscard]] bool IsValidRomText(const TdmCharData& data, QStringView text, int scheme);
// Converts space-separated syllables from one scheme of a language to another through the syllable
// table; syllables not found stay as they are. Empty when the languages differ.
[[nodiscard]] QString ConvertRomByTable(const TdmCharData& data, QStringView text, int fromScheme,
                                        int toScheme);
// The display form of a word's stored romanization in `scheme`; empty for a scheme of neither
// language.
[[nodiscard]] QString FormatRomForWord(const TdmCharData& data, QStringView stored, int scheme);

// The same on dmCharData().
[[nodiscard]] quint16 MandRomTextToID(QStringView text, int scheme);
[[nodiscard]] quint16 CantRomTextToID(QStringView text, int scheme);
[[nodiscard]] quint16 RomTextToID(QStringView text, int scheme);
[[nodiscard]] quint16 MandStoredToID(QStringView text);
[[nodiscard]] quint16 CantStoredToID(QStringView text);
[[nodiscard]] QString MandRomIDToText(quint16 id, int scheme);
[[nodiscard]] QString CantRomIDToText(quint16 id, int scheme);
[[nodiscard]] QString RomIDToText(quint16 id, int scheme);
[[nodiscard]] QString RomIDToStored(quint16 id, int scheme, bool capital = false);
[[nodiscard]] quint16 NeutralToneID(quint16 id);
[[nodiscard]] bool IsValidRomText(QStringView text, int scheme);
[[nodiscard]] QString ConvertRomByTable(QStringView text, int fromScheme, int toScheme);
[[nodiscard]] QString FormatRomForWord(QStringView stored, int scheme);

} // namespace qv
