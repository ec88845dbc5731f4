#pragma once

// The editor's commands on the selected words that are more than one call into the document
// model: splitting a word where the dictionary suggests, inserting a blank word, backspace, and
// marking words known, locked or checked. Each leaves saving a restore point and refreshing the
// views to the window.

#include <QString>
#include <QStringView>
#include <functional>

namespace qv {

class TQVDocument;
class TQVWord;

// Whether a text is a dictionary word (in the document's main character set).
using TIsDictWord = std::function<bool(QStringView)>;
// The dictionary of the document answering in its main character set; false for every text
// without a dictionary.
[[nodiscard]] TIsDictWord DocDictWords(TQVDocument& Doc);

// Where "Split" and "Split (Auto)" cut a word of main text `Length` characters: before a suffix,
// after the syllable before the first "-" or "_" of its reading, where both parts are dictionary
// words, after the longest first part that is one, else before the last character. A word of two
// characters is cut after the first. 0 when the word cannot be split.
[[nodiscard]] int AutoSplitPosition(const TQVWord& Word, const TIsDictWord& IsDictWord);

enum class TSplitKind { Auto, AfterFirst, BeforeLast, SingleChars, AfterN };
// Splits the one selected word (unlocked first): a word of two characters after the first, else
// as `Kind` says (AfterN: after character N). The words after each cut are locked, and so is the
// word itself. False when the selection is not one word of two or more characters or N is outside
// the word.
[[nodiscard]] bool SplitSelectedWord(TQVDocument& Doc, TSplitKind Kind, int N, const TIsDictWord& IsDictWord);

// "Insert": a blank word appended to an empty document or one without a valid selection; else a
// cleared clone of the selection's first word after it (insertion point after the selection) or
// before it. The new word alone is selected.
void InsertBlankWord(TQVDocument& Doc);

// "Backspace" by the insertion point: deletes the selected words, or trims one trailing item of the
// word before the caret. False when there was nothing to do.
bool BackspaceAtSelection(TQVDocument& Doc);

// Where a typed or inserted punctuation character goes: "opening" characters start the leading
// punctuation of a word, "closing" ones end the trailing punctuation of the word before them.
[[nodiscard]] bool IsOpeningPunct(QChar Ch);
[[nodiscard]] bool IsClosingPunct(QChar Ch);
// A punctuation category of Unicode, or the soft hyphen.
[[nodiscard]] bool IsInsertablePunct(QChar Ch);

// Puts one punctuation character at the selection: without a valid selection a new empty word is
// appended and selected first. An opening character goes to the leading punctuation (of a new
// word after the selection when the selected word has text or trailing punctuation); any other
// to the trailing punctuation when it is closing or the word has text, else to the leading one.
// Returns the first and last word changed.
struct TWordRange {
    int First = -1;
    int Last = -1;
};
TWordRange InsertPunctuation(TQVDocument& Doc, QChar Ch);

// Typed text at the insertion point: punctuation as InsertPunctuation places it, any other run as
// a new word (before the selection with the insertion point before it, else after it) that is
// looked up in the dictionary and completed. The new word is selected with the insertion point
// after it. Returns the words changed.
TWordRange InsertTypedText(TQVDocument& Doc, const QString& Text);

// "Word Is Known": the flag of every selected word, and its main text and raw main reading
// (without suffix) in the dictionary's known-word list of its language.
void MarkSelectionKnown(TQVDocument& Doc, bool Known);

// How often the segmentation makes a word of a dictionary entry ("Advanced", "Segment").
enum class TSegBehaviour { Never, Rare, Normal, Often, VeryOften, Always };
// The behaviour shared by the selected words that have a dictionary entry (-1: none has one or
// they differ), and whether they all may take a verbal suffix.
struct TSegBehaviourState {
    int Behaviour = -1; // a TSegBehaviour, or -1
    bool AnyEntry = false;
    bool CanHaveSuffix = false;
};
[[nodiscard]] TSegBehaviourState SelectionSegBehaviour(TQVDocument& Doc);
// Sets the behaviour in the dictionary entry of every selected word that has one; the number of
// entries changed.
int SetSelectionSegBehaviour(TQVDocument& Doc, TSegBehaviour Behaviour);
int SetSelectionCanHaveSuffix(TQVDocument& Doc, bool CanHaveSuffix);

// "Add Verbal Suffixes to Dict": every word of the document with a suffix whose word and suffix are
// dictionary entries (the suffix not 们 or 們) and whose pattern `IsValidSuffix` accepts (lead
// punctuation, whole text, trailing punctuation, suffix length, simplified) marks its entry as one
// that may take a verbal suffix.
struct TSuffixReport {
    int Changed = 0;
    int Present = 0;
};
using TIsValidSuffix = std::function<bool(QStringView, QStringView, QStringView, int, bool)>;
[[nodiscard]] TSuffixReport AddVerbalSuffixesToDict(TQVDocument& Doc, const TIsValidSuffix& IsValidSuffix);

// "Word Locked" and "Word Checked" for every selected word.
void SetSelectionLocked(TQVDocument& Doc, bool Locked);
void SetSelectionChecked(TQVDocument& Doc, bool Checked);

} // namespace qv
