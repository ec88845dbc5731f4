#pragma once

#include "core/shell/lookup_list.h"

#include <QString>
#include <QStringView>

// Letters typed on the romanization page: a romanization of the current language, or English.
namespace qv {

enum class TTypedWordPage {
    Neither,                   // could be English, but no list has it: the page stays
    Romanization,              // a romanization, or no English: the romanization page
    Definitions,               // no romanization, but definitions begin with it: the definitions page
    RomanizationAndDefinitions // both: the page stays and the status bar says the other has matches
};

// The lists that the choice searches.
struct TTypedWordLists {
    const TLookupList* RomList = nullptr;
    const TLookupListSource* RomSource = nullptr;
    bool MandarinScheme = true;
    const TLookupList* DefList = nullptr; // may be null: the text is then taken as romanization
    const TLookupListSource* DefSource = nullptr;
};

// A text that could be English: letters (at least two), spaces, apostrophes and hyphens only.
bool CouldBeEnglish(QStringView text);

// Where a text typed on the romanization page is searched. A text that could not be English stays;
// otherwise it is a romanization when some row of the romanization list begins with its search
// key, and English when some definition begins with it.
TTypedWordPage ChooseTypedWordPage(const QString& text, const TTypedWordLists& lists);

// The status text when both pages match: "The English page also has matches for “men”.", with
// the definitions page's caption.
QString OtherPageMatchesText(const QString& text, const QString& definitionsCaption);

// What the results pane and the status bar say when a search finds nothing.
QString NoMatchesText(const QString& text);

} // namespace qv
