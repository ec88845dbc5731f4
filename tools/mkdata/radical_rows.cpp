// tblRadicals, tblRadChars and tblCharInfo: the 214 Kangxi radicals and the simplified radical
// forms the characters use, the characters by radical (kRSUnicode), and per-character strokes and
// character sets.

#include "mkdata/char_table_builder.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <map>

namespace qv::mkdata {

namespace {

// The first Kangxi radical of each stroke count: the radicals are numbered in stroke order, from
// 一 (1 stroke) to 龠 (17 strokes).
constexpr std::array<int, 17> kFirstRadicalOfStrokes = {1,   7,   30,  61,  95,  118, 147, 167, 176,
                                                        187, 195, 201, 205, 209, 211, 212, 214};

int KangxiRadicalStrokes(int number)
{
    int strokes = 0;
    for (const int first : kFirstRadicalOfStrokes) {
        if (number >= first) {
            ++strokes;
        }
    }
    return strokes;
}

quint16 RadicalCode(int number, bool simplified)
{
    return quint16(number + (simplified ? kSimplifiedRadicalCode : 0));
}

// The radicals of CJKRadicals.txt whose ideograph is a BMP character. A simplified form with as
// many strokes as its traditional form could not be told apart in the radical index and is left
// out.
void FillRadicals(const TSourceData& sources, TdmCharData& data, TCharTableStats& stats)
{
    data.tblRadicals.Clear();
    for (const TRadicalForm& form : sources.Radicals.Forms) {
        if (form.Ideograph > 0xFFFF) {
            ++stats.SkippedRadicalForms;
            continue;
        }
        const int kangxi = KangxiRadicalStrokes(form.Number);
        const TUnihanChar* unihan = sources.Unihan.Find(form.Ideograph);
        const int strokes = form.Simplified && unihan != nullptr ? unihan->TotalStrokes : kangxi;
        if (form.Simplified && (strokes <= 0 || strokes == kangxi)) {
            ++stats.SkippedRadicalForms;
            continue;
        }
        TRadical row;
        row.rad_ID = quint16(form.Number);
        row.rad_Strokes = quint16(strokes);
        row.rad_CharType = ctAll;
        row.rad_CharCode = quint16(form.Ideograph);
        row.rad_RadCode = RadicalCode(form.Number, form.Simplified);
        data.tblRadicals.Rows.push_back(row);
    }
}

// Characters by radical code, further strokes and code; a character whose simplified radical form
// has no row of its own goes under the traditional form.
void FillRadChars(const TDataChars& chars, const std::vector<quint16>& types, TdmCharData& data,
                  TCharTableStats& stats)
{
    QSet<quint16> codes;
    for (const TRadical& radical : data.tblRadicals.Rows) {
        codes.insert(radical.rad_RadCode);
    }
    std::vector<TRadChar> rows;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const TCharInfo& info = *chars[i];
        quint16 code = RadicalCode(info.Radical, info.SimplifiedRadical);
        if (!codes.contains(code)) {
            code = RadicalCode(info.Radical, false);
        }
        if (info.Radical <= 0 || !codes.contains(code)) {
            continue;
        }
        stats.ClampedStrokes += info.FurtherStrokes < 0 ? 1 : 0;
        TRadChar row;
        row.rch_RadicalCode = code;
        row.rch_FurtherStrokes = quint16(std::max(0, info.FurtherStrokes));
        row.rch_CharType = types[i];
        row.rch_CharCode = info.Code;
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const TRadChar& a, const TRadChar& b) {
        return std::tie(a.rch_RadicalCode, a.rch_FurtherStrokes, a.rch_CharCode) <
               std::tie(b.rch_RadicalCode, b.rch_FurtherStrokes, b.rch_CharCode);
    });
    std::map<quint16, quint16> radicalTypes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].rch_ID = quint16(i + 1);
        radicalTypes[rows[i].rch_RadicalCode] |= rows[i].rch_CharType;
    }
    // A radical is offered in the character sets of the characters written with it. Simplified
    // forms that no character of the data is written with are left out.
    std::erase_if(data.tblRadicals.Rows, [&](const TRadical& radical) {
        return radical.rad_RadCode > kSimplifiedRadicalCode && !radicalTypes.contains(radical.rad_RadCode);
    });
    for (TRadical& radical : data.tblRadicals.Rows) {
        radical.rad_CharType = quint16(ctAll | radicalTypes[radical.rad_RadCode]);
    }
    data.tblRadChars.Clear();
    data.tblRadChars.Rows = std::move(rows);
    stats.RadChars = qsizetype(data.tblRadChars.Rows.size());
}

void FillCharInfo(const TDataChars& chars, const std::vector<quint16>& types, TdmCharData& data,
                  TCharTableStats& stats)
{
    data.tblCharInfo.Clear();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        qv::TCharInfo row; // the table row, not the model's character
        row.ci_ID = quint16(i + 1);
        row.ci_CharCode = chars[i]->Code;
        row.ci_TotalStrokes = quint16(std::max(0, chars[i]->TotalStrokes));
        row.ci_CharType = types[i];
        data.tblCharInfo.Rows.push_back(row);
    }
    stats.Chars = qsizetype(chars.size());
}

} // namespace

quint16 ModelCharType(const TCharInfo& info, const TdmCharData& data)
{
    const TMandCharTable& table = data.tblMandChars;
    const bool simplified = info.InGB2312 || !table.idxSimpCharOrder.Find(table.Rows, info.Code).empty();
    const bool traditional = info.InBig5 || !table.idxTradCharOrder.Find(table.Rows, info.Code).empty();
    return quint16((simplified ? ctSimplified : 0) | (traditional ? ctTraditional : 0) |
                   (info.HasCantonese() ? ctCantonese : 0) | ctAll);
}

void FillRadicalAndInfoTables(const TDataChars& chars, const TSourceData& sources, TdmCharData& data,
                              TCharTableStats& stats)
{
    std::vector<quint16> types;
    types.reserve(chars.size());
    for (const TCharInfo* info : chars) {
        types.push_back(ModelCharType(*info, data));
    }
    FillRadicals(sources, data, stats);
    FillRadChars(chars, types, data, stats);
    FillCharInfo(chars, types, data, stats);
}

} // namespace qv::mkdata
