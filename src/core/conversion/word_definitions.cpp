/*
 * Gives the first definition of a word in a language, caching it per thread by language and then
 * by word ID. The whole cache is dropped when the dictionary state no longer matches. IDs outside
 * 1 to the word count are read each time without being cached.
 */
#include "core/conversion/word_definitions.h"

#include "core/conversion/dictionary_state.h"
#include "core/dictionary/dictionary.h"

#include <vector>

namespace qv {

namespace {

// The first definition read from the block, without gathering the definitions in a list.
QString ReadFirstDefinition(const TDictionary& dict, int wordID, int languageID)
{
    // Every definition is visited, but only the first matching start is kept, and its text is read
    // once at the end.
    int first = -1;
    dict.ForEachWordDef(wordID, [&](int start) {
        if (first < 0 && (languageID == 0 || dict.DefLangFromStartByte(start) == languageID))
            first = start;
    });
    return first < 0 ? QString() : dict.DefTextFromStartByte(first);
}

struct TKeptDefinition {
    QString Text;
    // Known tells an empty text that was read apart from one not read yet.
    bool Known = false;
};

// The texts read for one language, by word ID.
struct TLanguageDefinitions {
    int LanguageID = 0;
    std::vector<TKeptDefinition> Words;
};

struct TKeptDefinitions {
    TDictionaryState State;
    std::vector<TLanguageDefinitions> Languages;

    std::vector<TKeptDefinition>& For(const TDictionary& dict, int languageID)
    {
        // A changed dictionary empties every language before the new state is taken, so no kept
        // text outlives it.
        if (!State.Matches(dict)) {
            Languages.clear();
            State.Take(dict);
        }
        for (TLanguageDefinitions& language : Languages) {
            if (language.LanguageID == languageID)
                return language.Words;
        }
        Languages.push_back({languageID, {}});
        return Languages.back().Words;
    }
};

} // namespace

QString FirstWordDefinition(int WordID, int LanguageID)
{
    const TDictionary& dict = Dictionary();
    if (WordID <= 0 || WordID > dict.GetChinWordCount())
        return ReadFirstDefinition(dict, WordID, LanguageID);
    thread_local TKeptDefinitions kept;
    std::vector<TKeptDefinition>& words = kept.For(dict, LanguageID);
    if (std::size_t(WordID) >= words.size())
        words.resize(std::size_t(dict.GetChinWordCount()) + 1);
    TKeptDefinition& entry = words[std::size_t(WordID)];
    if (!entry.Known) {
        entry.Text = ReadFirstDefinition(dict, WordID, LanguageID);
        entry.Known = true;
    }
    return entry.Text;
}

} // namespace qv
