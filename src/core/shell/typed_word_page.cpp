/*
 * Decides which look-up page letters typed on the romanization page belong to, and builds the
 * status texts for the outcome. CouldBeEnglish rejects text that cannot be English before any
 * search runs. Otherwise both the romanization and definition searches run on the normalized text,
 * and their two results pick one of four outcomes.
 */
#include "core/shell/typed_word_page.h"

using namespace Qt::StringLiterals;

namespace qv {

bool CouldBeEnglish(QStringView text)
{
    int letters = 0;
    for (const QChar ch : text) {
        // Letters below U+0250 are Basic Latin through Latin Extended-B, so accented Latin letters
        // count while any other script ends the check at once.
        if (ch.isLetter() && ch.unicode() < 0x250)
            ++letters;
        else if (ch != u' ' && ch != u'\'' && ch != u'-' && ch != u'’')
            return false;
    }
    return letters >= 2;
}

TTypedWordPage ChooseTypedWordPage(const QString& text, const TTypedWordLists& lists)
{
    if (!lists.DefList || !lists.DefSource || !lists.RomList || !lists.RomSource || !CouldBeEnglish(text))
        return TTypedWordPage::Romanization;
    const QString normalized = NormalizeSearchText(text);
    // Any row that begins with the typed syllables counts: a romanization being typed is one.
    const bool romanization =
        !SearchRomanizationRows(*lists.RomList, *lists.RomSource,
                                RomSearchInput(normalized, lists.MandarinScheme), lists.MandarinScheme)
             .empty();
    const bool definitions = !SearchDefinitionRows(*lists.DefList, *lists.DefSource, normalized).empty();
    if (!definitions)
        return romanization ? TTypedWordPage::Romanization : TTypedWordPage::Neither;
    return romanization ? TTypedWordPage::RomanizationAndDefinitions : TTypedWordPage::Definitions;
}

QString OtherPageMatchesText(const QString& text, const QString& definitionsCaption)
{
    return u"The %1 page also has matches for “%2”."_s.arg(definitionsCaption, text.trimmed());
}

QString NoMatchesText(const QString& text)
{
    return u"No matches for “%1”."_s.arg(text.trimmed());
}

} // namespace qv
