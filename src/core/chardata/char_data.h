#pragma once

#include "core/chardata/char_tables.h"
#include "core/chardata/data_file.h"

#include <QString>
#include <functional>
#include <vector>

namespace qv {

// The formatting that repairs the syllable spellings of old (qv1) files: the Pinyin with tone
// marks of a Pinyin with tone digit (FormatMandRom(text, 1, false)), and the Yale with tone marks
// of a Yale with tone digit (FormatCantRom(text, 21)). A repair whose formatter is not set is not
// done.
struct TSyllableRepairs {
    std::function<QString(const QString& pinyinWithDigit)> fMandToneMarks;
    std::function<QString(const QString& yaleWithDigit)> fCantToneMarks;
};

// The character data module: Mandarin and Cantonese syllables and the characters read with them,
// radicals with their characters, and per-character information. Every table is loaded from one
// scrambled data file in the data folder:
//   MandChar.qv2 / .qv1   tblMandSyllables, tblMandChars   (qv2: two text blocks, qv2b: text block +
//   CantChar.qv2 / .qv1   tblCantSyllables, tblCantChars    binary table stream, qv1: two binary
//   Radicals.qv2 / .qv1   tblRadicals, tblRadChars          table streams; headers "qv02" and
//   CharInfo.qv2 / .qv1   tblCharInfo                       "qv01")
// Loaders empty their tables first and leave them empty when the file cannot be read. Savers
// recompute the HasChars flags, write the tables in the order of the index that fixes the file's
// record order, and replace the file only when everything was written.
class TdmCharData {
public:
    // An empty module over the given data folder (ending in "/"); loads nothing.
    explicit TdmCharData(QString dataFolder);

    // What creation does: LoadMandarinData_qv2, LoadCantoneseData_qv2, LoadRadicalData_qv1,
    // LoadCharInfoData_qv1, in this order. Every file not loaded is logged once and kept in
    // CreationResults.
    void DataModuleCreate();
    const std::vector<TDataFileResult>& CreationResults() const { return fCreationResults; }
    // Whether creation loaded every file.
    bool CreationComplete() const;

    const QString& Folder() const { return fFolder; }
    void SetSyllableRepairs(TSyllableRepairs repairs) { fRepairs = std::move(repairs); }

    [[nodiscard]] TDataFileResult LoadMandarinData_qv1();
    [[nodiscard]] TDataFileResult LoadMandarinData_qv2();
    [[nodiscard]] TDataFileResult LoadMandarinData_qv2b();
    [[nodiscard]] TDataFileResult LoadCantoneseData_qv1();
    [[nodiscard]] TDataFileResult LoadCantoneseData_qv2();
    [[nodiscard]] TDataFileResult LoadCantoneseData_qv2b();
    [[nodiscard]] TDataFileResult LoadRadicalData_qv1();
    [[nodiscard]] TDataFileResult LoadRadicalData_qv2();
    [[nodiscard]] TDataFileResult LoadCharInfoData_qv1();
    [[nodiscard]] TDataFileResult LoadCharInfoData_qv2();

    [[nodiscard]] TDataFileResult SaveMandarinData_qv1();
    [[nodiscard]] TDataFileResult SaveMandarinData_qv2();
    [[nodiscard]] TDataFileResult SaveMandarinData_qv2b();
    [[nodiscard]] TDataFileResult SaveCantoneseData_qv1();
    [[nodiscard]] TDataFileResult SaveCantoneseData_qv2();
    [[nodiscard]] TDataFileResult SaveCantoneseData_qv2b();
    [[nodiscard]] TDataFileResult SaveRadicalData_qv1();
    [[nodiscard]] TDataFileResult SaveRadicalData_qv2();
    [[nodiscard]] TDataFileResult SaveCharInfoData_qv1();
    [[nodiscard]] TDataFileResult SaveCharInfoData_qv2();

    // Sets ms_HasChars and cs_HasChars: a syllable has characters when a row of the character
    // table refers to it. The savers do this first.
    void UpdateMandHasChars();
    void UpdateCantHasChars();

    TMandSyllableTable tblMandSyllables;
    TMandCharTable tblMandChars;
    TCantSyllableTable tblCantSyllables;
    TCantCharTable tblCantChars;
    TRadicalTable tblRadicals;
    TRadCharTable tblRadChars;
    TCharInfoTable tblCharInfo;

private:
    enum class TFileFormat : quint8 { qv1, qv2, qv2b };

    TDataFileResult LoadMandarin(TFileFormat format);
    TDataFileResult LoadCantonese(TFileFormat format);
    TDataFileResult LoadRadicals(TFileFormat format);
    TDataFileResult LoadCharInfo(TFileFormat format);
    TDataFileResult SaveMandarin(TFileFormat format);
    TDataFileResult SaveCantonese(TFileFormat format);
    TDataFileResult SaveRadicals(TFileFormat format);
    TDataFileResult SaveCharInfo(TFileFormat format);
    void RepairMandarinSyllables();
    void RepairCantoneseSyllables();
    QString FilePath(const char* baseName, TFileFormat format) const;

    QString fFolder;
    TSyllableRepairs fRepairs;
    std::vector<TDataFileResult> fCreationResults;
};

// The repairs of old files by the program's own formatting: FormatMandRom(text, 1, false) and
// FormatCantRom(text, 21). dmCharData() always applies them.
TSyllableRepairs DefaultSyllableRepairs();

// The process-wide character data module. The first call creates it over DataFolder() and loads
// every table; a file that cannot be loaded leaves its tables empty (see CreationResults).
TdmCharData& dmCharData();

} // namespace qv
