/*
 * Looks up a phrase that is not itself a dictionary word by cutting it into pieces and mapping
 * each piece to a results row ID. PhraseWordIDs runs Attempt in the first character set and, when
 * that gives nothing, in the other one. Attempt calls the given segmenter, skips single blank or
 * punctuation pieces, and maps each remaining piece with WordRowID. One piece that is neither a
 * dictionary word nor a single printable character fails the whole attempt.
 */
#include "core/shell/phrase_lookup.h"

#include "core/char_lookup/char_sets.h"
#include "core/conversion/segmentation.h"
#include "core/dictionary/dictionary.h"
#include "core/shell/lookup_text.h"

#include <algorithm>
#include <memory>

namespace qv {

namespace {

// The row ID of a segmented word: its dictionary word, else the code of a single character;
// 0 when it is neither.
int WordRowID(TDictionary& dict, const QString& chars, int charSet)
{
    const TChinSortOrders index = charSet == 1 ? cdxSimplified : cdxTraditional;
    int position = 0;
    if (!chars.isEmpty() && dict.FindFirstChinese(chars, index, position))
        return dict.GetWordIDFromIndex(position, index);
    // Positive IDs are dictionary words and negative ones are characters: "A" (65) gives -65.
    // Codes below 33 (space and control characters) give 0.
    if (chars.size() == 1 && chars[0].unicode() >= 33)
        return -int(chars[0].unicode());
    return 0;
}

std::vector<int> Attempt(TDictionary& dict, const QString& phrase, int charSet, int minWords,
                         const TPhraseSegmenter& segmenter)
{
    TConvertDetails details;
    details.CharSet = std::uint8_t(charSet);
    auto words = std::make_unique<TWordInfoArray>();
    // Clamping the segmenter's answer to the array size keeps the loop to entries that exist, even
    // for a negative or overlong count.
    const int count = std::clamp(segmenter(*words, 0, phrase, details, details), 0, int(words->size()));
    // A 3-character phrase with minWords 2 needs at least 2 pieces, and a 1-character phrase needs
    // 1. Skipped punctuation pieces still count here.
    if (count < std::min<int>(int(phrase.size()), minWords))
        return {};
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        const QString& chars = (*words)[std::size_t(i)].Items[std::size_t(charSet - 1)].Text;
        // Punctuation and blanks between the words of a pasted text are no look-up of their own.
        if (chars.size() == 1 && (chars[0].isSpace() || IsShortcutPunctuation(chars[0])))
            continue;
        const int id = WordRowID(dict, chars, charSet);
        if (id == 0)
            return {};
        ids.push_back(id);
    }
    return ids;
}

} // namespace

TPhraseSegmenter ProgramPhraseSegmenter()
{
    return [](TWordInfoArray& words, int cursor, const QString& text, const TConvertDetails& source,
              const TConvertDetails& target) {
        return SegmentChineseChars(words, cursor, text, QString(), QString(), source, target, false, true);
    };
}

int PhraseFirstCharSet(const QString& phrase, int settingsCharSet)
{
    const bool simplified = IsSimplifiedText(phrase);
    const bool traditional = IsTraditionalText(phrase);
    if (simplified != traditional)
        return simplified ? 1 : 2;
    // Text that is mixed, or matches neither set, follows the settings, and any setting other than
    // 2 gives 1.
    return settingsCharSet == 2 ? 2 : 1;
}

std::vector<int> PhraseWordIDs(TDictionary& dict, const QString& phrase, int firstCharSet, int minWords,
                               const TPhraseSegmenter& segmenter)
{
    if (!segmenter || phrase.isEmpty())
        return {};
    // Any value other than 2 is taken as 1, so 3 - first below is always the other set.
    const int first = firstCharSet == 2 ? 2 : 1;
    std::vector<int> ids = Attempt(dict, phrase, first, minWords, segmenter);
    if (ids.empty())
        ids = Attempt(dict, phrase, 3 - first, minWords, segmenter);
    return ids;
}

} // namespace qv
