// The characters of the model: their Mandarin readings in reading order with the character forms
// of each reading, their Cantonese readings, strokes, radical and character sets.

#include "mkdata/model_context.h"

#include <algorithm>
#include <climits>
#include <set>

namespace qv::mkdata {

namespace {

void AppendStored(QStringList& readings, QStringView marked)
{
    const QString stored = MarkedPinyinToStored(marked);
    if (!stored.isEmpty() && !readings.contains(stored)) {
        readings.append(stored);
    }
}

double ReadingWeight(const TModelContext& context, char16_t c, const QString& reading)
{
    const int id = context.MandIds.Find(reading);
    return id == 0 ? 0.0 : context.ReadingWeights.value(CharReadingKey(c, id), 0.0);
}

// The Mandarin readings of `c`: the first reading of kMandarin, then the others by the weight of the
// words that read the character so; equal weights keep the order in which the sources give them
// (kMandarin, the dictionary's single-character entries, kHanyuPinyin).
QStringList OrderReadings(char16_t c, const TUnihanChar* unihan, const TModelContext& context)
{
    QStringList readings;
    for (const QString& r : unihan ? unihan->Mandarin : QStringList()) {
        AppendStored(readings, r);
    }
    const bool hasPrimary = !readings.isEmpty();
    for (const int id : context.CedictReadings.value(c)) {
        if (!readings.contains(context.MandIds.Text(id))) {
            readings.append(context.MandIds.Text(id));
        }
    }
    for (const QString& r : unihan ? unihan->HanyuPinyin : QStringList()) {
        AppendStored(readings, r);
    }
    std::vector<std::pair<QString, double>> weighted;
    for (const QString& r : readings) {
        weighted.emplace_back(r, ReadingWeight(context, c, r));
    }
    std::stable_sort(weighted.begin() + (hasPrimary ? 1 : 0), weighted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    readings.clear();
    for (const auto& [r, weight] : weighted) {
        readings.append(r);
    }
    return readings;
}

// Forms listed by Unihan, limited to the characters of the model.
std::vector<char16_t> ModelChars(const std::vector<char32_t>& codes)
{
    std::vector<char16_t> out;
    for (const char32_t code : codes) {
        if (IsModelChar(code)) {
            out.push_back(char16_t(code));
        }
    }
    return out;
}

// Forms for a reading that no dictionary entry has, from the Unihan variants. A character with
// traditional variants other than itself is a simplified form only; one with simplified variants
// other than itself is a traditional form only; any other character is its own form.
void GuessForms(char16_t c, const TUnihanChar* unihan, TMandReading& reading)
{
    const std::vector<char16_t> trads =
        unihan ? ModelChars(unihan->TraditionalVariants) : std::vector<char16_t>();
    const std::vector<char16_t> simps =
        unihan ? ModelChars(unihan->SimplifiedVariants) : std::vector<char16_t>();
    const auto has = [c](const std::vector<char16_t>& v) {
        return std::find(v.begin(), v.end(), c) != v.end();
    };
    const bool simplifiedOnly = !trads.empty() && !has(trads);
    const bool traditionalOnly = !simps.empty() && !has(simps);
    if (simplifiedOnly || traditionalOnly) {
        reading.TradForms = simplifiedOnly ? trads : std::vector<char16_t>();
        reading.SimpForms = traditionalOnly ? simps : std::vector<char16_t>();
    } else {
        reading.TradForms = {c};
        reading.SimpForms = {c};
    }
    reading.FormsGuessed = true;
}

void FillForms(char16_t c, const TUnihanChar* unihan, const TModelContext& context, TMandReading& reading)
{
    const int id = context.MandIds.Find(reading.Pinyin);
    const auto trads = context.TradsOfSimp.constFind(CharReadingKey(c, id));
    const auto simps = context.SimpsOfTrad.constFind(CharReadingKey(c, id));
    if (id == 0 || (trads == context.TradsOfSimp.constEnd() && simps == context.SimpsOfTrad.constEnd())) {
        GuessForms(c, unihan, reading);
        return;
    }
    const auto weight = [&](char16_t simp, char16_t trad) {
        return context.FormWeights.value(FormKey(simp, trad, id), 0.0);
    };
    if (trads != context.TradsOfSimp.constEnd()) {
        reading.TradForms = trads.value();
        std::stable_sort(reading.TradForms.begin(), reading.TradForms.end(),
                         [&](char16_t a, char16_t b) { return weight(c, a) > weight(c, b); });
    }
    if (simps != context.SimpsOfTrad.constEnd()) {
        reading.SimpForms = simps.value();
        std::stable_sort(reading.SimpForms.begin(), reading.SimpForms.end(),
                         [&](char16_t a, char16_t b) { return weight(a, c) > weight(b, c); });
    }
}

using TRimeIndex = QHash<char16_t, std::vector<const TRimeEntry*>>;

// Rime character entries of one syllable, by character.
TRimeIndex IndexRimeChars(const TRimeDict& dict)
{
    TRimeIndex index;
    for (const TRimeEntry& entry : dict.Entries) {
        if (entry.Text.size() == 1 && IsModelChar(entry.Text[0].unicode()) && entry.Jyutping.size() == 1) {
            index[entry.Text[0].unicode()].push_back(&entry);
        }
    }
    return index;
}

// The rime entries of a character. One that rime does not list (mostly a simplified form) takes
// those of its traditional forms.
std::vector<const TRimeEntry*> RimeEntriesFor(const TCharInfo& info, const TRimeIndex& rimeChars)
{
    const auto it = rimeChars.constFind(info.Code);
    if (it != rimeChars.constEnd()) {
        return it.value();
    }
    std::vector<const TRimeEntry*> entries;
    for (const TMandReading& reading : info.Mandarin) {
        for (const char16_t trad : reading.TradForms) {
            const std::vector<const TRimeEntry*> more =
                trad == info.Code ? std::vector<const TRimeEntry*>() : rimeChars.value(trad);
            entries.insert(entries.end(), more.begin(), more.end());
        }
    }
    return entries;
}

// The Cantonese readings of a character: rime's by weight, ties and Unihan-only readings after them
// in kCantonese order.
std::vector<TCantReading> OrderCantonese(const std::vector<const TRimeEntry*>& rime,
                                         const TUnihanChar* unihan)
{
    std::vector<TCantReading> readings;
    const auto find = [&readings](const QString& j) {
        return std::find_if(readings.begin(), readings.end(),
                            [&j](const TCantReading& r) { return r.Jyutping == j; });
    };
    for (const TRimeEntry* entry : rime) {
        const auto it = find(entry->Jyutping[0]);
        const double weight = RimeReadingWeight(*entry);
        if (it == readings.end()) {
            readings.push_back({entry->Jyutping[0], weight, {}, false});
        } else {
            it->Weight = std::max(it->Weight, weight);
        }
    }
    const QStringList unihanReadings = unihan ? unihan->Cantonese : QStringList();
    for (const QString& j : unihanReadings) {
        if (find(j) == readings.end()) {
            readings.push_back({j, -1, {}, false});
        }
    }
    const auto unihanOrder = [&unihanReadings](const TCantReading& r) {
        const qsizetype i = unihanReadings.indexOf(r.Jyutping);
        return i < 0 ? LLONG_MAX : i;
    };
    std::stable_sort(readings.begin(), readings.end(), [&](const TCantReading& a, const TCantReading& b) {
        return a.Weight != b.Weight ? a.Weight > b.Weight : unihanOrder(a) < unihanOrder(b);
    });
    return readings;
}

void FillUnihanFacts(const TUnihanChar* unihan, TCharInfo& info)
{
    if (unihan == nullptr) {
        return;
    }
    info.TotalStrokes = unihan->TotalStrokes;
    info.Radical = unihan->Radical;
    info.SimplifiedRadical = unihan->SimplifiedRadical;
    info.FurtherStrokes = unihan->FurtherStrokes;
    info.InGB2312 = unihan->InGB2312;
    info.InBig5 = unihan->InBig5;
}

QHash<char16_t, const TCharFrequency*> IndexCharFrequencies(const TCharFrequencyData& data)
{
    QHash<char16_t, const TCharFrequency*> index;
    for (const TCharFrequency& f : data.Chars) {
        if (IsModelChar(f.Char) && !index.contains(char16_t(f.Char))) {
            index.insert(char16_t(f.Char), &f);
        }
    }
    return index;
}

// Every character of the range with a Mandarin reading in some source.
std::set<char16_t> ModelCharSet(const TModelContext& context)
{
    std::set<char16_t> chars;
    for (const auto& [code, unihan] : context.Data.Unihan.Chars) {
        if (IsModelChar(code) && (!unihan.Mandarin.isEmpty() || !unihan.HanyuPinyin.isEmpty())) {
            chars.insert(char16_t(code));
        }
    }
    for (auto it = context.CedictReadings.constBegin(); it != context.CedictReadings.constEnd(); ++it) {
        chars.insert(it.key());
    }
    return chars;
}

TMandReading& ReadingOf(TCharInfo& info, const QString& pinyin)
{
    for (TMandReading& reading : info.Mandarin) {
        if (reading.Pinyin == pinyin) {
            return reading;
        }
    }
    TMandReading added;
    added.Pinyin = pinyin;
    added.FormsGuessed = true;
    info.Mandarin.push_back(added);
    return info.Mandarin.back();
}

TCharInfo* FindInfo(std::vector<TCharInfo>& chars, char16_t code)
{
    const auto it = std::lower_bound(chars.begin(), chars.end(), code,
                                     [](const TCharInfo& info, char16_t c) { return info.Code < c; });
    return it != chars.end() && it->Code == code ? &*it : nullptr;
}

bool Contains(const std::vector<char16_t>& forms, char16_t c)
{
    return std::find(forms.begin(), forms.end(), c) != forms.end();
}

// Mirrors a guessed form `other` of character `c` (read `pinyin`): `other` gets the reading with `c`
// among its forms of the opposite role. When the dictionary gives `other` that reading without `c`,
// the dictionary holds and the guessed form is dropped (false).
bool MirrorForm(std::vector<TCharInfo>& chars, char16_t c, char16_t other, const QString& pinyin,
                bool otherIsTrad)
{
    TCharInfo* info = other == c ? nullptr : FindInfo(chars, other);
    if (info == nullptr) {
        return true;
    }
    const TMandReading* known = info->FindMandarin(pinyin);
    if (known != nullptr && !known->FormsGuessed) {
        return Contains(otherIsTrad ? known->SimpForms : known->TradForms, c);
    }
    std::vector<char16_t>& forms =
        otherIsTrad ? ReadingOf(*info, pinyin).SimpForms : ReadingOf(*info, pinyin).TradForms;
    if (!Contains(forms, c)) {
        forms.push_back(c);
    }
    return true;
}

// Guessed forms are seen from one side only (發 bo1 names 发 as its simplified form): the other
// character gets the reading and the form as well, so that both tell the same. A guessed reading
// left without any form cannot be written as a table row and is dropped.
void MirrorGuessedForms(std::vector<TCharInfo>& chars)
{
    for (size_t i = 0; i < chars.size(); ++i) {
        const char16_t c = chars[i].Code;
        for (size_t r = 0; r < chars[i].Mandarin.size(); ++r) {
            if (!chars[i].Mandarin[r].FormsGuessed) {
                continue;
            }
            const TMandReading reading = chars[i].Mandarin[r]; // a copy: other characters grow meanwhile
            const auto keep = [&](std::vector<char16_t>& forms, bool otherIsTrad) {
                std::erase_if(
                    forms, [&](char16_t o) { return !MirrorForm(chars, c, o, reading.Pinyin, otherIsTrad); });
            };
            keep(chars[i].Mandarin[r].TradForms, true);
            keep(chars[i].Mandarin[r].SimpForms, false);
        }
    }
    for (TCharInfo& info : chars) {
        std::erase_if(info.Mandarin,
                      [](const TMandReading& r) { return r.TradForms.empty() && r.SimpForms.empty(); });
    }
    std::erase_if(chars, [](const TCharInfo& info) { return info.Mandarin.empty(); });
}

} // namespace

std::vector<TCharInfo> BuildCharacters(const TModelContext& context, TSourceModelStats& stats)
{
    const TRimeIndex rimeChars = IndexRimeChars(context.Data.RimeChars);
    const QHash<char16_t, const TCharFrequency*> frequencies =
        IndexCharFrequencies(context.Data.CharFrequencies);
    std::vector<TCharInfo> chars;
    for (const char16_t c : ModelCharSet(context)) {
        const TUnihanChar* unihan = context.Data.Unihan.Find(c);
        TCharInfo info;
        info.Code = c;
        for (const QString& pinyin : OrderReadings(c, unihan, context)) {
            TMandReading reading;
            reading.Pinyin = pinyin;
            reading.WordWeight = ReadingWeight(context, c, pinyin);
            FillForms(c, unihan, context, reading);
            info.Mandarin.push_back(std::move(reading));
        }
        if (info.Mandarin.empty()) {
            continue;
        }
        info.Cantonese = OrderCantonese(RimeEntriesFor(info, rimeChars), unihan);
        FillUnihanFacts(unihan, info);
        if (const TCharFrequency* f = frequencies.value(c, nullptr)) {
            info.CharCount = f->Count;
            info.CharRank = f->Rank;
        }
        chars.push_back(std::move(info));
    }
    MirrorGuessedForms(chars);
    for (const TCharInfo& info : chars) {
        stats.GuessedForms += std::count_if(info.Mandarin.begin(), info.Mandarin.end(),
                                            [](const TMandReading& r) { return r.FormsGuessed; });
    }
    return chars;
}

} // namespace qv::mkdata
