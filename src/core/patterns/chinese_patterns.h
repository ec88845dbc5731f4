#pragma once

#include "core/chardata/data_file.h"
#include "core/patterns/pattern_tables.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace qv {

// One line of an import file that was not taken.
struct TPatternImportIssue {
    int Line = 0; // 1-based
    QString Reason;
};

// What an import did. Lines with another number of fields, rows whose split is not a number or
// whose texts do not fit their fields, and rows that repeat a key of a unique index are skipped
// and counted; the import goes on.
struct TPatternImportReport {
    int Added = 0;
    int WrongFieldCount = 0;
    int Invalid = 0;
    int Duplicates = 0;
    QString Error; // the file could not be read (nothing was added)
    // The skipped lines with their reasons, the first MaxIssues of them.
    std::vector<TPatternImportIssue> Issues;
    static constexpr std::size_t MaxIssues = 100;
};

// The patterns module: custom segments (fixed splits of phrases) and romanization patterns
// (readings that depend on wildcard parts of the text or on the punctuation around it, and the
// suffix rules). Both tables are loaded from the data folder:
//   CustSgmt.qv2 / .qv1   tblCustomSegments   (qv2: header "qv02", one text block;
//   RomPatts.qv2 / .qv1   tblRomPatterns       qv1: header "qv01", one binary table stream)
// A missing file leaves its table empty, and every query then finds nothing. A file that cannot
// be read leaves its table empty too and is reported once, by DataModuleCreate.
class TdmChinesePatterns {
public:
    // An empty module over the given data folder (ending in "/"); loads nothing.
    explicit TdmChinesePatterns(QString dataFolder);

    // What creation does: LoadSegments, then LoadRomPatterns. A file that is missing or cannot be
    // read is logged and kept in CreationResults.
    void DataModuleCreate();
    const std::vector<TDataFileResult>& CreationResults() const { return fCreationResults; }
    const QString& Folder() const { return fFolder; }

    // Loaders empty their table, read the file and rebuild the indexes; on failure the table
    // stays empty. They set the saved flag.
    [[nodiscard]] TDataFileResult LoadSegments();
    [[nodiscard]] TDataFileResult LoadRomPatterns();
    [[nodiscard]] TDataFileResult LoadSegments_qv1();
    [[nodiscard]] TDataFileResult LoadRomPatterns_qv1();
    // Savers write the rows in the order of idxSimp and replace the file only when everything was
    // written. They set the saved flag on success.
    [[nodiscard]] TDataFileResult SaveSegments();
    [[nodiscard]] TDataFileResult SaveRomPatterns();
    [[nodiscard]] TDataFileResult SaveSegments_qv1();
    [[nodiscard]] TDataFileResult SaveRomPatterns_qv1();

    // TAB-separated UTF-8 text, one row per line: custom segments as simplified, traditional,
    // split; romanization patterns as simplified, traditional, Mandarin, Cantonese, punctuation
    // before, punctuation after, split. A split is written with its digits separated by ";"
    // ("2;1"); on import every ";" is removed before the number is read.
    // Import returns the rows added (-1 when the file cannot be read); `overwriteExisting` has no
    // effect: a row whose key is already in the table is skipped.
    int ImportSegments(const QString& filePath, bool overwriteExisting,
                       TPatternImportReport* report = nullptr);
    int ImportRomPatterns(const QString& filePath, bool overwriteExisting,
                          TPatternImportReport* report = nullptr);
    // Export writes every row in the order of idxSimp and returns the count (-1 when the file
    // cannot be written; an existing file then stays as it was).
    int ExportSegments(const QString& filePath) const;
    int ExportRomPatterns(const QString& filePath) const;

    // The split (decimal digits) of the longest front part of the text, up to 10 characters, that
    // the custom segments list for the character set; empty when none is listed.
    [[nodiscard]] QString GetSegments(QStringView chineseChars, bool simplified) const;

    // The romanization pattern that matches the front of `chineseChars`. On success `simp` and
    // `trad` are the pattern cut into segments by its split with "/" between them: the script of
    // the search with wildcards filled from the text and every "*" widened to its run, the other
    // script as the pattern text (a single "*" followed by its run's length: "*3"); `mand` and
    // `cant` are the pattern's raw readings. A `sourceSegPattern` above 0 only lets rows whose
    // split fits it. The outputs are emptied first; false when nothing matches.
    [[nodiscard]] bool GetRomPatternSegments(QStringView chineseChars, QStringView punctBefore,
                                             QStringView punctAfter, bool simplified, QString& simp,
                                             QString& trad, QString& mand, QString& cant,
                                             int sourceSegPattern) const;

    // Adds a pattern row, or replaces the row with the same texts and punctuation when
    // `overwriteExisting`. False when `trad` is empty or differs in length from `simp`, when a
    // text does not fit its field, or when the row exists and may not be replaced.
    [[nodiscard]] bool AddRomPattern(const QString& punctBefore, const QString& simp, const QString& trad,
                                     const QString& punctAfter, const QString& mand, const QString& cant,
                                     int segPattern, bool overwriteExisting);

    // Whether the last `suffixLen` characters of `wholeText` may hang on the rest as a suffix: a
    // suffix rule with one "^" per stem character ("^^们" for 朋友们) must exist for the
    // character set, and its punctuation patterns must match the punctuation around the word.
    [[nodiscard]] bool IsValidSuffixPattern(QStringView punctBefore, QStringView wholeText,
                                            QStringView punctAfter, int suffixLen,
                                            bool simplifiedChars) const;

    // Whether the tables are as last loaded or saved.
    bool SegmentsSaved() const { return fSegmentsSaved; }
    bool RomPatternsSaved() const { return fRomPatternsSaved; }

    TCustomSegmentTable tblCustomSegments;
    TRomPatternTable tblRomPatterns;

private:
    TDataFileResult LoadSegmentFile(bool qv1);
    TDataFileResult LoadPatternFile(bool qv1);
    TDataFileResult SaveSegmentFile(bool qv1);
    TDataFileResult SavePatternFile(bool qv1);
    QString FilePath(const char* baseName, bool qv1) const;

    QString fFolder;
    std::vector<TDataFileResult> fCreationResults;
    bool fSegmentsSaved = true;
    bool fRomPatternsSaved = true;
};

// The process-wide patterns module. The first call creates it over DataFolder() and loads both
// tables.
TdmChinesePatterns& dmChinesePatterns();

} // namespace qv
