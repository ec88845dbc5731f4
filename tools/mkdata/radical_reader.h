#pragma once

// CJKRadicals.txt of the Unicode Character Database: for every radical number of kRSUnicode
// ("120", or "120'" for the simplified form of the radical) its character in the Kangxi Radicals or
// CJK Radicals Supplement block and the unified ideograph that is written with that radical only.
// Lines are "number; radical; ideograph" with code points in hex; "#" starts a comment.

#include "mkdata/source_file.h"

#include <vector>

namespace qv::mkdata {

struct TRadicalForm {
    int Number = 0;          // Kangxi radical number, 1 to 214
    bool Simplified = false; // the simplified form of the radical ("120'")
    char32_t RadicalChar = 0;
    char32_t Ideograph = 0;
};

struct TRadicalData {
    std::vector<TRadicalForm> Forms; // in file order
    TSourceReadResult File;
};

// One line; false when damaged. Forms marked as non-Chinese simplifications ("''") are skipped
// with the damaged lines.
[[nodiscard]] bool ParseRadicalLine(QStringView line, TRadicalForm& form);
void ParseRadicalText(QStringView text, TRadicalData& data);
TRadicalData ReadRadicals(const QString& path);

} // namespace qv::mkdata
