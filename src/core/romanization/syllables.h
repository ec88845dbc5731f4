#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <vector>

// Syllables of romanization text: the separators and the splitting of a text into syllables.
namespace qv {

// The syllable mark: formatting puts it between syllables that are shown joined so that the
// layout can still align each syllable with its character. It is never shown.
inline constexpr char16_t SyllableMark = 0x001F;

// One syllable of a romanization text, viewed in place in the caller's string.
struct TSyllableData {
    QStringView Text;       // the syllable's characters (its first character and its length)
    QChar Suffix;           // the separator that ends the syllable; QChar(0) for the last syllable
    bool InitCaps = false;  // its first character, without tone mark, is a capital A to Z
    bool AddFinalH = false; // Yale tone-mark output must append an "h" after it

    const QChar* Pointer() const { return Text.data(); }
    qsizetype Length() const { return Text.size(); }
};
using TSyllableDataArray = std::vector<TSyllableData>;

// Separators of syllables: U+001F, space, "-", "/", "_".
bool IsRomSeparator(QChar ch);
// Separators recognised around tone digits: U+001F, space, "-", "_".
bool IsToneSeparator(QChar ch);
// A space, "-" or "_": what separates the syllables of a stored or typed reading.
bool IsSyllableSeparator(QChar ch);

// Splits `text` at its separators into views on `text`, which must outlive `syllables`.
// The last character always belongs to the last syllable, even when it is a separator; a leading
// separator gives an empty first syllable and two separators in a row an empty one between them.
// Returns the number of syllables (0 for an empty text).
qsizetype SplitRomSyllables(QStringView text, TSyllableDataArray& syllables);

// One tone digit per syllable (syllables separated by space, "-" or "_"): the syllable's last
// character when it is a digit from 1 to 5 (Mandarin) or 6 (Cantonese) and the syllable has at
// least two characters, else "0". A one-character text gives "0", an empty text "".
[[nodiscard]] QString RomToneDigits(QStringView text, bool mandarin);

} // namespace qv
