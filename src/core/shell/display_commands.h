#pragma once

#include "core/dictionary/dictionary_types.h"

#include <QStringList>

// The Display menu of the look-up window: the character set, scheme and definition language
// commands, and which word lists a change of them makes stale.
namespace qv {

class TQVOptions;

// "Simplified Chinese" shows checked when the character set is 1 or both sets show.
bool SimplifiedChecked(const TQVOptions& options);
// "Traditional Chinese" shows checked when the character set is 2 or both sets show.
bool TraditionalChecked(const TQVOptions& options);
// "Simplified Chinese" is offered only under a Mandarin scheme; Cantonese is read in traditional.
bool SimplifiedEnabled(const TQVOptions& options);

// Checked: traditional alone. Unchecked: simplified with the traditional forms beside it.
void ChooseSimplified(TQVOptions& options);
// With "Simplified Chinese" enabled: simplified, with the traditional forms beside it unless
// they showed already. Otherwise traditional alone.
void ChooseTraditional(TQVOptions& options);
// Simplified characters with Pinyin with tone marks.
void ChooseMandarin(TQVOptions& options);
// Yale with tone marks, in the character set in force.
void ChooseCantonese(TQVOptions& options);
// The "Traditional" toggle (Ctrl+H): character set 2 when checked, else 1.
void ToggleTraditional(TQVOptions& options, bool checked);

// "Language n" of the Display menu. n 2 to 4 move the dictionary's n-th language to the front
// (exchanged with the first), show one language and make it the main one; "Language 1" and a
// language the list does not have change nothing. True when something changed.
bool ChooseDefinitionLanguage(TQVOptions& options, QStringList& languageList, int n);
// The name of the language with this ID; empty when the list has none.
QString LanguageName(const QStringList& languageList, int id);

// What the three word lists were built for: the character set, scheme and main definition
// language. 255, 255 and 0 before anything was built, so that every list is built on first show.
struct TListBuildState {
    int CharSet = 255;
    int RomScheme = 255;
    int DefLangID = 0;
};

// The lists that must be rebuilt after a display change.
struct TDisplayChange {
    bool RomList = false;
    bool CharList = false;
    bool DefList = false;
    // The dictionary's Cantonese order depends on the Cantonese scheme: it is rebuilt when the
    // scheme leaves Cantonese or moves between the Yale schemes and the others.
    bool InvalidateCantoneseIndex = false;
};

// Compares the values in force with what the lists were built for, remembers the new values and
// answers which lists are stale.
TDisplayChange UpdateListBuildState(TListBuildState& state, int charSet, int romScheme, int defLangID);

} // namespace qv
