#pragma once

// The rules of the results grid's commands: the entry line that Copy Entry puts on the clipboard
// and the buffer that Append Entry builds, the related wildcard searches, rank moves, the word a
// "Paste Definitions..." pastes from, and the rows' IDs after an entry was edited or deleted.

#include <QString>
#include <vector>

namespace qv {

class TDictionary;
class TQVOptions;
class TResultList;

// Which fields an entry line holds: those the settings insert, all three for the own editor.
struct TEntryLineFields {
    bool Chars = true;
    bool Rom = true;
    bool Defs = true;

    static TEntryLineFields FromOptions(const TQVOptions& Options, bool OwnEditorTarget);
};

// The chosen fields, each followed by a tab, the last tab removed; empty when that leaves at most
// one character (nothing is copied then).
QString EntryLine(const QString& Chars, const QString& Rom, const QString& Defs, TEntryLineFields Fields);

// The definitions of the main language that an entry line holds: those chosen by the row's
// definition mask, all of them when it has none.
QString EntryLineDefinitions(const TDictionary& Dict, int WordID, int LanguageID, const QString& DefMask);

// The text that Copy Entry and Append Entry build across copies (one per process).
class TEntryAppendBuffer {
public:
    // Copy: the line replaces the buffer. Answers the buffer.
    const QString& Copy(const QString& Line);
    // Append: the line is added after CR LF, or stands alone in an empty buffer.
    const QString& Append(const QString& Line);
    const QString& Text() const { return fText; }

private:
    QString fText;
};
TEntryAppendBuffer& EntryAppendBuffer();

// The related searches of a row.
enum class TRelatedSearch { Starting, Ending, Containing };
// The characters a related search uses: the row's characters cut before the first "［".
QString RelatedSearchChars(const QString& RowChars);
// "Search for words starting: " and the others, followed by the characters.
QString RelatedSearchCaption(TRelatedSearch Kind, const QString& RowChars);
// The wildcard text of the search box: "X*", "*X" or "*X*".
QString RelatedSearchText(TRelatedSearch Kind, const QString& RowChars);

// Rank moves of the selected row.
enum class TRankMove { Up, Down, ToTop, ToBottom };
// The row whose rank the selected row takes; -1 when the move is not possible (the first row moved
// up, the last down, a list not in rank order, a row that is no dictionary word).
int RankMoveTargetRow(const TResultList& Rows, int Row, TRankMove Move);
// Gives the selected row's word (on the definitions page its definition) the rank of the target
// row's, shifting those in between, and sorts the rows again. Answers the moved row's new index, or
// -1 when nothing moved.
int MoveRowRank(TDictionary& Dict, TResultList& Rows, int Row, TRankMove Move);

// A word remembered by its texts, so that it is found again after the dictionary renumbered its
// words (an edit or a delete writes records anew).
struct TRememberedWord {
    int ID = -1;
    QString Simp, Trad, Mand, Cant;

    static TRememberedWord Of(const TDictionary& Dict, int WordID);
    // The word's ID now; -1 when the dictionary no longer has it.
    int CurrentID(TDictionary& Dict) const;
};

// The rows' word IDs after an entry was written: the edited word (`EditedOldID`) has the last
// written ID, every other word is found again by its texts (`Before`, one per row, taken before the
// edit); rows of words that are gone (a duplicate the editor deleted) are removed.
void RemapRowsAfterEdit(TDictionary& Dict, TResultList& Rows, const std::vector<TRememberedWord>& Before,
                        int EditedOldID);
// The rows after the entry `DeletedID` was deleted: every row of it removed, higher IDs one less.
void RemapRowsAfterDelete(TResultList& Rows, int DeletedID);

// The romanization a results row shows, as the entry editor stores it: the part before the first
// ";", read in the display scheme; empty when it cannot be read.
QString StoredRomOfDisplayed(const QString& Displayed, int Scheme);

} // namespace qv
