#pragma once

#include "core/conversion/lookup_interfaces.h"

namespace qv {

// The character look-ups of the program, over the character tables (dmCharData()).
class TProgramCharLookups final : public TCharLookups {
public:
    QString CorrectVariants(QStringView Text, bool Traditional) const override;
    QString ConvertChars(QStringView Text, bool ToTraditional) const override;
    QString DefaultReading(QStringView Char, bool Mandarin, bool WordFinal) const override;
};

// The pattern tables of the program (dmChinesePatterns()).
class TProgramPatternLookups final : public TPatternLookups {
public:
    QString GetSegments(QStringView ChineseChars, bool Simplified) const override;
    bool GetRomPatternSegments(QStringView ChineseChars, QStringView PunctBefore, QStringView PunctAfter,
                               bool Simplified, QString& Simp, QString& Trad, QString& Mand,
                               QString& Cant) const override;
};

} // namespace qv
