#pragma once

// Importing dictionary entries from an exchange file (the own tab-separated format or CEDICT):
// reading the file, then one run that parses, tidies, checks and matches every row and writes it
// into the dictionary under the chosen rule for words already there.

#include "core/dictionary/dictionary_types.h"
#include "core/dictionary/import_rows.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace qv {

class TDictionary;
class TdmCharData;
class TQVOnProgress;

inline constexpr int ImportFileOwn = 1;
inline constexpr int ImportFileCEDict = 2;

// The lines of an import file that can hold entries (comments and lines of one character or less
// are dropped) and its format.
struct TImportFile {
    QStringList Rows;
    int FileType = ImportFileOwn;
    int NonCommentedRowCount = 0; // the rows less a header line (a first line without Chinese)
};

// Splits file bytes into rows: a leading byte-order mark is skipped, NUL reads as a space, lines
// end at CR, LF or CR LF. The format is detected.
[[nodiscard]] TImportFile SplitImportText(QByteArrayView Bytes);
// The same from a file; false when it cannot be read.
[[nodiscard]] bool ReadImportFile(const QString& FileName, TImportFile& File);

// The choices of an import.
struct TImportOptions {
    TIfExistsActions IfExists = ixaAddAfter;
    bool AddNewWords = true; // import words that the dictionary does not have
    bool IgnoreDefs = false; // with AddNewWords: add the words without their definitions
    int Language = 1;        // the language of the definitions
    int UserFlag = 0;        // 1 or 2: the user flag given to every definition
    int CategoryID = 0;      // the category given to every definition, 0 none

    // Both "new words" choices checked: words are added bare and existing entries left alone.
    [[nodiscard]] bool WordsOnly() const { return AddNewWords && IgnoreDefs; }
};

// What a run did. Rows processed are those that updated or added an entry.
struct TImportResult {
    int Updated = 0;
    int Added = 0;
    int Ignored = 0;    // valid rows that were not written
    int Invalid = 0;    // rows that could not be parsed or failed the checks
    int OutsideBmp = 0; // of the invalid rows: those with characters beyond U+FFFF
    bool HeaderUnusable = false;
    bool Cancelled = false;

    [[nodiscard]] int Processed() const { return Updated + Added; }
};

inline const QString IgnoredRowsFileName = QStringLiteral("Ignored Import Rows.tmp");
inline const QString InvalidRowsFileName = QStringLiteral("Invalid Import Rows.tmp");

// One import run over the rows of a file. The yi/bu tone view is switched off while it works, so
// that readings are compared as stored. Progress goes to Progress (with events let through), and
// the run stops at the next row once the process-wide cancel flag is set; what it wrote stays.
// The rows that were ignored or invalid are written to the two leftover files in LeftoverFolder
// (nothing is written when it is empty).
[[nodiscard]] TImportResult RunImport(TDictionary& Dict, const TdmCharData& Data, const TImportFile& File,
                                      const TImportOptions& Options, TQVOnProgress& Progress,
                                      const QString& LeftoverFolder);

// A one-line account of a run for people ("3 rows processed: 1 updated, 2 added; 1 ignored").
[[nodiscard]] QString DescribeImportResult(const TImportResult& Result);

} // namespace qv
