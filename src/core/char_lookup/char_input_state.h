#pragma once

#include "core/char_lookup/char_input_grids.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

// The choices of the character input window that outlive one list: the character set, the scheme,
// and what has been typed into the syllable list.
namespace qv {

// The schemes the window offers (those that show tones), in number order.
inline constexpr int CharInputSchemes[] = {1, 2, 21, 22, 24, 26};

// The offered scheme that shows a scheme: the toneless schemes become their tone-digit forms,
// anything that is no scheme becomes Pinyin with tone marks.
[[nodiscard]] int CharInputScheme(int scheme);
// The display names of the offered schemes.
[[nodiscard]] QStringList CharInputSchemeNames();

class TCharInputState {
public:
    int CharSet() const { return fCharSet; }
    int Scheme() const { return fScheme; }
    bool MandPlusTradWhenCalled() const { return fMandPlusTradWhenCalled; }

    // Opening the window: the set (1, 2 or 4; anything else is 1) and the scheme, then the set
    // rules below.
    void Open(int charSet, int scheme);
    // Choosing a set; with a Cantonese scheme simplified becomes traditional. Returns the set in
    // force.
    int ChooseCharSet(int charSet);
    // Choosing a scheme: to Cantonese, simplified becomes traditional; from Cantonese back to
    // Mandarin, the set the window was opened with (traditional or simplified) comes back.
    // Returns whether the old and the new scheme are of the same language (the selected syllable
    // row is kept).
    bool ChooseScheme(int scheme);
    // The "Simplified" and "Traditional" labels of the two-set view.
    bool ShowSetLabels() const;

    // A key typed into the syllable list at `msecs` (a monotonic clock): within 1.5 s of the
    // previous key it is added to the search text, else it starts a new one; keys are taken in
    // small letters and "v" stands for "ü". Returns the text to search for.
    QString TypeKey(QChar key, qint64 msecs);
    // After the search: a key that is not an ASCII letter ends the run ("ma1" then starts afresh).
    void EndKey(QChar key);
    const QString& SearchText() const { return fSearchText; }

private:
    int fCharSet = CharInputSimplified;
    int fScheme = 1;
    bool fMandPlusTradWhenCalled = false;
    QString fSearchText;
    qint64 fLastKey = 0;
    bool fTyped = false;
};

// The first row of a syllable list whose spelling starts with `text` (the tone-digit column for
// schemes 1 and 21), or -1.
[[nodiscard]] int FindSyllableRow(const TCharGrid& list, int scheme, QStringView text);

} // namespace qv
