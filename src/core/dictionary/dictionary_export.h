#pragma once

// Exporting dictionary entries to an exchange file: the own tab-separated format (with a header
// naming the columns) or CEDICT lines. Files are UTF-8 with a byte-order mark and CR LF.

#include <QString>
#include <array>

class QIODevice;

namespace qv {

class TDictionary;
class TQVOnProgress;

// The fields an export can write: the word columns of the own format, then the definition text
// and its parts.
enum class TExportField : int {
    Traditional,
    Simplified,
    Mandarin,
    Cantonese,
    Level,
    Rank,
    Frequency,
    SegData, // "Seg_Frequency" and "Seg_Suffix"
    DefText,
    DefPOS,
    DefCategory,
    DefLevel,
    DefFrequency,
    DefRank,
    DefFlags,
    DefNotes,
};
inline constexpr int ExportFieldCount = int(TExportField::DefNotes) + 1;

// The choices of an export.
struct TExportOptions {
    int FileType = 1;              // 1 the own format, 2 CEDICT
    int Language = 1;              // the definition language
    int MandScheme = 0;            // 0 (stored form), 1 or 2
    int CantScheme = 0;            // 0 (stored form), 21, 22, 24 or 26
    bool WordsWithoutDefs = false; // write words that have no definition of the language
    // Filters: only entries the user amended or imported (and their such definitions), and the
    // definitions' user flag and category (-1 any, 0 none, else the flag 1/2 or the category ID).
    bool UserEntriesOnly = true;
    int UserFlag = -1;
    int Category = -1;

    [[nodiscard]] bool Has(TExportField Field) const { return fFields[std::size_t(Field)]; }
    // Checks or unchecks a field: without the definition text none of its parts is written, a
    // part brings the text back, and one of the two character forms is always written.
    void Set(TExportField Field, bool Value);
    // Choosing a format resets the fields and the romanization to the stored form: the own
    // format writes every field, CEDICT both character forms, the Mandarin and the definition texts.
    void SetFileType(int Type);

private:
    std::array<bool, ExportFieldCount> fFields = Filled(true);
    static std::array<bool, ExportFieldCount> Filled(bool Value);
};

struct TExportResult {
    int RowsExported = 0;
    bool FileError = false;
    bool Cancelled = false;
};

// Writes the export to Out. The dictionary's ranks are spread for the run and renumbered after;
// its saved state is kept. The yi/bu tone view is off while it works.
[[nodiscard]] TExportResult WriteExport(TDictionary& Dict, QIODevice& Out, const TExportOptions& Options,
                                        TQVOnProgress& Progress);
// Writes the export to a temporary file beside FileName and puts it in place when complete: a
// failed or cancelled export leaves an existing file as it was.
[[nodiscard]] TExportResult ExportToFile(TDictionary& Dict, const QString& FileName,
                                         const TExportOptions& Options, TQVOnProgress& Progress);

} // namespace qv
