#pragma once

// Section names and the layout of word lines shared by the writer and the reader of document files.

#include <QString>
#include <vector>

namespace qv {

inline constexpr char16_t kDocPropsSection[] = u"Document properties";
inline constexpr char16_t kUserPropsSection[] = u"User document properties";
inline constexpr char16_t kPageLayoutSection[] = u"Page layout";
inline constexpr char16_t kWordsHeader[] = u"[Words]";
// The suffixes of the header and footer keys, one per page type.
inline constexpr const char16_t* kPageTypeNames[] = {u"First", u"Second", u"Odd", u"Even"};

// The settings that decide which optional fields a word line has. The writer and the reader both
// take them from the same normalised values, so a line always reads back field for field.
struct TQVDocFileSettings {
    int MainSet = 1;        // 1 or 2
    int SubSet = 0;         // 0, or the other set
    int MainScheme = 0;     // 0 or a scheme
    int SubScheme = 0;      // 0, or a scheme of the other kind when there is a main scheme
    std::vector<int> Slots; // the occupied definition slots in order
};

// Writes the lines as UTF-8 with a byte-order mark and CR LF line ends, through a temporary file
// renamed over the target; false when the file could not be written (the old one is then kept).
[[nodiscard]] bool WriteDocLines(const QString& FileName, const QStringList& Lines);

} // namespace qv
