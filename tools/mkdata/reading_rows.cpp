// tblMandChars and tblCantChars: the readings of the model's characters with their syllable IDs,
// the simplified and traditional forms of each Mandarin reading, and the pairing of the Mandarin
// and Cantonese readings.

#include "core/char_lookup/syllable_lookup.h"
#include "core/romanization/cantonese_conversion.h"
#include "mkdata/char_table_builder.h"

#include <QHash>
#include <algorithm>
#include <climits>
#include <tuple>

namespace qv::mkdata {

namespace {

// Where a row stands among the rows of one character: the character's reading, then the form
// within the reading. Rows the character does not list itself go last.
using TRank = std::pair<int, int>;
// No real reading or form index can have this value; as the largest int it makes rows a character
// does not list sort after every listed one in TRank's pair order.
constexpr int kUnlisted = INT_MAX;

// One (simplified, traditional, reading) row before its ranks are known.
struct TFormRow {
    // The simplified and traditional codes and the syllable ID with its stored spelling;
    // RankFormRows fills the two ranks and the sort columns of Row.
    char16_t Simp = 0;
    char16_t Trad = 0;
    quint16 RomID = 0;
    QString Pinyin;
    TRank SimpRank{kUnlisted, kUnlisted}; // in the simplified character's readings and forms
    TRank TradRank{kUnlisted, kUnlisted}; // in the traditional character's
    TMandChar Row;
};

// Finds the first Mandarin reading of c spelled as pinyin and returns its index together with the
// place of form among that reading's forms of the other side; for a traditional character its
// simplified forms are searched. If hang2 is the second reading and lists the form second, the
// result is {1, 1}. A listed reading without the form gives {1, kUnlisted}, and an unknown
// character or reading gives {kUnlisted, kUnlisted}.
TRank RankIn(const TSourceModel& model, char16_t c, const QString& pinyin, char16_t form, bool traditional)
{
    const TCharInfo* info = model.FindChar(c);
    if (info == nullptr) {
        return {kUnlisted, kUnlisted};
    }
    for (std::size_t r = 0; r < info->Mandarin.size(); ++r) {
        const TMandReading& reading = info->Mandarin[r];
        if (reading.Pinyin != pinyin) {
            continue;
        }
        const std::vector<char16_t>& forms = traditional ? reading.SimpForms : reading.TradForms;
        const auto it = std::find(forms.begin(), forms.end(), form);
        return {int(r), it == forms.end() ? kUnlisted : int(it - forms.begin())};
    }
    return {kUnlisted, kUnlisted};
}

// The rank of a character in the character frequency list, or of its simplified forms when it is
// not listed (the list is simplified); characters of neither kind go last.
int DisplayRank(const TSourceModel& model, char16_t c)
{
    const TCharInfo* info = model.FindChar(c);
    if (info == nullptr) {
        return INT_MAX;
    }
    // A CharRank of 0 or less means the character is not in the frequency list; the best rank
    // among its simplified forms, the character itself excluded, is used instead.
    if (info->CharRank > 0) {
        return info->CharRank;
    }
    int best = INT_MAX;
    for (const TMandReading& reading : info->Mandarin) {
        for (const char16_t s : reading.SimpForms) {
            const TCharInfo* simp = s == c ? nullptr : model.FindChar(s);
            if (simp != nullptr && simp->CharRank > 0) {
                best = std::min(best, simp->CharRank);
            }
        }
    }
    return best;
}

// An ID of 0 means the spelling has no syllable; the reading is counted as skipped for its
// language, and the spelling is recorded in SkippedSpellings only once, however often it recurs.
quint16 SyllableOf(const TdmCharData& data, const QString& stored, TCharTableStats& stats, bool cantonese)
{
    const quint16 id = cantonese ? CantStoredToID(data, stored) : MandStoredToID(data, stored);
    if (id == 0) {
        ++(cantonese ? stats.SkippedCantReadings : stats.SkippedMandReadings);
        if (!stats.SkippedSpellings.contains(stored)) {
            stats.SkippedSpellings.append(stored);
        }
    }
    return id;
}

quint16 CantoneseID(const TdmCharData& data, const QString& jyutping)
{
    // An empty reading gives 0 without a lookup; other readings pass through ConvertCantRom before
    // the ID is looked up.
    return jyutping.isEmpty() ? 0 : CantStoredToID(data, ConvertCantRom(jyutping, 26, 0));
}

// Every (simplified, traditional, reading) that a character lists, from either side.
std::vector<TFormRow> CollectFormRows(const TSourceModel& model, const TdmCharData& data,
                                      TCharTableStats& stats)
{
    std::vector<TFormRow> rows;
    QHash<quint64, std::size_t> index;
    // The same triple reached from both sides, through the simplified character's traditional
    // forms and the traditional character's simplified forms, becomes a single row; the first
    // pinyin seen is kept.
    const auto add = [&](char16_t s, char16_t t, quint16 id, const QString& pinyin) {
        if (!IsModelChar(s) || !IsModelChar(t)) {
            return;
        }
        // The simplified code takes bits 32 to 47, the traditional code bits 16 to 31 and the
        // syllable ID bits 0 to 15, so distinct triples give distinct keys.
        const quint64 key = (quint64(s) << 32) | (quint64(t) << 16) | id;
        if (!index.contains(key)) {
            index.insert(key, rows.size());
            TFormRow row;
            row.Simp = s;
            row.Trad = t;
            row.RomID = id;
            row.Pinyin = pinyin;
            rows.push_back(std::move(row));
        }
    };
    for (const TCharInfo& info : model.Chars) {
        for (const TMandReading& reading : info.Mandarin) {
            const quint16 id = SyllableOf(data, reading.Pinyin, stats, false);
            if (id == 0) {
                continue;
            }
            // This character is the simplified side of rows with its traditional forms and the
            // traditional side of rows with its simplified forms.
            for (const char16_t t : reading.TradForms) {
                add(info.Code, t, id, reading.Pinyin);
            }
            for (const char16_t s : reading.SimpForms) {
                add(s, info.Code, id, reading.Pinyin);
            }
        }
    }
    return rows;
}

// Numbers the rows of each group (rows with equal `group`) 1, 2, ... in the order of `less`.
template <class TGroup, class TLess, class TSet>
void RankWithin(std::vector<TFormRow>& rows, TGroup group, TLess less, TSet set)
{
    // Pointers are sorted so the rows vector keeps its order and only the rank is written. The
    // rank restarts at 1 whenever the group changes: groups A, A, B in sorted order get 1, 2, 1.
    std::vector<TFormRow*> order;
    for (TFormRow& row : rows) {
        order.push_back(&row);
    }
    std::stable_sort(order.begin(), order.end(), [&](const TFormRow* a, const TFormRow* b) {
        return group(*a) != group(*b) ? group(*a) < group(*b) : less(*a, *b);
    });
    quint16 rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        rank = i > 0 && group(*order[i - 1]) == group(*order[i]) ? quint16(rank + 1) : quint16(1);
        set(*order[i], rank);
    }
}

void RankFormRows(const TSourceModel& model, std::vector<TFormRow>& rows)
{
    // The ranks must be set before the sorts, because both comparators read them. bySimp orders a
    // simplified character's rows by its own reading and form order, then by syllable ID, then by
    // the traditional side's order and code; byTrad mirrors it.
    for (TFormRow& row : rows) {
        row.SimpRank = RankIn(model, row.Simp, row.Pinyin, row.Trad, false);
        row.TradRank = RankIn(model, row.Trad, row.Pinyin, row.Simp, true);
    }
    const auto bySimp = [](const TFormRow& a, const TFormRow& b) {
        return std::tie(a.SimpRank, a.RomID, a.TradRank, a.Trad) <
               std::tie(b.SimpRank, b.RomID, b.TradRank, b.Trad);
    };
    const auto byTrad = [](const TFormRow& a, const TFormRow& b) {
        return std::tie(a.TradRank, a.RomID, a.SimpRank, a.Simp) <
               std::tie(b.TradRank, b.RomID, b.SimpRank, b.Simp);
    };
    // mc_SimpTradSort numbers the rows of each simplified character, mc_TradSimpSort the rows of
    // each traditional character, and mc_SimpRomTradSort the rows of each simplified character and
    // syllable.
    RankWithin(
        rows, [](const TFormRow& r) { return r.Simp; }, bySimp,
        [](TFormRow& r, quint16 rank) { r.Row.mc_SimpTradSort = rank; });
    RankWithin(
        rows, [](const TFormRow& r) { return r.Trad; }, byTrad,
        [](TFormRow& r, quint16 rank) { r.Row.mc_TradSimpSort = rank; });
    RankWithin(
        rows, [](const TFormRow& r) { return std::pair(r.Simp, r.RomID); }, bySimp,
        [](TFormRow& r, quint16 rank) { r.Row.mc_SimpRomTradSort = rank; });
}

// The Cantonese reading paired with this reading of the traditional character, else of the
// simplified one.
quint16 PairedCantonese(const TSourceModel& model, const TdmCharData& data, const TFormRow& row,
                        TCharTableStats& stats)
{
    // The traditional character is tried first, and the first one whose reading has a paired
    // Cantonese reading decides. If that reading has no Cantonese ID, the result is 0 and is
    // counted as unpaired, and the simplified character is not tried.
    for (const char16_t c : {row.Trad, row.Simp}) {
        const TCharInfo* info = model.FindChar(c);
        const TMandReading* reading = info != nullptr ? info->FindMandarin(row.Pinyin) : nullptr;
        if (reading != nullptr && !reading->Cantonese.isEmpty()) {
            const quint16 id = CantoneseID(data, reading->Cantonese);
            stats.UnpairedCantonese += id == 0 ? 1 : 0;
            return id;
        }
    }
    return 0;
}

void FillMandChars(const TSourceModel& model, TdmCharData& data, TCharTableStats& stats)
{
    std::vector<TFormRow> rows = CollectFormRows(model, data, stats);
    RankFormRows(model, rows);
    // Row IDs put the most used characters first among the characters of a syllable.
    QHash<char16_t, int> ranks;
    const auto rank = [&](char16_t c) {
        if (!ranks.contains(c)) {
            ranks.insert(c, DisplayRank(model, c));
        }
        return ranks.value(c);
    };
    // Rows are grouped by simplified character, with lower frequency ranks first (rank 3 before
    // rank 10, unranked characters last by code), and within each character in mc_SimpTradSort
    // order; mc_ID then numbers the rows from 1 in this order.
    std::stable_sort(rows.begin(), rows.end(), [&](const TFormRow& a, const TFormRow& b) {
        return std::tuple(rank(a.Simp), a.Simp, a.Row.mc_SimpTradSort) <
               std::tuple(rank(b.Simp), b.Simp, b.Row.mc_SimpTradSort);
    });
    data.tblMandChars.Clear();
    data.tblMandChars.Rows.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TMandChar row = rows[i].Row;
        row.mc_ID = qint32(i + 1);
        row.mc_msID = rows[i].RomID;
        row.mc_SimpCode = rows[i].Simp;
        row.mc_TradCode = rows[i].Trad;
        row.mc_CantRomID = PairedCantonese(model, data, rows[i], stats);
        data.tblMandChars.Rows.push_back(row);
    }
    stats.MandCharRows = qsizetype(rows.size());
}

void FillCantChars(const TSourceModel& model, const TDataChars& chars, TdmCharData& data,
                   TCharTableStats& stats)
{
    std::vector<std::pair<int, TCantChar>> rows;
    for (const TCharInfo* c : chars) {
        const TCharInfo& info = *c;
        // cc_CharSort numbers, from 1, only the readings that got a syllable ID, in the
        // character's own order.
        quint16 sort = 0;
        const int rank = DisplayRank(model, info.Code);
        for (const TCantReading& reading : info.Cantonese) {
            const quint16 id = SyllableOf(data, ConvertCantRom(reading.Jyutping, 26, 0), stats, true);
            if (id == 0) {
                continue;
            }
            TCantChar row;
            row.cc_csID = id;
            row.cc_CharCode = info.Code;
            row.cc_CharSort = ++sort;
            row.cc_MandRomID =
                reading.Mandarin.isEmpty() ? quint16(0) : MandStoredToID(data, reading.Mandarin);
            rows.emplace_back(rank, row);
        }
    }
    // The sort is stable and uses the frequency rank only, so characters of equal rank keep their
    // order in chars, and each character's readings stay together in order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    data.tblCantChars.Clear();
    data.tblCantChars.Rows.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].second.cc_ID = qint32(i + 1);
        data.tblCantChars.Rows.push_back(rows[i].second);
    }
    stats.CantCharRows = qsizetype(rows.size());
}

} // namespace

// Collects the Unihan characters in the model's range that have Cantonese readings but no entry in
// the model, copies their strokes, radical and character-set flags from Unihan, and sorts them by
// code.
std::vector<TCharInfo> CantoneseOnlyChars(const TSourceModel& model, const TSourceData& sources)
{
    std::vector<TCharInfo> chars;
    for (const auto& [code, unihan] : sources.Unihan.Chars) {
        if (!IsModelChar(code) || unihan.Cantonese.isEmpty() || model.FindChar(char16_t(code)) != nullptr) {
            continue;
        }
        TCharInfo info;
        info.Code = char16_t(code);
        for (const QString& jyutping : unihan.Cantonese) {
            info.Cantonese.push_back({jyutping, -1, {}, false});
        }
        info.TotalStrokes = unihan.TotalStrokes;
        info.Radical = unihan.Radical;
        info.SimplifiedRadical = unihan.SimplifiedRadical;
        info.FurtherStrokes = unihan.FurtherStrokes;
        info.InGB2312 = unihan.InGB2312;
        info.InBig5 = unihan.InBig5;
        chars.push_back(std::move(info));
    }
    std::sort(chars.begin(), chars.end(),
              [](const TCharInfo& a, const TCharInfo& b) { return a.Code < b.Code; });
    return chars;
}

// The result holds pointers into model.Chars and cantoneseOnly, so both must outlive it and stay
// unchanged; the merged list is sorted by code.
TDataChars DataChars(const TSourceModel& model, const std::vector<TCharInfo>& cantoneseOnly)
{
    TDataChars chars;
    for (const TCharInfo& info : model.Chars) {
        chars.push_back(&info);
    }
    for (const TCharInfo& info : cantoneseOnly) {
        chars.push_back(&info);
    }
    std::sort(chars.begin(), chars.end(),
              [](const TCharInfo* a, const TCharInfo* b) { return a->Code < b->Code; });
    return chars;
}

void FillReadingTables(const TSourceModel& model, const TDataChars& chars, TdmCharData& data,
                       TCharTableStats& stats)
{
    FillMandChars(model, data, stats);
    FillCantChars(model, chars, data, stats);
}

} // namespace qv::mkdata
