// Loading the dictionary from its file and saving it back, with the folder rules: the shipped
// file in the shared data folder, the user's own copy in the per-user folder.

#include "core/chardata/data_folder.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_file_format.h"
#include "core/settings/options.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace qv {

namespace {

const QString MainDictName = QStringLiteral("MainDict.qv1");
const QString BackupDictName = QStringLiteral("BackupDict.qv1");
const QString TempDictName = QStringLiteral("MainDict.tmp");

QString UserFolder()
{
    QString folder = Options().Folders().UserFolder;
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// Moves the first line from From on whose id is ID to position To.
void BringLanguageTo(QStringList& List, int To, int ID)
{
    for (int i = To + 1; i < List.size(); ++i) {
        if (LanguageLineID(List[i]) == ID) {
            List.swapItemsAt(To, i);
            return;
        }
    }
}

} // namespace

bool ReplaceFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString TDictionary::SaveFolder()
{
    if (Options().UseSharedAppData())
        return DataFolder();
    if (Options().CanSaveToLocal())
        return UserFolder();
    return QString();
}

QString TDictionary::FindDictFile()
{
    QStringList candidates;
    if (!Options().UseSharedAppData() && !UserFolder().isEmpty())
        candidates << UserFolder() + MainDictName << UserFolder() + BackupDictName;
    candidates << DataFolder() + MainDictName << DataFolder() + BackupDictName;
    for (const QString& path : candidates) {
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

void TDictionary::ApplyLanguageSettings()
{
    TQVOptions& options = Options();
    if (LanguageList.join(QStringLiteral("\r\n")).size() < 3) {
        LanguageList = QStringList{QStringLiteral("English=1")};
        options.SetDisplayLanguageCount(1);
    }
    if (LanguageList.size() == 1) {
        options.SetDisplayLanguageCount(1);
        options.SetDefsMainLanguage(LanguageLineID(LanguageList[0]));
        options.SetDefsSubLanguage(0);
        return;
    }
    if (LanguageLineID(LanguageList[0]) != options.DefsMainLanguage())
        BringLanguageTo(LanguageList, 0, options.DefsMainLanguage());
    options.SetDefsMainLanguage(LanguageLineID(LanguageList[0]));
    if (options.DisplayLanguageCount() > 1 && options.DefsSubLanguage() != options.DefsMainLanguage()) {
        if (LanguageLineID(LanguageList[1]) != options.DefsSubLanguage())
            BringLanguageTo(LanguageList, 1, options.DefsSubLanguage());
        options.SetDefsSubLanguage(LanguageLineID(LanguageList[1]));
    } else {
        options.SetDisplayLanguageCount(1);
        options.SetDefsSubLanguage(0);
    }
}

QString TDictionary::BackupFileBeside(const QString& FileName)
{
    return QFileInfo(FileName).dir().filePath(BackupDictName);
}

bool TDictionary::Load(bool WriteBack)
{
    return LoadFile(FindDictFile(), WriteBack);
}

bool TDictionary::LoadFile(const QString& FileName, bool WriteBack)
{
    ResetDictData();
    POSList.clear();
    CategoryList.clear();
    fLoadedFileName = FileName;
    TDictFileContent content;
    if (!fLoadedFileName.isEmpty())
        content = ReadDictFile(fLoadedFileName);
    LanguageList = content.LanguageList;
    POSList = content.POSList;
    CategoryList = content.CategoryList;
    ApplyLanguageSettings();
    // Data read from a damaged file is not what the file holds: it must not count as saved.
    fLoadedDamaged = !fLoadedFileName.isEmpty() && !content.Matched;
    fSaved = !fLoadedDamaged;
    // A save must not push the backup out with data that is damaged or that the backup gave.
    fKeepBackup = fLoadedDamaged || QFileInfo(fLoadedFileName).fileName() == BackupDictName;
    for (QStringList* list : {&POSList, &CategoryList}) {
        if (list->isEmpty())
            list->append(QStringLiteral("- (-)=0"));
    }
    SetBlockBytes(QByteArrayView(content.Data));
    // The clean-up compacts the block and rebuilds the main indexes when records moved; when
    // nothing moved the block is already compact and only the indexes are built.
    CleanLoadedDefs();
    if (!DefsMainIndex.IsValid)
        BuildMainIndexes(content.WordCount, content.DefCount);
    CreateChinRankIndex(0, true);
    LoadKnownList(MandKnownList, QStringLiteral("Mandarin_Known_Words.txt"), WriteBack);
    LoadKnownList(CantKnownList, QStringLiteral("Cantonese_Known_Words.txt"), WriteBack);
    fMandKnownChanged = false;
    fCantKnownChanged = false;
    return content.Matched;
}

bool TDictionary::Save(TQVOnProgress* OnProgressValue)
{
    CorrectChinWordRanks(0);
    CorrectDefRanks(0);
    const QString folder = SaveFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString temp = folder + TempDictName;
    const QString main = folder + MainDictName;
    const QString backup = folder + BackupDictName;
    if (QFile::exists(temp) && !QFile::remove(temp))
        return false;

    TDictFileContent content;
    content.LanguageList = LanguageList;
    content.POSList = POSList;
    content.CategoryList = CategoryList;
    content.Data = BlockBytes();
    content.WordCount = ChinMainIndex.RecordCount;
    content.DefCount = GetDefCount(0);
    const TDictWriteResult result = WriteDictFile(temp, content, OnProgressValue);
    if (result == TDictWriteResult::Cancelled)
        return false; // the incomplete "MainDict.tmp" stays behind, the old file is untouched
    if (result == TDictWriteResult::Failed) {
        QFile::remove(temp);
        return false;
    }
    // The previous file becomes the backup, unless the backup is the better of the two.
    if (QFile::exists(main) && !fKeepBackup) {
        if (QFile::exists(backup) && !QFile::remove(backup))
            return false;
        if (!QFile::rename(main, backup))
            return false;
    }
    if (!ReplaceFile(temp, main)) {
        if (!fKeepBackup)
            QFile::rename(backup, main); // put the previous file back in place
        return false;
    }
    fSaved = true;
    fLoadedDamaged = false;
    fKeepBackup = false;
    return true;
}

} // namespace qv
