#pragma once

// What the conversion engine asks of the pattern tables and of the character tables, as
// interfaces so that tests can give their own tables.

#include <QString>
#include <QStringView>

namespace qv {

// Custom segments and romanization patterns.
class TPatternLookups {
public:
    virtual ~TPatternLookups() = default;
    // The split (decimal digits) of the longest listed front part of the text; empty when none.
    [[nodiscard]] virtual QString GetSegments(QStringView ChineseChars, bool Simplified) const = 0;
    // The romanization pattern matching the front of the text: four "/"-separated segment lists.
    [[nodiscard]] virtual bool GetRomPatternSegments(QStringView ChineseChars, QStringView PunctBefore,
                                                     QStringView PunctAfter, bool Simplified, QString& Simp,
                                                     QString& Trad, QString& Mand, QString& Cant) const = 0;
};

// Character forms, default readings and the variant correction.
class TCharLookups {
public:
    virtual ~TCharLookups() = default;
    // The text with variant characters replaced by their standard forms.
    [[nodiscard]] virtual QString CorrectVariants(QStringView Text, bool Traditional) const = 0;
    // Simplified to traditional (`ToTraditional`) or back, character by character.
    [[nodiscard]] virtual QString ConvertChars(QStringView Text, bool ToTraditional) const = 0;
    // The default stored reading of one character (Pinyin or Yale with tone digit); empty when none.
    [[nodiscard]] virtual QString DefaultReading(QStringView Char, bool Mandarin, bool WordFinal) const = 0;
};

// The installed pattern tables (not owned); nullptr when there are none to consult.
[[nodiscard]] const TPatternLookups* PatternLookups();
void SetPatternLookups(const TPatternLookups* Lookups);

// The installed character look-ups (not owned), else the program's over the character tables.
[[nodiscard]] const TCharLookups& CharLookups();
void SetCharLookups(const TCharLookups* Lookups);

} // namespace qv
