#pragma once

// A quick test, derived from the keys of the pattern tables, that tells for most places of a text
// that no custom segment and no romanization pattern can match there, so that the segmentation
// skips the table queries at those places. It only ever answers "cannot match" when the queries
// would find nothing; "may match" leaves the answer to them. It follows the tables: the keys it
// was derived from are kept and compared with the tables' keys before each use.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace qv {

class TdmChinesePatterns;

class TPatternFilter {
public:
    // Brings the filter up to date with the tables' keys.
    void Follow(const TdmChinesePatterns& Patterns);

    // False when no custom segment of the character set begins the text.
    [[nodiscard]] bool MaySegment(QStringView Text, bool Simplified) const;
    // False when no romanization pattern of the character set can match the front of the text.
    [[nodiscard]] bool MayMatchRomPattern(QStringView Text, bool Simplified) const;

private:
    // What one script's pattern keys require of a text.
    struct TRomKeys {
        bool Always = false; // a key without an ordinary character: every text may match
        // Per code unit, bit j: a key whose first ordinary character is this one, at key position
        // j with no run ("*") before it, so it must stand at text position j.
        std::vector<std::uint16_t> FixedAt;
        // Keys whose first ordinary character follows a run: it must stand at or after `From`.
        struct TFloating {
            char16_t Unit;
            int From;
        };
        std::vector<TFloating> Floating;

        void Add(const QString& Key);
        [[nodiscard]] bool MayMatch(QStringView Text) const;
    };

    void Rebuild(const TdmChinesePatterns& Patterns);
    [[nodiscard]] bool SameKeys(const TdmChinesePatterns& Patterns) const;

    std::vector<QString> fKeys; // the keys derived from, in table order, held so they stay as read
    bool fBuilt = false;
    // Per code unit: bit 0 some simplified custom segment begins with it, bit 1 a traditional one.
    std::vector<std::uint8_t> fSegmentStarts;
    TRomKeys fRomSimp;
    TRomKeys fRomTrad;
};

} // namespace qv
