#pragma once

// The editor's commands over the look of a whole document or of the selected paragraphs: the
// colour choices of "Override Colors", returning notes to the main text and the automatic
// paragraph formatting.

#include "core/settings/colors.h"

#include <QString>
#include <vector>

namespace qv {

class TQVDocument;
class TQVOptions;

// ---- "Override Colors" ----

enum class TColorChoice {
    ToneChars,       // tone colours on the characters
    ToneRom,         // tone colours on the romanization
    ToneCharsAndRom, // both
    ToneDefs,        // tone colour of the first syllable on the definitions
    BlackAndWhite,   // every colour black
    HighlightUnchecked,
    NoSpecialColors,   // none of the above
    SchemeDocDefaults, // the tone colours chosen for new documents
    SchemeLookup,      // the tone colours of the look-up window
    SchemeBuiltIn      // the program's own tone colours
};

struct TColorChoiceItem {
    TColorChoice Choice;
    QString Caption;
};
// The menu's items in order ("Tone Colors - Characters", ..., "No Special Colors", the schemes).
[[nodiscard]] const std::vector<TColorChoiceItem>& ColorChoiceItems();

// Whether the item shows checked for the document. A scheme is checked when the document's two
// tone-colour arrays equal the scheme's.
[[nodiscard]] bool ColorChoiceChecked(const TQVDocument& Doc, const TQVOptions& Settings,
                                      TColorChoice Choice);

// Applies a choice; false when it changed nothing. The tone-colour switches and "Highlight
// Unchecked Words" toggle; turning tone colours on ends black and white (which would hide them).
// "Black and White" toggles the mono colour black. "No Special Colors" switches everything off. A
// scheme replaces the document's Mandarin and Cantonese tone colours. A change clears Saved and
// asks for a new layout.
bool ApplyColorChoice(TQVDocument& Doc, const TQVOptions& Settings, TColorChoice Choice);

// ---- Notes ----

enum class TNoteKind { Footnotes, ParagraphNotes, AllNotes };

// Returns the notes of the paragraphs touched by First..Last to the main text: footnote source
// marks of those words and footnote paragraphs (Footnotes), paragraph notes (ParagraphNotes) or
// both. A paragraph that is a note by its own (custom) style gets main text there; one that is a
// note by its named style takes the default style. The number of words and paragraphs changed.
int ResetNotes(TQVDocument& Doc, int First, int Last, TNoteKind Kind);

// ---- "Autoformat" ----

// Gives the plain paragraphs of the main text headings: the first paragraph becomes a heading and
// any later one a subheading when it is short (at most kAutoHeadingChars characters of text), does
// not end a sentence and is followed by a paragraph with text. Only paragraphs of the default style
// without their own style change, so formatting the user chose stays; running it twice changes
// nothing more. The number of paragraphs changed.
inline constexpr int kAutoHeadingChars = 40;
int AutoFormat(TQVDocument& Doc);

} // namespace qv
