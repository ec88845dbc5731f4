/*
 * Sets up the character data module and fills it from the data files. The constructor normalises
 * the folder path. DataModuleCreate then runs four loaders in a fixed order and keeps every
 * result, and CreationComplete reads those results back. UpdateMandHasChars and UpdateCantHasChars
 * set the syllable flags from the character tables. The Repair methods rewrite the syllable
 * spellings read from qv1 files, using the formatters from SetSyllableRepairs, so for a qv1 load
 * those formatters must be set beforehand. dmCharData builds one module on first use, setting the
 * repairs before it loads anything.
 */
#include "core/chardata/char_data.h"

#include "core/chardata/data_folder.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"

#include <QLoggingCategory>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcCharData, "quorvel.chardata")

QString StatusText(const TDataFileResult& result)
{
    // Callers pass only results that are not Done, so any status other than Missing is reported
    // together with its Error text.
    if (result.Status == TDataFileStatus::Missing)
        return QStringLiteral("is missing");
    return QStringLiteral("could not be loaded: ") + result.Error;
}

} // namespace

TdmCharData::TdmCharData(QString dataFolder) : fFolder(std::move(dataFolder))
{
    // The trailing slash lets FilePath append a base name directly. An empty folder stays empty,
    // which leaves bare file names.
    if (!fFolder.isEmpty() && !fFolder.endsWith(u'/'))
        fFolder += u'/';
}

void TdmCharData::DataModuleCreate()
{
    // Each call replaces the results of an earlier one. The loaders are independent, so a failing
    // file does not stop the files after it from loading.
    fCreationResults = {LoadMandarinData_qv2(), LoadCantoneseData_qv2(), LoadRadicalData_qv1(),
                        LoadCharInfoData_qv1()};
    for (const TDataFileResult& result : fCreationResults) {
        if (result.Status != TDataFileStatus::Done)
            qCWarning(lcCharData).noquote() << "Character data file" << result.Path << StatusText(result);
    }
}

bool TdmCharData::CreationComplete() const
{
    // The result list is empty until DataModuleCreate runs, so a module that was never created
    // counts as incomplete.
    return !fCreationResults.empty() &&
           std::all_of(fCreationResults.begin(), fCreationResults.end(),
                       [](const TDataFileResult& result) { return result.Status == TDataFileStatus::Done; });
}

void TdmCharData::UpdateMandHasChars()
{
    // The vector has one flag per possible quint16 value (65536), so every mc_msID indexes it
    // within range. Syllable 0 is excluded below because a character row with ID 0 would set
    // used[0].
    std::vector<bool> used(0x10000, false);
    for (const TMandChar& row : tblMandChars.Rows)
        used[row.mc_msID] = true;
    for (TMandSyllable& row : tblMandSyllables.Rows)
        row.ms_HasChars = row.ms_ID != 0 && used[row.ms_ID];
}

void TdmCharData::UpdateCantHasChars()
{
    std::vector<bool> used(0x10000, false);
    for (const TCantChar& row : tblCantChars.Rows)
        used[row.cc_csID] = true;
    for (TCantSyllable& row : tblCantSyllables.Rows)
        row.cs_HasChars = row.cs_ID != 0 && used[row.cs_ID];
}

// Old files spell ü as "v" and may carry stale tone-mark spellings.
void TdmCharData::RepairMandarinSyllables()
{
    for (TMandSyllable& row : tblMandSyllables.Rows) {
        // Only the first "v" is replaced, for example "lv4" becomes "lü4".
        if (const qsizetype v = row.ms_PinNum.indexOf(u'v'); v >= 0)
            row.ms_PinNum.replace(v, 1, QChar(0x00FC));
        // This runs after the ü fix, so the formatter sees "lü4" and yields "lǜ". The row changes
        // only when the new spelling differs.
        if (fRepairs.fMandToneMarks) {
            if (QString marked = fRepairs.fMandToneMarks(row.ms_PinNum); marked != row.ms_PinAcc)
                row.ms_PinAcc = std::move(marked);
        }
    }
}

void TdmCharData::RepairCantoneseSyllables()
{
    // Without a Cantonese formatter nothing is done here. The Mandarin repair still fixes "v" when
    // it has no formatter.
    if (!fRepairs.fCantToneMarks)
        return;
    for (TCantSyllable& row : tblCantSyllables.Rows) {
        QString marked = fRepairs.fCantToneMarks(row.cs_YaleNum);
        // A formatter result of "ng4" is replaced by a fixed spelling with a combining grave
        // accent on the n.
        if (marked == QLatin1StringView("ng4"))
            marked = QStringLiteral("n\u0300gh");
        if (marked != row.cs_YaleAcc)
            row.cs_YaleAcc = std::move(marked);
    }
}

// The public loaders and savers only pick a TFileFormat. The qv2 and qv2b formats share the ".qv2"
// file name.
TDataFileResult TdmCharData::LoadMandarinData_qv1()
{
    return LoadMandarin(TFileFormat::qv1);
}
TDataFileResult TdmCharData::LoadMandarinData_qv2()
{
    return LoadMandarin(TFileFormat::qv2);
}
TDataFileResult TdmCharData::LoadMandarinData_qv2b()
{
    return LoadMandarin(TFileFormat::qv2b);
}
TDataFileResult TdmCharData::LoadCantoneseData_qv1()
{
    return LoadCantonese(TFileFormat::qv1);
}
TDataFileResult TdmCharData::LoadCantoneseData_qv2()
{
    return LoadCantonese(TFileFormat::qv2);
}
TDataFileResult TdmCharData::LoadCantoneseData_qv2b()
{
    return LoadCantonese(TFileFormat::qv2b);
}
TDataFileResult TdmCharData::LoadRadicalData_qv1()
{
    return LoadRadicals(TFileFormat::qv1);
}
TDataFileResult TdmCharData::LoadRadicalData_qv2()
{
    return LoadRadicals(TFileFormat::qv2);
}
TDataFileResult TdmCharData::LoadCharInfoData_qv1()
{
    return LoadCharInfo(TFileFormat::qv1);
}
TDataFileResult TdmCharData::LoadCharInfoData_qv2()
{
    return LoadCharInfo(TFileFormat::qv2);
}

TDataFileResult TdmCharData::SaveMandarinData_qv1()
{
    return SaveMandarin(TFileFormat::qv1);
}
TDataFileResult TdmCharData::SaveMandarinData_qv2()
{
    return SaveMandarin(TFileFormat::qv2);
}
TDataFileResult TdmCharData::SaveMandarinData_qv2b()
{
    return SaveMandarin(TFileFormat::qv2b);
}
TDataFileResult TdmCharData::SaveCantoneseData_qv1()
{
    return SaveCantonese(TFileFormat::qv1);
}
TDataFileResult TdmCharData::SaveCantoneseData_qv2()
{
    return SaveCantonese(TFileFormat::qv2);
}
TDataFileResult TdmCharData::SaveCantoneseData_qv2b()
{
    return SaveCantonese(TFileFormat::qv2b);
}
TDataFileResult TdmCharData::SaveRadicalData_qv1()
{
    return SaveRadicals(TFileFormat::qv1);
}
TDataFileResult TdmCharData::SaveRadicalData_qv2()
{
    return SaveRadicals(TFileFormat::qv2);
}
TDataFileResult TdmCharData::SaveCharInfoData_qv1()
{
    return SaveCharInfo(TFileFormat::qv1);
}
TDataFileResult TdmCharData::SaveCharInfoData_qv2()
{
    return SaveCharInfo(TFileFormat::qv2);
}

TSyllableRepairs DefaultSyllableRepairs()
{
    // The return types are spelt out: with QStringBuilder the formatters' results could otherwise
    // be deduced as builders that refer to parts already gone.
    return {
        [](const QString& pinyinWithDigit) -> QString { return FormatMandRom(pinyinWithDigit, 1, false); },
        [](const QString& yaleWithDigit) -> QString { return FormatCantRom(yaleWithDigit, 21); }};
}

TdmCharData& dmCharData()
{
    // The function-local static is initialised once, on the first call. The repairs are set before
    // DataModuleCreate so that any qv1 load would apply them. A file that fails to load does not
    // stop creation; check CreationComplete.
    static TdmCharData module = [] {
        TdmCharData created(DataFolder());
        created.SetSyllableRepairs(DefaultSyllableRepairs());
        created.DataModuleCreate();
        return created;
    }();
    return module;
}

} // namespace qv
