#include "mkdata/entry_order.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>

namespace qv::mkdata {

namespace {

using namespace Qt::StringLiterals;

// Beginnings of cross-reference senses, compared without case.
constexpr QLatin1StringView kCrossReferences[] = {
    "variant of"_L1,
    "old variant of"_L1,
    "erhua variant of"_L1,
    "japanese variant of"_L1,
    "taiwan variant of"_L1,
    "used in"_L1,
    "see "_L1,
    "abbr. for"_L1,
    "abbr. of"_L1,
    "surname "_L1,
    "old name for"_L1,
    "same as"_L1,
    "also written"_L1,
};

bool IsSuffixSense(QStringView Sense)
{
    return Sense.contains(u"suffix"_s, Qt::CaseInsensitive);
}

// Where reading `Pinyin` (stored, lower case) stands among the character's readings; a neutral
// tone the character does not list counts as its reading with the same letters; one it lacks
// altogether goes after all of them.
int ReadingPlace(const TCharInfo* Info, QStringView Pinyin)
{
    if (Info == nullptr)
        return 0;
    const auto& readings = Info->Mandarin;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (readings[i].Pinyin == Pinyin)
            return int(i);
    }
    if (Pinyin.endsWith(u'5')) {
        for (std::size_t i = 0; i < readings.size(); ++i) {
            if (QStringView(readings[i].Pinyin).chopped(1) == Pinyin.chopped(1))
                return int(i);
        }
    }
    return int(readings.size());
}

// Whether a neutral-tone reading has a full-tone counterpart among the character's readings (子
// zi5 beside zi3): the character alone then reads with the full tone.
bool HasFullTone(const TCharInfo& Info, QStringView Pinyin)
{
    return Pinyin.endsWith(u'5') &&
           std::any_of(Info.Mandarin.begin(), Info.Mandarin.end(), [Pinyin](const TMandReading& r) {
               return r.Pinyin != Pinyin && QStringView(r.Pinyin).chopped(1) == Pinyin.chopped(1);
           });
}

struct TEntryKey {
    bool CrossReference = false;
    bool Capitalised = false;
    bool SuffixOnly = false; // a neutral-tone suffix whose character has a full-tone reading
    int Reading = 0;         // sum of the characters' reading places
    int Form = 0;            // place of the traditional form among those of the reading

    auto Tie() const { return std::tie(CrossReference, Capitalised, SuffixOnly, Reading, Form); }
};

TEntryKey EntryKey(const TSourceModel& Model, const TSourceWord& Word)
{
    TEntryKey key;
    key.CrossReference = !HasRealSense(Word.Definitions);
    key.Capitalised = !Word.Pinyin.isEmpty() && Word.Pinyin.front().isUpper();
    const QStringList syllables = Word.Pinyin.toLower().split(u' ', Qt::SkipEmptyParts);
    const QList<uint> simp = Word.Simp.toUcs4();
    if (syllables.size() != simp.size())
        return key;
    for (qsizetype i = 0; i < simp.size(); ++i) {
        const TCharInfo* info = IsModelChar(simp[i]) ? Model.FindChar(char16_t(simp[i])) : nullptr;
        key.Reading += ReadingPlace(info, syllables[i]);
    }
    const TCharInfo* single =
        simp.size() == 1 && IsModelChar(simp[0]) ? Model.FindChar(char16_t(simp[0])) : nullptr;
    if (single == nullptr)
        return key;
    key.SuffixOnly = !Word.Definitions.isEmpty() &&
                     std::all_of(Word.Definitions.begin(), Word.Definitions.end(), IsSuffixSense) &&
                     HasFullTone(*single, syllables[0]);
    const TMandReading* reading = single->FindMandarin(syllables[0]);
    const std::vector<char16_t> none;
    const std::vector<char16_t>& forms = reading != nullptr ? reading->TradForms : none;
    const auto found = std::find(forms.begin(), forms.end(), Word.Trad.front().unicode());
    // A form outside the character tables (㕥 for 以) comes after every listed one.
    key.Form = Word.Trad.size() == 1 ? int(found - forms.begin()) : int(forms.size()) + 1;
    return key;
}

} // namespace

bool IsCrossReferenceSense(QStringView Sense)
{
    QStringView text = Sense.trimmed();
    if (text.contains(u"archaic"_s, Qt::CaseInsensitive) || text.startsWith(u"(old)"_s))
        return true;
    if (text.startsWith(u'(')) { // a label such as "(dialect)" before the sense
        const qsizetype close = text.indexOf(u')');
        if (close > 0)
            text = text.mid(close + 1).trimmed();
    }
    return std::any_of(std::begin(kCrossReferences), std::end(kCrossReferences),
                       [text](QLatin1StringView p) { return text.startsWith(p, Qt::CaseInsensitive); });
}

bool HasRealSense(const QStringList& Senses)
{
    return std::any_of(Senses.begin(), Senses.end(),
                       [](const QString& s) { return !s.startsWith(u"CL:"_s) && !IsCrossReferenceSense(s); });
}

std::vector<std::size_t> ShippedEntryOrder(const TSourceModel& Model)
{
    const std::vector<TSourceWord>& words = Model.Words;
    // Entries of one simplified text stay together at the place of their first entry.
    QHash<QString, std::size_t> firstOfText;
    std::vector<std::size_t> group(words.size());
    std::vector<TEntryKey> keys(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto first = firstOfText.find(words[i].Simp);
        if (first == firstOfText.end())
            first = firstOfText.insert(words[i].Simp, i);
        group[i] = first.value();
        keys[i] = EntryKey(Model, words[i]);
    }
    const auto rank = [&](std::size_t i) {
        return words[i].Rank > 0 ? unsigned(words[i].Rank) : unsigned(std::numeric_limits<int>::max());
    };
    std::vector<std::size_t> order(words.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto placeA = std::tuple(rank(a), group[a]);
        const auto placeB = std::tuple(rank(b), group[b]);
        return placeA != placeB ? placeA < placeB : keys[a].Tie() < keys[b].Tie();
    });
    return order;
}

} // namespace qv::mkdata
