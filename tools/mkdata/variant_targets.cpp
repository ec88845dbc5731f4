/*
 * Mends the model so that text rewritten by CorrectTradVariants still finds readings and entries.
 * First, for each variant pair whose standard character is in the model, that character takes the
 * variant's Mandarin or Cantonese readings when it has none of its own. Then each word whose
 * traditional form the correction changes gets a copy under the corrected form, appended to
 * Model.Words.
 */
#include "mkdata/variant_targets.h"

#include "core/char_lookup/variant_correction.h"
#include "mkdata/entry_order.h"

#include <QHash>
#include <algorithm>

namespace qv::mkdata {

namespace {

// Binary search, so Model.Chars must stay sorted by Code; returns a mutable pointer for the
// copying below.
TCharInfo* FindModelChar(TSourceModel& Model, char16_t Code)
{
    const auto it = std::lower_bound(Model.Chars.begin(), Model.Chars.end(), Code,
                                     [](const TCharInfo& info, char16_t c) { return info.Code < c; });
    return it != Model.Chars.end() && it->Code == Code ? &*it : nullptr;
}

void GiveTargetsReadings(TSourceModel& Model, TVariantTargetStats& Stats)
{
    for (const TVariantPair& pair : VariantPairs()) {
        TCharInfo* target = FindModelChar(Model, pair.Standard);
        if (target == nullptr) {
            ++Stats.OutsideTables;
            continue;
        }
        const TCharInfo* variant = Model.FindChar(pair.Variant);
        if (variant == nullptr)
            continue;
        // Both checks run before either copy, so a target that takes both readings is counted
        // once.
        const bool mandarin = target->Mandarin.empty() && !variant->Mandarin.empty();
        const bool cantonese = !target->HasCantonese() && variant->HasCantonese();
        if (mandarin)
            target->Mandarin = variant->Mandarin;
        if (cantonese)
            target->Cantonese = variant->Cantonese;
        Stats.CharsGivenReadings += mandarin || cantonese ? 1 : 0;
    }
}

// Whether the entry `Other` of the corrected form stands in for `Word`: the same reading, and a
// real sense unless the word has none either.
bool StandsFor(const TSourceWord& Other, const TSourceWord& Word)
{
    return Other.Pinyin.compare(Word.Pinyin, Qt::CaseInsensitive) == 0 &&
           (HasRealSense(Other.Definitions) || !HasRealSense(Word.Definitions));
}

} // namespace

TVariantTargetStats ResolveVariantTargets(TSourceModel& Model)
{
    TVariantTargetStats stats;
    GiveTargetsReadings(Model, stats);

    std::vector<TSourceWord>& words = Model.Words;
    // Holds indices, not references, because push_back below may reallocate words.
    QHash<QString, std::vector<std::size_t>> byTrad;
    for (std::size_t i = 0; i < words.size(); ++i)
        byTrad[words[i].Trad].push_back(i);
    const std::size_t sourceWords = words.size();
    // The bound is the size before any copy, so added copies are never corrected again.
    for (std::size_t i = 0; i < sourceWords; ++i) {
        QString corrected = words[i].Trad;
        (void)CorrectTradVariants(corrected);
        if (corrected == words[i].Trad)
            continue;
        std::vector<std::size_t>& same = byTrad[corrected];
        if (std::any_of(same.begin(), same.end(),
                        [&](std::size_t j) { return StandsFor(words[j], words[i]); }))
            continue;
        TSourceWord alias = words[i];
        alias.Trad = corrected;
        words.push_back(std::move(alias));
        // Recording the copy lets a later word with the same corrected form and reading find it
        // and add no duplicate.
        same.push_back(words.size() - 1);
        ++stats.Aliases;
    }
    return stats;
}

} // namespace qv::mkdata
