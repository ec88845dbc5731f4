#pragma once

// Which definitions of a results row are inserted: the row's mask holds "1" at the position of
// each chosen definition (counted from 1) and a space elsewhere, without trailing spaces; empty
// means none is chosen. And the final-tone override of words ending in 一 or 不.

#include <QString>
#include <QStringList>

namespace qv {

class TDictionary;

// The texts of a word's definition links in the main language, in order (link n is entry n - 1):
// what the row shows as selectable definitions, without the bold of chosen ones.
QStringList DefinitionLinkTexts(const TDictionary& Dict, int WordID, int LanguageID);

// Right (`Extend` false) moves a single choice forward; Shift+Right (`Extend` true) grows the first
// run of choices by one. Nothing chosen chooses the first; moving past the last clears the choice.
QString SelectNextDef(const QString& Mask, int DefCount, bool Extend);
// Left moves a single choice back; Shift+Left grows the last run of choices by one backwards.
// Nothing chosen chooses the last; moving before the first clears the choice.
QString SelectPrevDef(const QString& Mask, int DefCount, bool Extend);
// A click on definition link `N`: with Ctrl that definition is toggled and the others kept;
// without, it is chosen alone, or the choice is cleared when it was chosen before.
QString ClickDefLink(const QString& Mask, int N, bool Ctrl);
// The "Definitions..." menu's item `N` checked or unchecked.
QString SetDefChosen(const QString& Mask, int N, bool Chosen);
// Whether definition `N` (from 1) is chosen.
bool IsDefChosen(const QString& Mask, int N);

// The override after "Amend Final Tone to Rising Tone" (`Tone` 2) or "... Falling Tone" (4): the
// tone under a Mandarin scheme unless it is already set, else none (255).
int ToggledFinalToneOverride(int Current, int Tone, bool MandarinScheme);
// Whether the two final-tone items apply to a row's characters: they end in 一 or 不.
bool EndsInYiOrBu(const QString& Chars);

} // namespace qv
