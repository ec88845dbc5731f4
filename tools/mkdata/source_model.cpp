#include "mkdata/source_model.h"

#include "mkdata/model_context.h"

#include <algorithm>

namespace qv::mkdata {

const TMandReading* TCharInfo::FindMandarin(QStringView pinyin) const
{
    const auto it = std::find_if(fMandarin.begin(), fMandarin.end(),
                                 [pinyin](const TMandReading& r) { return r.fPinyin == pinyin; });
    return it == fMandarin.end() ? nullptr : &*it;
}

const TCantReading* TCharInfo::FindCantonese(QStringView jyutping) const
{
    const auto it = std::find_if(fCantonese.begin(), fCantonese.end(),
                                 [jyutping](const TCantReading& r) { return r.fJyutping == jyutping; });
    return it == fCantonese.end() ? nullptr : &*it;
}

const TCharInfo* TSourceModel::FindChar(char16_t code) const
{
    const auto it = std::lower_bound(fChars.begin(), fChars.end(), code,
                                     [](const TCharInfo& info, char16_t c) { return info.fCode < c; });
    return it != fChars.end() && it->fCode == code ? &*it : nullptr;
}

TSourceModel BuildSourceModel(const TSourceData& data)
{
    const TModelContext context(data);
    TSourceModel model;
    model.fChars = BuildCharacters(context, model.fStats);
    const TPairCounts pairs = CountReadingPairs(context, model.fStats);
    ApplyReadingPairs(context, pairs, model.fChars, model.fStats);
    model.fWords = BuildWords(context, model, pairs, model.fStats);
    return model;
}

} // namespace qv::mkdata
