#pragma once

// What the conversion engine asks of the pattern tables and the character tables. The program
// installs the adapter over the patterns module and the character look-ups; while none is
// installed the engine works from the dictionary alone (no patterns, custom segments, character
// conversion or character readings), as it does when those tables are missing.

#include <QString>
#include <QStringView>

namespace qv {

class TConversionLookups {
public:
    virtual ~TConversionLookups() = default;
    // The split (decimal digits) of the longest listed front part of the text; empty when none.
    [[nodiscard]] virtual QString GetSegments(QStringView ChineseChars, bool Simplified) const = 0;
    // The romanization pattern matching the front of the text: four "/"-separated segment lists.
    [[nodiscard]] virtual bool GetRomPatternSegments(QStringView ChineseChars, QStringView PunctBefore,
                                                     QStringView PunctAfter, bool Simplified, QString& Simp,
                                                     QString& Trad, QString& Mand, QString& Cant) const = 0;
    // The text with variant characters replaced by their standard forms.
    [[nodiscard]] virtual QString CorrectVariants(QStringView Text, bool Traditional) const = 0;
    // Simplified to traditional (`ToTraditional`) or back, character by character.
    [[nodiscard]] virtual QString ConvertChars(QStringView Text, bool ToTraditional) const = 0;
    // The default stored reading of one character (Pinyin or Yale with tone digit); empty when none.
    [[nodiscard]] virtual QString DefaultReading(QStringView Char, bool Mandarin, bool WordFinal) const = 0;
};

// The installed look-ups (not owned), or nullptr.
[[nodiscard]] const TConversionLookups* ConversionLookups();
void SetConversionLookups(const TConversionLookups* Lookups);

} // namespace qv
