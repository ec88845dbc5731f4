#pragma once

// The look-up of a copied text: one dictionary word with its readings and definitions, or the
// text cut into words in the clipboard document; what the notification and the status bar say.

#include "core/documents/word_types.h"

#include <QString>
#include <vector>

namespace qv {

class TDictionary;
class TQVDocument;
class TQVOptions;

// The longest text looked up as one word, and the most words such a look-up shows.
inline constexpr int kMaxClipWordChars = 10;
inline constexpr int kMaxClipWords = 10;
// Longer copied texts are cut to this many characters before they are segmented.
inline constexpr int kMaxClipLookupChars = 1000;
// How long the status text of a clipboard look-up stays, in milliseconds.
inline constexpr int kClipStatusMs = 5000;

// What the look-up reads from the settings.
struct TClipLookupSettings {
    int CharSet = 1;   // 2 traditional, else simplified
    int RomScheme = 1; // the scheme of the readings shown
    int DefsMainLanguage = 1;
    bool ShowNotifications = true;

    static TClipLookupSettings FromOptions(const TQVOptions& Options);
};

struct TClipLookup {
    bool Found = false;
    bool SingleWord = false; // a dictionary word, else segmented text
    bool Truncated = false;  // the text was cut to kMaxClipLookupChars
    bool Converted = false;  // the text was converted to the character set shown
    int CharSet = 1;
    QString LookupText;          // the text that was looked up (converted, cut)
    QString Title;               // the notification's title
    QString Text;                // the notification's text: line 1 CR LF line 2, or the romanized words
    QString Line1;               // a word's readings, joined by "; "
    QString Line2;               // its definitions, joined by "; "
    TTextType RomType = ttyAuto; // ttyAuto for a word, ttyMandarin or ttyCantonese for segmented text
    std::vector<int> WordIDs;    // the results rows, in order

    // The status text; `notificationShown` adds the hint that a click copies the text.
    QString StatusText(bool notificationShown) const;
};

// Whether the text holds a Chinese character (U+4E00 to U+9FBB).
bool HasClipChineseChar(QStringView Text);

// The first `Limit` characters of the text, never splitting a surrogate pair.
QString CutAtCodePoint(const QString& Text, qsizetype Limit);

// Looks up a copied text that holds Chinese characters. Segmented text is loaded into `ClipDoc`
// (emptied first); a single word leaves the document as it was.
TClipLookup LookUpClipText(TDictionary& Dict, TQVDocument& ClipDoc, const QString& Text,
                           const TClipLookupSettings& Settings);

// A notification line as the desktop shows it: markup characters escaped (notification servers
// read the body as markup) and at most `Limit` characters, cut at a code point with "…".
QString NotificationSafeText(const QString& Text, qsizetype Limit);

} // namespace qv
