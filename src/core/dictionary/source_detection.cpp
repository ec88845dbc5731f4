// Which romanization scheme and definition language a list of annotated words is written in.

#include "core/dictionary/dictionary.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

constexpr std::array<int, 6> DetectedSchemes = {1, 2, 21, 22, 24, 26};

// Definitions are compared without brackets and full stops.
QString WithoutBrackets(QString Text)
{
    for (QChar ch : {u'[', u']', u'(', u')', u'.'})
        Text.remove(ch);
    return Text;
}

// The index of the single highest count, -1 when the highest count is shared or not above Floor.
template <std::size_t N> int SingleHighest(const std::array<int, N>& Counts, int Floor)
{
    const int best = *std::max_element(Counts.begin(), Counts.end());
    if (best <= Floor || std::count(Counts.begin(), Counts.end(), best) != 1)
        return -1;
    return int(std::find(Counts.begin(), Counts.end(), best) - Counts.begin());
}

} // namespace

// Each word is read in the reading layout of an annotated word: Items[0] its characters,
// Items[1] its romanization, Items[2] its definition.
int TDictionary::DetectSourceDetails(const TWordInfoArray& WordList, int WordCount, bool Simplified,
                                     TConvertDetails& SourceInfo)
{
    std::array<int, DetectedSchemes.size()> schemeCounts{};
    std::array<int, DictLanguageCount> langCounts{};
    const TChinSortOrders index = Simplified ? cdxSimplified : cdxTraditional;
    const int count = std::clamp(WordCount, 0, int(WordList.size()));
    for (int w = 0; w < count; ++w) {
        const TWordInfo& word = WordList[std::size_t(w)];
        std::vector<int> hits;
        for (std::size_t s = 0; s < DetectedSchemes.size(); ++s) {
            int position = 0;
            if (FindFirstChinRom(word.Items[0].Text, word.Items[1].Text, DetectedSchemes[s], Simplified,
                                 position)) {
                ++schemeCounts[s];
                hits.push_back(GetWordIDFromIndex(position, index));
            }
        }
        const QString definition = WithoutBrackets(word.Items[2].Text);
        if (definition.isEmpty())
            continue;
        for (int lang = 1; lang <= DictLanguageCount; ++lang) {
            const bool found = std::any_of(hits.begin(), hits.end(), [&](int wordID) {
                return WithoutBrackets(GetCWDefsText(wordID, lang)).contains(definition);
            });
            langCounts[std::size_t(lang - 1)] += found ? 1 : 0;
        }
    }
    const int scheme = SingleHighest(schemeCounts, -1);
    if (scheme < 0)
        return 0;
    SourceInfo.RomScheme = std::uint8_t(DetectedSchemes[std::size_t(scheme)]);
    SourceInfo.CharSet = Simplified ? 1 : 2;
    const int lang = SingleHighest(langCounts, 0);
    if (lang >= 0)
        SourceInfo.Def1LangID = std::uint8_t(lang + 1);
    return schemeCounts[std::size_t(scheme)];
}

} // namespace qv
