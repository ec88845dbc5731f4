/*
 * Builds the grids of a character picker: the syllables of a romanization scheme, the characters
 * of one syllable, the radicals, the characters of a radical by further strokes, and the
 * characters of a total stroke count. It also builds the reading hints shown for a character. Each
 * Fill function replaces the grid with a fresh TCharGrid of its own column count and then appends
 * cells. TCharGrid keeps a write cursor in its last row and starts a new row when the cursor
 * passes the last column. Character lists are filtered by the type bit that CharFilterBit picks
 * from the character set and scheme.
 */
#include "core/char_lookup/char_input_grids.h"

#include "core/char_lookup/syllable_lookup.h"
#include "core/chardata/char_data.h"
#include "core/romanization/rom_scheme.h"

#include <QStringList>
#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The radical whose character code stands for 阝 on both sides of a character: shown as a space
// and 阝, a cell that cannot be chosen.
constexpr quint16 kDoubleEarRadical = 946;
constexpr char16_t kEarRadical = 0x961D;

TCharGridCell CharCell(quint16 code, bool traditional = false)
{
    // A code of 0 gives an empty text rather than a null character.
    return {code != 0 ? QString(QChar(code)) : QString(), false, traditional};
}

TCharGridCell HeaderCell(int count)
{
    return {QString::number(count), true, false};
}

QString MandSpelling(const TMandSyllable& row, int scheme)
{
    // Only the accented Pinyin scheme shows marks; every other scheme gets the numbered spelling.
    return scheme == RomSchemePinyinMarks ? row.ms_PinAcc : row.ms_PinNum;
}

QString CantSpelling(const TCantSyllable& row, int scheme)
{
    switch (scheme) {
    case RomSchemeYaleDigits:
        return row.cs_YaleNum;
    case RomSchemeLauDigits:
        return row.cs_Lau;
    case RomSchemeJyutpingDigits:
        return row.cs_Jyut;
    // Any scheme not named above, the Yale mark scheme among them, gets the accented Yale
    // spelling.
    default:
        return row.cs_YaleAcc;
    }
}

std::span<const quint32> CantSyllableOrder(const TCantSyllableTable& table, int scheme)
{
    // Lau and Jyutping lists follow their own index orders; every other scheme follows syllable-ID
    // order.
    if (scheme == RomSchemeLauDigits)
        return table.idxLau.Order();
    if (scheme == RomSchemeJyutpingDigits)
        return table.idxJyut.Order();
    return table.idxSyllableID.Order();
}

// One character for each row, in the chosen set, each character once.
void FillSingleSet(const TdmCharData& data, bool mandarin, bool traditional, quint16 syllableID,
                   TCharGrid& grid)
{
    // Duplicates are found by scanning every cell's text, so a character appears once even when
    // several syllable rows list it.
    const auto add = [&grid](quint16 code, bool maroon) {
        const QString text{QChar(code)};
        if (code != 0 && !grid.Contains(text))
            grid.Append(CharCell(code, maroon));
    };
    if (mandarin) {
        const TMandCharTable& table = data.tblMandChars;
        for (const quint32 r : table.idxRomOrder.Find(table.Rows, syllableID)) {
            const TMandChar& row = table.Rows[r];
            // Rows without a simplified code are skipped even when the traditional form is shown;
            // a 0 traditional code is then dropped by add.
            if (row.mc_SimpCode > 0)
                add(traditional ? row.mc_TradCode : row.mc_SimpCode, traditional);
        }
        return;
    }
    const TCantCharTable& table = data.tblCantChars;
    for (const quint32 r : table.idxRomOrder.Find(table.Rows, syllableID)) {
        // Every Cantonese character cell is marked as traditional.
        if (table.Rows[r].cc_CharCode > 0)
            add(table.Rows[r].cc_CharCode, true);
    }
}

// The two-set view: a row per run of rows with one simplified character, its traditional forms
// after it.
void FillBothSets(const TdmCharData& data, quint16 syllableID, TCharGrid& grid)
{
    const TMandCharTable& table = data.tblMandChars;
    bool first = true;
    quint16 previous = 0;
    for (const quint32 r : table.idxRomOrder.Find(table.Rows, syllableID)) {
        const TMandChar& row = table.Rows[r];
        // A new row starts at each change of simplified code between consecutive rows. Example:
        // the rows (A,A1), (A,A2) and (B, no form) give one grid row A A1 A2 and another with B
        // alone.
        if (first || row.mc_SimpCode != previous) {
            grid.NewRow();
            grid.Append(CharCell(row.mc_SimpCode));
        }
        first = false;
        previous = row.mc_SimpCode;
        // Traditional forms wrap to column 1, which keeps column 0 of continuation rows empty
        // under the simplified character.
        if (row.mc_TradCode > 0)
            grid.Append(CharCell(row.mc_TradCode, true), 1);
    }
}

QStringList MandReadings(const TdmCharData& data, quint16 code, bool traditional, int scheme)
{
    const TMandCharTable& table = data.tblMandChars;
    const auto rows = traditional ? table.idxTradCharOrder.Find(table.Rows, code)
                                  : table.idxSimpCharOrder.Find(table.Rows, code);
    std::vector<quint16> ids;
    for (const quint32 r : rows) {
        // Reading IDs are kept once each, in index order, before they are spelled.
        if (std::find(ids.begin(), ids.end(), table.Rows[r].mc_msID) == ids.end())
            ids.push_back(table.Rows[r].mc_msID);
    }
    QStringList spellings;
    for (const quint16 id : ids)
        spellings.append(RomIDToText(data, id, scheme));
    return spellings;
}

QStringList CantReadings(const TdmCharData& data, quint16 code, int scheme)
{
    const TCantCharTable& table = data.tblCantChars;
    std::vector<quint16> ids;
    for (const quint32 r : table.idxCharOrder.Find(table.Rows, code)) {
        if (std::find(ids.begin(), ids.end(), table.Rows[r].cc_csID) == ids.end())
            ids.push_back(table.Rows[r].cc_csID);
    }
    QStringList spellings;
    for (const quint16 id : ids)
        spellings.append(RomIDToText(data, id, scheme));
    return spellings;
}

} // namespace

const TCharGridCell& TCharGrid::Cell(int row, int column) const
{
    static const TCharGridCell empty;
    // Out-of-range positions yield a shared static empty cell, so the returned reference stays
    // valid.
    if (row < 0 || row >= RowCount() || column < 0 || column >= fColumns)
        return empty;
    return fRows[std::size_t(row)][std::size_t(column)];
}

bool TCharGrid::Contains(QStringView text) const
{
    return std::any_of(fRows.begin(), fRows.end(), [text](const std::vector<TCharGridCell>& row) {
        return std::any_of(row.begin(), row.end(), [text](const TCharGridCell& c) { return c.Text == text; });
    });
}

void TCharGrid::NewRow(int column)
{
    // A row always holds fColumns default cells, and unfilled ones keep an empty text.
    fRows.emplace_back(std::size_t(fColumns));
    fNext = column;
}

void TCharGrid::Append(TCharGridCell cell, int wrapColumn)
{
    // The first row starts at column 0 whatever wrapColumn says. Later rows start at wrapColumn,
    // which must be below the column count.
    if (fRows.empty() || fNext >= fColumns)
        NewRow(fRows.empty() ? 0 : wrapColumn);
    fRows.back()[std::size_t(fNext++)] = std::move(cell);
}

void TCharGrid::Set(int column, TCharGridCell cell)
{
    if (fRows.empty())
        NewRow();
    // The cursor does not move, so a later Append that reaches this column overwrites the cell.
    fRows.back()[std::size_t(column)] = std::move(cell);
}

quint16 CharFilterBit(int charSet, int scheme)
{
    // The all-sets choice wins over the scheme. Otherwise a Cantonese scheme filters by the
    // Cantonese bit, whatever set was chosen.
    if (charSet == CharInputAll)
        return ctAll;
    if (IsCantRomScheme(scheme))
        return ctCantonese;
    return charSet == CharInputTraditional ? ctTraditional : ctSimplified;
}

bool FillSyllableList(const TdmCharData& data, int scheme, TCharGrid& grid)
{
    const bool mandarin = IsMandRomScheme(scheme);
    // An unknown scheme returns false before the grid is replaced, so the old grid stays.
    if (!mandarin && !IsCantRomScheme(scheme))
        return false;
    grid = TCharGrid(SyllableListColumns);
    // The third column repeats the numbered spelling only for the two mark schemes, where the
    // second column shows marks.
    const bool digitColumn = scheme == RomSchemePinyinMarks || scheme == RomSchemeYaleMarks;
    const auto addRow = [&](quint16 id, const QString& spelling, const QString& digits) {
        grid.NewRow();
        grid.Append({QString::number(id)});
        grid.Append({spelling});
        grid.Append({digitColumn ? digits : QString()});
    };
    if (mandarin) {
        const TMandSyllableTable& table = data.tblMandSyllables;
        for (const quint32 r : table.idxSyllableID.Order()) {
            const TMandSyllable& row = table.Rows[r];
            // Only syllables flagged as having characters are listed.
            if (row.ms_HasChars)
                addRow(row.ms_ID, MandSpelling(row, scheme), row.ms_PinNum);
        }
        return true;
    }
    const TCantSyllableTable& table = data.tblCantSyllables;
    for (const quint32 r : CantSyllableOrder(table, scheme)) {
        const TCantSyllable& row = table.Rows[r];
        if (row.cs_HasChars)
            addRow(row.cs_ID, CantSpelling(row, scheme), row.cs_YaleNum);
    }
    return true;
}

void FillSyllableChars(const TdmCharData& data, int scheme, int charSet, quint16 syllableID, TCharGrid& grid)
{
    // Unlike FillSyllableList, this empties the grid before the scheme check, so an unknown scheme
    // leaves an empty grid.
    grid = TCharGrid(SyllableCharColumns);
    const bool mandarin = IsMandRomScheme(scheme);
    if (!mandarin && !IsCantRomScheme(scheme))
        return;
    // The two-set view exists only for Mandarin; a Cantonese scheme with all sets uses the
    // single-set walk.
    if (mandarin && charSet == CharInputAll)
        FillBothSets(data, syllableID, grid);
    else
        FillSingleSet(data, mandarin, charSet == CharInputTraditional, syllableID, grid);
}

void FillRadicalList(const TdmCharData& data, int strokes, int charSet, int scheme, TCharGrid& grid)
{
    grid = TCharGrid(RadicalListColumns);
    const quint16 bit = CharFilterBit(charSet, scheme);
    const TRadicalTable& table = data.tblRadicals;
    const auto rows =
        strokes > 0 ? table.idxRadID.Find(table.Rows, quint16(strokes)) : table.idxRadID.Order();
    int previous = -1;
    for (const quint32 r : rows) {
        const TRadical& row = table.Rows[r];
        if ((row.rad_CharType & bit) == 0)
            continue;
        // A header cell with the stroke count opens a new row at each change of rad_Strokes
        // between consecutive listed rows.
        if (strokes <= 0 && row.rad_Strokes != previous) {
            grid.NewRow();
            grid.Append(HeaderCell(row.rad_Strokes));
            previous = row.rad_Strokes;
        }
        if (row.rad_CharCode == kDoubleEarRadical)
            grid.Append({u" "_s + QChar(kEarRadical)});
        else
            grid.Append(CharCell(row.rad_CharCode));
    }
}

void FillRadicalChars(const TdmCharData& data, QChar radicalChar, int furtherStrokes, int charSet,
                      TCharGrid& grid, int scheme)
{
    grid = TCharGrid(RadicalCharColumns);
    const TRadical* radical = nullptr;
    // A linear search takes the first radical with this character.
    for (const TRadical& row : data.tblRadicals.Rows) {
        if (row.rad_CharCode == radicalChar.unicode()) {
            radical = &row;
            break;
        }
    }
    // An unknown character, or a radical whose code is 0, leaves the grid empty.
    if (radical == nullptr || radical->rad_RadCode == 0)
        return;
    const quint16 bit = CharFilterBit(charSet, scheme);
    const TRadCharTable& table = data.tblRadChars;
    // A negative count lists every further-stroke count with headers; 0 or more lists only that
    // count.
    const bool all = furtherStrokes < 0;
    const auto rows =
        all ? table.idxRadicalCode.Find(table.Rows, radical->rad_RadCode)
            : table.idxRadicalCode.Find(table.Rows, radical->rad_RadCode, quint16(furtherStrokes));
    int previous = -1;
    for (const quint32 r : rows) {
        const TRadChar& row = table.Rows[r];
        if ((row.rch_CharType & bit) == 0)
            continue;
        if (all && row.rch_FurtherStrokes != previous) {
            grid.NewRow();
            grid.Append(HeaderCell(row.rch_FurtherStrokes));
            previous = row.rch_FurtherStrokes;
        }
        // In the full list, characters wrap to column 1 so that column 0 holds only the headers.
        grid.Append(CharCell(row.rch_CharCode), all ? 1 : 0);
    }
}

void FillStrokeChars(const TdmCharData& data, int totalStrokes, int charSet, int scheme, TCharGrid& grid)
{
    grid = TCharGrid(StrokeCharColumns);
    // A zero or negative count leaves the grid empty.
    if (totalStrokes <= 0)
        return;
    const quint16 bit = CharFilterBit(charSet, scheme);
    const TCharInfoTable& table = data.tblCharInfo;
    for (const quint32 r : table.idxStrokes.Find(table.Rows, quint16(totalStrokes))) {
        if ((table.Rows[r].ci_CharType & bit) != 0)
            grid.Append(CharCell(table.Rows[r].ci_CharCode));
    }
}

QString CharReadingsText(const TdmCharData& data, QChar ch, int scheme, int charSet)
{
    if (IsMandRomScheme(scheme))
        return MandReadings(data, ch.unicode(), charSet == CharInputTraditional, scheme).join(u"; "_s);
    if (IsCantRomScheme(scheme))
        return CantReadings(data, ch.unicode(), scheme).join(u"; "_s);
    // Schemes of neither language give an empty text.
    return {};
}

QString CharHintText(const TdmCharData& data, QChar ch, int scheme, int charSet)
{
    if (!IsMandRomScheme(scheme) || charSet != CharInputAll)
        return CharReadingsText(data, ch, scheme, charSet);
    const QString simp = CharReadingsText(data, ch, scheme, CharInputSimplified);
    const QString trad = CharReadingsText(data, ch, scheme, CharInputTraditional);
    // If one side has no readings, the other is shown alone; texts that are equal ignoring case
    // are shown once.
    if (simp.isEmpty())
        return trad;
    if (trad.isEmpty() || simp.compare(trad, Qt::CaseInsensitive) == 0)
        return simp;
    // Example: simplified "a; b" and traditional "c" give "a; b", a line break and "(c)".
    return simp + u"\n("_s + trad + u')';
}

bool IsRadicalPageChar(QStringView text)
{
    // Header cells hold digits, so the header 5 fails the test while any other single character
    // passes; the header 12 fails by length.
    return text.size() == 1 && !(text[0] >= u'0' && text[0] <= u'9');
}

bool IsSingleChar(QStringView text)
{
    return text.size() == 1;
}

int MaxFurtherStrokes(const TdmCharData& data)
{
    int most = 0;
    // These scans read the whole table on each call, and an empty table gives 0.
    for (const TRadChar& row : data.tblRadChars.Rows)
        most = std::max<int>(most, row.rch_FurtherStrokes);
    return most;
}

int MaxTotalStrokes(const TdmCharData& data)
{
    int most = 0;
    for (const TCharInfo& row : data.tblCharInfo.Rows)
        most = std::max<int>(most, row.ci_TotalStrokes);
    return most;
}

} // namespace qv
