#pragma once

#include "core/settings/qv_font.h"

#include <QString>

namespace qv {

class TQVOptions;

// The fonts and switches that results rows are drawn with.
struct TResultRowStyle {
    TQVFont ChinFont;      // the characters in the character set shown
    TQVFont OtherChinFont; // the other form, in brackets
    TQVFont RomFont;
    TQVFont Def1Font;
    TQVFont Def2Font;
    bool TwoLines = false; // the two-line layout: the definitions start a new line
    bool Speaker = false;  // speech is enabled: a speaker link after the characters
    bool CantoneseScheme = false;
    int SpeakerIconSize = 16;    // 16, 24, 32 or 48
    bool KeepOptHyphens = false; // keep the optional-hyphen marks of the romanization
    bool ToneColors = false;     // readings coloured by tone (the romanization font's switch)
    TToneColorArray MandToneColors{};
    TToneColorArray CantToneColors{};

    // The display fonts and switches of the settings, for the layout and screen resolution given.
    static TResultRowStyle FromOptions(const TQVOptions& Options, bool TwoLines, int ScreenDpi);
};

// The texts of one results row.
struct TResultRowTexts {
    QString Chars;             // in the character set shown
    QString OtherChars;        // the other form; shown in brackets when not empty
    QString Romanization;      // in the current scheme
    QString OtherRomanization; // the other language's reading ("Show Both Readings"); may be empty
    // One tone digit per character of Romanization and OtherRomanization ("0" for separators);
    // empty when unknown. RomanizationIsCantonese tells which colours the first one takes.
    QString RomanizationTones;
    QString OtherRomanizationTones;
    bool RomanizationIsCantonese = false;
    QString MainDefs; // the main language's definitions: plain text, or markup when MainDefsAreHtml
    bool MainDefsAreHtml = false;
    bool NotFound = false;   // not a dictionary word
    QString SubLanguageName; // with SubDefs: the second display language
    QString SubDefs;
};

// The speaker link's target: "speakCant" under a Cantonese scheme, else "speakMand".
QString SpeakerLinkTarget(bool cantoneseScheme);
// The resource name of the speaker icon of the given size: "PLAY_SOUND_24".
QString SpeakerIconName(int size);

// Column 1 of a results row: one paragraph of rich text with the characters, the speaker link,
// the romanization, the definitions and the second language, each in its font. Every text from
// the dictionary is escaped, so no entry can add markup of its own; MainDefs marked as HTML is
// the dictionary's own definition markup, whose texts it escapes itself.
QString ResultRowHtml(const TResultRowTexts& texts, const TResultRowStyle& style);

// The romanization shown for a word ending in 一 or 不 while the final tone is overridden (2 rising,
// 4 falling): the last character becomes the tone's digit under Pinyin with tone digits and the
// marked vowel under Pinyin with tone marks; other schemes and other words are left as they are.
QString ApplyFinalToneOverride(const QString& romanization, const QString& chars, int scheme,
                               int overrideTone);

// The characters before U+0020 removed (the optional-hyphen and syllable marks).
QString WithoutControlChars(QString text);

} // namespace qv
