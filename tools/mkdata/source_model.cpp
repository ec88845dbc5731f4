/*
 * Provides lookups over the reconciled model and sets the order of steps that builds it.
 * BuildSourceModel wraps the read data in a TModelContext and builds the characters. It counts
 * reading pairs and applies them to those characters. It then builds words from the context, the
 * model so far and the same pair counts, and every step adds to model.Stats.
 */
#include "mkdata/source_model.h"

#include "mkdata/model_context.h"

#include <algorithm>

namespace qv::mkdata {

const TMandReading* TCharInfo::FindMandarin(QStringView pinyin) const
{
    // A linear search by exact string match in stored form; the first matching reading wins.
    const auto it = std::find_if(Mandarin.begin(), Mandarin.end(),
                                 [pinyin](const TMandReading& r) { return r.Pinyin == pinyin; });
    return it == Mandarin.end() ? nullptr : &*it;
}

const TCantReading* TCharInfo::FindCantonese(QStringView jyutping) const
{
    const auto it = std::find_if(Cantonese.begin(), Cantonese.end(),
                                 [jyutping](const TCantReading& r) { return r.Jyutping == jyutping; });
    return it == Cantonese.end() ? nullptr : &*it;
}

const TCharInfo* TSourceModel::FindChar(char16_t code) const
{
    // A binary search, so Chars must be sorted by ascending Code, or a character that is there can
    // be missed.
    const auto it = std::lower_bound(Chars.begin(), Chars.end(), code,
                                     [](const TCharInfo& info, char16_t c) { return info.Code < c; });
    return it != Chars.end() && it->Code == code ? &*it : nullptr;
}

TSourceModel BuildSourceModel(const TSourceData& data)
{
    const TModelContext context(data);
    TSourceModel model;
    model.Chars = BuildCharacters(context, model.Stats);
    // Pairs are counted once the characters exist and applied before the words are built, so
    // BuildWords sees the characters after ApplyReadingPairs has changed them.
    const TPairCounts pairs = CountReadingPairs(context, model.Stats);
    ApplyReadingPairs(context, pairs, model.Chars, model.Stats);
    model.Words = BuildWords(context, model, pairs, model.Stats);
    return model;
}

} // namespace qv::mkdata
