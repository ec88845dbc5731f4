#include "core/conversion/word_readings.h"

#include "core/conversion/dictionary_state.h"
#include "core/dictionary/dictionary.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qv {

namespace {

// Mandarin schemes 1-3 take slots 0-2, Cantonese schemes 21-27 slots 3-9.
constexpr int kSchemeSlots = 10;

int SchemeSlot(int scheme)
{
    if (IsMandRomScheme(scheme) && scheme >= 1 && scheme <= 3)
        return scheme - 1;
    if (IsCantRomScheme(scheme) && scheme >= 21 && scheme <= 27)
        return scheme - 21 + 3;
    return -1;
}

QString FormatReading(const TDictionary& dict, int wordID, int scheme)
{
    if (IsMandRomScheme(scheme))
        return FormatMandRom(dict.GetCWMandYiBu(wordID).trimmed(), scheme, false);
    return FormatCantRom(dict.GetCWCantRaw(wordID).trimmed(), scheme);
}

struct TReadingStore {
    TDictionaryState State;
    int WordCount = 0;
    int YiBuTones = -1;
    // Per scheme slot: the formatted reading of each word and whether it is there yet.
    std::array<std::vector<QString>, kSchemeSlots> Readings;
    std::array<std::vector<bool>, kSchemeSlots> Known;

    void Follow(const TDictionary& dict, int yiBuTones)
    {
        if (State.Matches(dict) && YiBuTones == yiBuTones)
            return;
        State.Take(dict);
        WordCount = dict.GetChinWordCount();
        YiBuTones = yiBuTones;
        for (int slot = 0; slot < kSchemeSlots; ++slot) {
            Readings[std::size_t(slot)].clear();
            Known[std::size_t(slot)].clear();
        }
    }
};

} // namespace

QString WordReading(int WordID, int Scheme)
{
    const TDictionary& dict = Dictionary();
    const int slot = SchemeSlot(Scheme);
    if (slot < 0 || !dict.GetChinWordIsValid(WordID))
        return {};
    thread_local TReadingStore store;
    store.Follow(dict, Options().YiBuTones());
    std::vector<QString>& readings = store.Readings[std::size_t(slot)];
    std::vector<bool>& known = store.Known[std::size_t(slot)];
    if (known.empty()) {
        readings.resize(std::size_t(store.WordCount) + 1);
        known.assign(std::size_t(store.WordCount) + 1, false);
    }
    if (std::size_t(WordID) >= known.size())
        return FormatReading(dict, WordID, Scheme);
    if (!known[std::size_t(WordID)]) {
        readings[std::size_t(WordID)] = FormatReading(dict, WordID, Scheme);
        known[std::size_t(WordID)] = true;
    }
    return readings[std::size_t(WordID)];
}

} // namespace qv
