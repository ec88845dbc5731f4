// The Mandarin and Cantonese word orders: a radix pre-sort on the first eight letters of each
// reading, then an insertion sort with the romanization collation, which settles what the
// letters leave open on an array that is by then almost sorted.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_settings.h"
#include "core/dictionary/radix_sort.h"
#include "core/dictionary/yi_bu_tones.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/rom_collation.h"

#include <array>

namespace qv {

namespace {

constexpr int PreSortLetters = 8;

// The first eight letters of a reading: non-letters skipped, capitals folded, "v" read as "u".
struct TLetterKey {
    std::array<std::uint8_t, PreSortLetters> Letters{};
    int Count = 0;
};

TLetterKey LetterKey(QByteArrayView Key)
{
    TLetterKey key;
    for (char byte : Key) {
        char ch = byte;
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
        if (ch < 'a' || ch > 'z')
            continue;
        key.Letters[std::size_t(key.Count++)] = std::uint8_t(ch == 'v' ? 'u' : ch);
        if (key.Count == PreSortLetters)
            break;
    }
    return key;
}

// Sorts Order (WordIDs in rank order) by Keys[id]: stable, so equal readings stay in rank order;
// readings without letters (no reading at all) come last.
void SortByReading(std::vector<int>& Order, const std::vector<QByteArrayView>& Keys)
{
    std::vector<TLetterKey> letters(Keys.size());
    std::array<std::vector<int>, PreSortLetters + 1> byCount;
    for (int id : Order) {
        letters[std::size_t(id)] = LetterKey(Keys[std::size_t(id)]);
        byCount[std::size_t(letters[std::size_t(id)].Count)].push_back(id);
    }
    std::vector<int> sorted;
    std::vector<int> work;
    for (int k = PreSortLetters; k >= 1; --k) {
        work.assign(byCount[std::size_t(k)].begin(), byCount[std::size_t(k)].end());
        work.insert(work.end(), sorted.begin(), sorted.end());
        CountingSort8(work, sorted, [&](int id) { return letters[std::size_t(id)].Letters[std::size_t(k - 1)]; });
    }
    sorted.insert(sorted.end(), byCount[0].begin(), byCount[0].end());
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const int id = sorted[i];
        const QByteArrayView key = Keys[std::size_t(id)];
        std::size_t j = i;
        for (; j > 0 && CompareRomText(Keys[std::size_t(sorted[j - 1])], key) > 0; --j)
            sorted[j] = sorted[j - 1];
        sorted[j] = id;
    }
    Order = std::move(sorted);
}

} // namespace

// Keys are the raw Mandarin read in place in the block, or, under the 一/不 tone view, the
// changed reading of the words that hold 一 or 不.
void TDictionary::BuildMandarinOrder(std::vector<int>& Order) const
{
    BuildRankOrder(Order);
    const int mode = CurrentDictSettings().YiBuTones;
    std::vector<QByteArrayView> keys(std::size_t(ChinMainIndex.RecordCount) + 1);
    std::vector<QByteArray> changed;
    changed.reserve(std::size_t(ChinMainIndex.RecordCount));
    for (int id = 1; id <= ChinMainIndex.RecordCount; ++id) {
        keys[std::size_t(id)] = MandRawBytes(id);
        if (mode != 1 && mode != 2)
            continue;
        const QString simp = GetCWSimp(id);
        if (!simp.contains(QChar(0x4E00)) && !simp.contains(QChar(0x4E0D)))
            continue;
        const QString raw = GetCWMandRaw(id);
        const QString view = ApplyYiBuToneRule(simp, raw, mode);
        if (view != raw) {
            changed.push_back(view.toUtf8());
            keys[std::size_t(id)] = changed.back();
        }
    }
    SortByReading(Order, keys);
}

// Keys are the raw Cantonese, or its form in the last Cantonese scheme used when that is Lau
// or Jyutping.
void TDictionary::BuildCantoneseOrder(std::vector<int>& Order) const
{
    BuildRankOrder(Order);
    const int scheme = CurrentDictSettings().LastCantRomScheme;
    std::vector<QByteArrayView> keys(std::size_t(ChinMainIndex.RecordCount) + 1);
    std::vector<QByteArray> converted;
    if (scheme > 23)
        converted.resize(keys.size());
    for (int id = 1; id <= ChinMainIndex.RecordCount; ++id) {
        keys[std::size_t(id)] = CantRawBytes(id);
        if (scheme > 23 && !keys[std::size_t(id)].isEmpty()) {
            converted[std::size_t(id)] = ConvertCantRom(GetCWCantRaw(id), 0, scheme).toUtf8();
            keys[std::size_t(id)] = converted[std::size_t(id)];
        }
    }
    SortByReading(Order, keys);
}

} // namespace qv
