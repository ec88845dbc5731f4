/*
 * Returns typed Chinese in the displayed character set. It tries a word written that way in the
 * shown set, then a word in the other set mapped through its ID, and finally converts it character
 * by character.
 */
#include "core/shell/typed_characters.h"

#include "core/char_lookup/char_forms.h"
#include "core/dictionary/dictionary.h"

namespace qv {

QString CharactersInDisplaySet(TDictionary& dict, const QString& text, int charSet)
{
    const bool traditional = charSet == 2;
    const TChinSortOrders shown = traditional ? cdxTraditional : cdxSimplified;
    const TChinSortOrders other = traditional ? cdxSimplified : cdxTraditional;
    int position = 0;
    if (dict.FindFirstChinese(text, shown, position))
        return text;
    if (dict.FindFirstChinese(text, other, position)) {
        const int id = dict.GetWordIDFromIndex(position, other);
        // An ID of zero or less means no usable word at that position, so the text falls through
        // to character conversion.
        if (id > 0)
            return dict.GetCWChinese(id, !traditional);
    }
    return traditional ? SimpToTrad(text) : TradToSimp(text);
}

} // namespace qv
