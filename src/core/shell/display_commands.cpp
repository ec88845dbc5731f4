/*
 * Carries out the Display menu's commands on the options and works out which word lists a display
 * change makes stale. The check states of the two character-set items come from the character set
 * and the both-sets flag. The Choose functions change those same settings according to what the
 * items show now, so they must be called with the options as the menu displayed them.
 * UpdateListBuildState compares the values in force with a TListBuildState that is kept between
 * calls, and updates it.
 */
#include "core/shell/display_commands.h"

#include "core/settings/options.h"

namespace qv {

bool SimplifiedChecked(const TQVOptions& options)
{
    return options.CharacterSet() == 1 || options.DisplaySimpAndTrad();
}

bool TraditionalChecked(const TQVOptions& options)
{
    return options.CharacterSet() == 2 || options.DisplaySimpAndTrad();
}

bool SimplifiedEnabled(const TQVOptions& options)
{
    return !IsCantRomScheme(options.RomScheme());
}

void ChooseSimplified(TQVOptions& options)
{
    // The item showed checked, so choosing it leaves traditional alone. When it was unchecked,
    // choosing it shows simplified with traditional beside it.
    if (SimplifiedChecked(options)) {
        options.SetCharacterSet(2);
        options.SetDisplaySimpAndTrad(false);
    } else {
        options.SetCharacterSet(1);
        options.SetDisplaySimpAndTrad(true);
    }
}

void ChooseTraditional(TQVOptions& options)
{
    // Under a Mandarin scheme this toggles the traditional forms beside simplified: a checked item
    // turns them off, an unchecked one turns them on. Under Cantonese the result is traditional
    // alone.
    if (SimplifiedEnabled(options)) {
        const bool checked = TraditionalChecked(options);
        options.SetCharacterSet(1);
        options.SetDisplaySimpAndTrad(!checked);
    } else {
        options.SetCharacterSet(2);
        options.SetDisplaySimpAndTrad(false);
    }
}

void ChooseMandarin(TQVOptions& options)
{
    options.SetCharacterSet(1);
    options.SetRomScheme(1);
    options.SetDisplaySimpAndTrad(false);
}

void ChooseCantonese(TQVOptions& options)
{
    // Scheme 21 is one of the two values that UpdateListBuildState treats as Yale.
    options.SetRomScheme(21);
    options.SetDisplaySimpAndTrad(false);
}

void ToggleTraditional(TQVOptions& options, bool checked)
{
    options.SetCharacterSet(checked ? 2 : 1);
}

QString LanguageName(const QStringList& languageList, int id)
{
    // The first line whose ID matches is used.
    for (const QString& line : languageList)
        if (LanguageLineID(line) == id)
            return LanguageLineName(line);
    return QString();
}

bool ChooseDefinitionLanguage(TQVOptions& options, QStringList& languageList, int n)
{
    // `n` counts from 1: 1 is already at the front, and values past the list's end are refused
    // without changing anything. For example, `n` 3 exchanges items 0 and 2.
    if (n < 2 || n > languageList.size())
        return false;
    languageList.swapItemsAt(0, n - 1);
    options.SetDisplayLanguageCount(1);
    options.SetDefsSubLanguage(0);
    // The main language is read from the line now at the front, that is, after the exchange.
    options.SetDefsMainLanguage(LanguageLineID(languageList.first()));
    return true;
}

TDisplayChange UpdateListBuildState(TListBuildState& state, int charSet, int romScheme, int defLangID)
{
    TDisplayChange change;
    if (state.CharSet != charSet) {
        change.CharList = true;
        state.CharSet = charSet;
    }
    if (state.RomScheme != romScheme) {
        change.RomList = true;
        // Yale 21 to 22 keeps the Cantonese order. From 21 to a non-Yale Cantonese scheme or to
        // Mandarin, it is rebuilt, and entering any Cantonese scheme from a non-Cantonese one
        // rebuilds it too.
        const bool wasCantonese = IsCantRomScheme(state.RomScheme);
        const bool isCantonese = IsCantRomScheme(romScheme);
        const auto yale = [](int scheme) { return scheme == 21 || scheme == 22; };
        // Entering a Cantonese scheme rebuilds the order too: it may have been built for the
        // Cantonese scheme used before the Mandarin one.
        change.InvalidateCantoneseIndex =
            (wasCantonese && (!yale(state.RomScheme) || !yale(romScheme))) || (isCantonese && !wasCantonese);
        state.RomScheme = romScheme;
    }
    if (state.DefLangID != defLangID) {
        change.DefList = true;
        state.DefLangID = defLangID;
    }
    return change;
}

} // namespace qv
