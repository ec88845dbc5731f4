#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <vector>

// The lists of the character input window, read from the character tables: the syllables of a
// scheme and the characters read with one, the radicals and the characters built on one, and the
// characters of a total stroke count. Each filler writes a grid of cells from scratch; the window
// shows the grid as it is.
namespace qv {

class TdmCharData;

// Character-set choices of the window.
inline constexpr int CharInputSimplified = 1;
inline constexpr int CharInputTraditional = 2;
inline constexpr int CharInputAll = 4;

// One cell of a grid.
struct TCharGridCell {
    QString Text;
    bool Header = false;      // a stroke count that begins a group (silver background)
    bool Traditional = false; // drawn in the traditional colour (maroon)
};

// A grid of a fixed number of columns, filled row by row.
class TCharGrid {
public:
    explicit TCharGrid(int columns = 1) : fColumns(columns) {}

    int ColumnCount() const { return fColumns; }
    int RowCount() const { return int(fRows.size()); }
    // The cell, or an empty one outside the grid.
    const TCharGridCell& Cell(int row, int column) const;
    QString Text(int row, int column) const { return Cell(row, column).Text; }
    bool IsEmpty() const { return fRows.empty(); }
    // Whether any cell of the grid holds `text`.
    bool Contains(QStringView text) const;

    void Clear() { fRows.clear(); }
    // Starts a new row; the next cell goes to `column`.
    void NewRow(int column = 0);
    // Puts a cell at the current place and moves right; a full row continues on a new row at
    // `wrapColumn`.
    void Append(TCharGridCell cell, int wrapColumn = 0);
    // Puts a cell at a given place of the last row (the row is started when there is none).
    void Set(int column, TCharGridCell cell);

private:
    int fColumns;
    std::vector<std::vector<TCharGridCell>> fRows;
    int fNext = 0; // column of the next Append in the last row
};

// Column counts of the window's grids.
inline constexpr int SyllableListColumns = 3; // ID, spelling, spelling with the tone digit
inline constexpr int SyllableCharColumns = 9;
inline constexpr int RadicalListColumns = 3;
inline constexpr int RadicalCharColumns = 8;
inline constexpr int StrokeCharColumns = 11;

// The bit of ci_CharType, rad_CharType and rch_CharType that the radical and stroke lists keep:
// 8 for "All", else 4 with a Cantonese scheme, else 2 for traditional and 1 for simplified.
[[nodiscard]] quint16 CharFilterBit(int charSet, int scheme);

// One row per syllable that has characters, in syllable order (Sidney Lau and Jyutping in the
// order of their spellings): the ID, the spelling in the scheme and, for schemes 1 and 21, the
// spelling with the tone digit. False, with the grid unchanged, for a scheme of neither language.
bool FillSyllableList(const TdmCharData& data, int scheme, TCharGrid& grid);
// The characters read with a syllable: for one set each character once, 9 to a row; for
// Mandarin with "All" one row per simplified character with its traditional forms after it.
void FillSyllableChars(const TdmCharData& data, int scheme, int charSet, quint16 syllableID, TCharGrid& grid);
// The radicals, 3 to a row; `strokes` 0 lists all, each stroke count after a header cell.
void FillRadicalList(const TdmCharData& data, int strokes, int charSet, int scheme, TCharGrid& grid);
// The characters built on a radical, 8 to a row; `furtherStrokes` -1 lists all, each further
// stroke count after a header cell.
void FillRadicalChars(const TdmCharData& data, QChar radicalChar, int furtherStrokes, int charSet,
                      TCharGrid& grid, int scheme);
// The characters of a total stroke count, 11 to a row.
void FillStrokeChars(const TdmCharData& data, int totalStrokes, int charSet, int scheme, TCharGrid& grid);

// The readings of a character in a scheme, each once, joined by "; " (as a traditional character
// when `charSet` is 2).
[[nodiscard]] QString CharReadingsText(const TdmCharData& data, QChar ch, int scheme, int charSet);
// The hint of a character on the radical and stroke pages: with a Mandarin scheme and "All" the
// simplified readings, and the traditional ones in brackets on a new line when they differ.
[[nodiscard]] QString CharHintText(const TdmCharData& data, QChar ch, int scheme, int charSet);

// Which cells take a click: in the radical lists exactly one character that is not a digit, in
// the stroke list one character, in the syllable characters any text.
[[nodiscard]] bool IsRadicalPageChar(QStringView text);
[[nodiscard]] bool IsSingleChar(QStringView text);

// The largest further-stroke count and total stroke count in the tables (0 when empty).
[[nodiscard]] int MaxFurtherStrokes(const TdmCharData& data);
[[nodiscard]] int MaxTotalStrokes(const TdmCharData& data);

} // namespace qv
