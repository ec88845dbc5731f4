// tblMandChars and tblCantChars: the readings of the model's characters with their syllable IDs,
// the simplified and traditional forms of each Mandarin reading, and the pairing of the Mandarin
// and Cantonese readings.

#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/syllable_lookup.h"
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
constexpr int kUnlisted = INT_MAX;

// One (simplified, traditional, reading) row before its ranks are known.
struct TFormRow {
    char16_t fSimp = 0;
    char16_t fTrad = 0;
    quint16 fRomID = 0;
    QString fPinyin;
    TRank fSimpRank{kUnlisted, kUnlisted}; // in the simplified character's readings and forms
    TRank fTradRank{kUnlisted, kUnlisted}; // in the traditional character's
    TMandChar fRow;
};

TRank RankIn(const TSourceModel& model, char16_t c, const QString& pinyin, char16_t form, bool traditional)
{
    const TCharInfo* info = model.FindChar(c);
    if (info == nullptr) {
        return {kUnlisted, kUnlisted};
    }
    for (std::size_t r = 0; r < info->fMandarin.size(); ++r) {
        const TMandReading& reading = info->fMandarin[r];
        if (reading.fPinyin != pinyin) {
            continue;
        }
        const std::vector<char16_t>& forms = traditional ? reading.fSimpForms : reading.fTradForms;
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
    if (info->fCharRank > 0) {
        return info->fCharRank;
    }
    int best = INT_MAX;
    for (const TMandReading& reading : info->fMandarin) {
        for (const char16_t s : reading.fSimpForms) {
            const TCharInfo* simp = s == c ? nullptr : model.FindChar(s);
            if (simp != nullptr && simp->fCharRank > 0) {
                best = std::min(best, simp->fCharRank);
            }
        }
    }
    return best;
}

quint16 SyllableOf(const TdmCharData& data, const QString& stored, TCharTableStats& stats, bool cantonese)
{
    const quint16 id = cantonese ? CantStoredToID(data, stored) : MandStoredToID(data, stored);
    if (id == 0) {
        ++(cantonese ? stats.fSkippedCantReadings : stats.fSkippedMandReadings);
        if (!stats.fSkippedSpellings.contains(stored)) {
            stats.fSkippedSpellings.append(stored);
        }
    }
    return id;
}

quint16 CantoneseID(const TdmCharData& data, const QString& jyutping)
{
    return jyutping.isEmpty() ? 0 : CantStoredToID(data, ConvertCantRom(jyutping, 26, 0));
}

// Every (simplified, traditional, reading) that a character lists, from either side.
std::vector<TFormRow> CollectFormRows(const TSourceModel& model, const TdmCharData& data,
                                      TCharTableStats& stats)
{
    std::vector<TFormRow> rows;
    QHash<quint64, std::size_t> index;
    const auto add = [&](char16_t s, char16_t t, quint16 id, const QString& pinyin) {
        if (!IsModelChar(s) || !IsModelChar(t)) {
            return;
        }
        const quint64 key = (quint64(s) << 32) | (quint64(t) << 16) | id;
        if (!index.contains(key)) {
            index.insert(key, rows.size());
            TFormRow row;
            row.fSimp = s;
            row.fTrad = t;
            row.fRomID = id;
            row.fPinyin = pinyin;
            rows.push_back(std::move(row));
        }
    };
    for (const TCharInfo& info : model.fChars) {
        for (const TMandReading& reading : info.fMandarin) {
            const quint16 id = SyllableOf(data, reading.fPinyin, stats, false);
            if (id == 0) {
                continue;
            }
            for (const char16_t t : reading.fTradForms) {
                add(info.fCode, t, id, reading.fPinyin);
            }
            for (const char16_t s : reading.fSimpForms) {
                add(s, info.fCode, id, reading.fPinyin);
            }
        }
    }
    return rows;
}

// Numbers the rows of each group (rows with equal `group`) 1, 2, ... in the order of `less`.
template <class TGroup, class TLess, class TSet>
void RankWithin(std::vector<TFormRow>& rows, TGroup group, TLess less, TSet set)
{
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
    for (TFormRow& row : rows) {
        row.fSimpRank = RankIn(model, row.fSimp, row.fPinyin, row.fTrad, false);
        row.fTradRank = RankIn(model, row.fTrad, row.fPinyin, row.fSimp, true);
    }
    const auto bySimp = [](const TFormRow& a, const TFormRow& b) {
        return std::tie(a.fSimpRank, a.fRomID, a.fTradRank, a.fTrad) <
               std::tie(b.fSimpRank, b.fRomID, b.fTradRank, b.fTrad);
    };
    const auto byTrad = [](const TFormRow& a, const TFormRow& b) {
        return std::tie(a.fTradRank, a.fRomID, a.fSimpRank, a.fSimp) <
               std::tie(b.fTradRank, b.fRomID, b.fSimpRank, b.fSimp);
    };
    RankWithin(
        rows, [](const TFormRow& r) { return r.fSimp; }, bySimp,
        [](TFormRow& r, quint16 rank) { r.fRow.mc_SimpTradSort = rank; });
    RankWithin(
        rows, [](const TFormRow& r) { return r.fTrad; }, byTrad,
        [](TFormRow& r, quint16 rank) { r.fRow.mc_TradSimpSort = rank; });
    RankWithin(
        rows, [](const TFormRow& r) { return std::pair(r.fSimp, r.fRomID); }, bySimp,
        [](TFormRow& r, quint16 rank) { r.fRow.mc_SimpRomTradSort = rank; });
}

// The Cantonese reading paired with this reading of the traditional character, else of the
// simplified one.
quint16 PairedCantonese(const TSourceModel& model, const TdmCharData& data, const TFormRow& row,
                        TCharTableStats& stats)
{
    for (const char16_t c : {row.fTrad, row.fSimp}) {
        const TCharInfo* info = model.FindChar(c);
        const TMandReading* reading = info != nullptr ? info->FindMandarin(row.fPinyin) : nullptr;
        if (reading != nullptr && !reading->fCantonese.isEmpty()) {
            const quint16 id = CantoneseID(data, reading->fCantonese);
            stats.fUnpairedCantonese += id == 0 ? 1 : 0;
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
    std::stable_sort(rows.begin(), rows.end(), [&](const TFormRow& a, const TFormRow& b) {
        return std::tuple(rank(a.fSimp), a.fSimp, a.fRow.mc_SimpTradSort) <
               std::tuple(rank(b.fSimp), b.fSimp, b.fRow.mc_SimpTradSort);
    });
    data.tblMandChars.Clear();
    data.tblMandChars.fRows.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TMandChar row = rows[i].fRow;
        row.mc_ID = qint32(i + 1);
        row.mc_msID = rows[i].fRomID;
        row.mc_SimpCode = rows[i].fSimp;
        row.mc_TradCode = rows[i].fTrad;
        row.mc_CantRomID = PairedCantonese(model, data, rows[i], stats);
        data.tblMandChars.fRows.push_back(row);
    }
    stats.fMandCharRows = qsizetype(rows.size());
}

void FillCantChars(const TSourceModel& model, const TDataChars& chars, TdmCharData& data,
                   TCharTableStats& stats)
{
    std::vector<std::pair<int, TCantChar>> rows;
    for (const TCharInfo* c : chars) {
        const TCharInfo& info = *c;
        quint16 sort = 0;
        const int rank = DisplayRank(model, info.fCode);
        for (const TCantReading& reading : info.fCantonese) {
            const quint16 id = SyllableOf(data, ConvertCantRom(reading.fJyutping, 26, 0), stats, true);
            if (id == 0) {
                continue;
            }
            TCantChar row;
            row.cc_csID = id;
            row.cc_CharCode = info.fCode;
            row.cc_CharSort = ++sort;
            row.cc_MandRomID =
                reading.fMandarin.isEmpty() ? quint16(0) : MandStoredToID(data, reading.fMandarin);
            rows.emplace_back(rank, row);
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    data.tblCantChars.Clear();
    data.tblCantChars.fRows.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].second.cc_ID = qint32(i + 1);
        data.tblCantChars.fRows.push_back(rows[i].second);
    }
    stats.fCantCharRows = qsizetype(rows.size());
}

} // namespace

std::vector<TCharInfo> CantoneseOnlyChars(const TSourceModel& model, const TSourceData& sources)
{
    std::vector<TCharInfo> chars;
    for (const auto& [code, unihan] : sources.fUnihan.fChars) {
        if (!IsModelChar(code) || unihan.fCantonese.isEmpty() || model.FindChar(char16_t(code)) != nullptr) {
            continue;
        }
        TCharInfo info;
        info.fCode = char16_t(code);
        for (const QString& jyutping : unihan.fCantonese) {
            info.fCantonese.push_back({jyutping, -1, {}, false});
        }
        info.fTotalStrokes = unihan.fTotalStrokes;
        info.fRadical = unihan.fRadical;
        info.fSimplifiedRadical = unihan.fSimplifiedRadical;
        info.fFurtherStrokes = unihan.fFurtherStrokes;
        info.fInGB2312 = unihan.fInGB2312;
        info.fInBig5 = unihan.fInBig5;
        chars.push_back(std::move(info));
    }
    std::sort(chars.begin(), chars.end(),
              [](const TCharInfo& a, const TCharInfo& b) { return a.fCode < b.fCode; });
    return chars;
}

TDataChars DataChars(const TSourceModel& model, const std::vector<TCharInfo>& cantoneseOnly)
{
    TDataChars chars;
    for (const TCharInfo& info : model.fChars) {
        chars.push_back(&info);
    }
    for (const TCharInfo& info : cantoneseOnly) {
        chars.push_back(&info);
    }
    std::sort(chars.begin(), chars.end(),
              [](const TCharInfo* a, const TCharInfo* b) { return a->fCode < b->fCode; });
    return chars;
}

void FillReadingTables(const TSourceModel& model, const TDataChars& chars, TdmCharData& data,
                       TCharTableStats& stats)
{
    FillMandChars(model, data, stats);
    FillCantChars(model, chars, data, stats);
}

} // namespace qv::mkdata
