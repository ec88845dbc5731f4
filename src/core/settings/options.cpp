/*
 * Keeps one process-wide settings object and writes "Quorvel.ini" back to disk. Options() creates
 * the object lazily, over folders from SetOptionsFolders or StandardFolders. The constructor loads
 * the ini file, and WriteToDisk saves it only once start-up has completed. Write failures always
 * go to the log and, when allowed, to the report hook. A file that exists but could not be read is
 * never overwritten.
 */
#include "core/settings/options.h"

#include "core/chardata/data_folder.h"
#include "core/settings/options_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

TSettingsReportHook& ReportHook()
{
    static TSettingsReportHook hook;
    return hook;
}

void ReportSettingsFailure(const QString& message, bool useHook = true)
{
    // The log entry is written whether or not a hook is set or allowed, so no failure goes
    // unrecorded.
    qWarning("%s", qUtf8Printable(message));
    if (useHook && ReportHook()) {
        ReportHook()(message);
    }
}

struct TOptionsSlot {
    std::unique_ptr<TQVOptions> Options;
    std::optional<TQVFolders> Folders;
};

// Statics are destroyed in reverse order of construction. Touching the hook first means it is
// still alive when the settings object's destructor saves and may report.
TOptionsSlot& Slot()
{
    (void)ReportHook(); // constructed first, so it outlives the settings object
    static TOptionsSlot slot;
    return slot;
}

} // namespace

TQVFolders StandardFolders()
{
    TQVFolders folders;
    folders.ProgramFolder = ExecutableFolder();
    folders.DocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Each step falls back: documents to home, the data base to documents, and the per-user folder
    // to the program folder when it cannot be created.
    if (folders.DocumentsFolder.isEmpty()) {
        folders.DocumentsFolder = QDir::homePath();
    }
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) {
        base = folders.DocumentsFolder;
    }
    folders.UserFolder = base + u"/Quorvel";
    if (!QDir().mkpath(folders.UserFolder)) {
        folders.UserFolder = folders.ProgramFolder;
    }
    return folders;
}

void SetSettingsReportHook(TSettingsReportHook hook)
{
    ReportHook() = std::move(hook);
}

TQVOptions::TQVOptions(TQVFolders folders) : fFolders(std::move(folders))
{
    const QString fileName = SettingsFileName();
    // A missing file is a normal first run and starts with an empty ini. Only a file that exists
    // yet fails to load blocks every later save.
    if (!fIni.LoadFromFile(fileName) && QFile::exists(fileName)) {
        fFileUnreadable = true;
        ReportSettingsFailure(
            u"The settings file \"%1\" could not be read; the default settings are used and "
            u"the file is left as it is."_s.arg(QDir::toNativeSeparators(fileName)));
    }
    fDisplayFonts = DefaultDisplayFonts();
    ApplyDefaultFonts(true, fChinFonts, fDef1Fonts, fRomFonts);
    fLastQVDocFolder = fFolders.DocumentsFolder;
    fLastImportFolder = fFolders.DocumentsFolder;
    fLastExportFolder = fFolders.DocumentsFolder;
    fLastBackupFolder = fFolders.DocumentsFolder;
}

TQVOptions::~TQVOptions()
{
    // At the end of the program the windows that show reports may be gone: a failure is only logged.
    (void)WriteToDisk(false);
}

QString TQVOptions::SettingsFileName() const
{
    return fFolders.UserFolder + u"/Quorvel.ini";
}

QString TQVOptions::SetupFileName() const
{
    return fFolders.ProgramFolder + u"/Quorvel Setup.ini";
}

bool TQVOptions::SaveToFile()
{
    return WriteToDisk(true);
}

bool TQVOptions::WriteToDisk(bool reportToHook)
{
    // Before start-up completes, the in-memory values may not all be loaded yet, so nothing is
    // written and the call counts as success.
    if (!fStartupComplete) {
        return true;
    }
    const QString fileName = SettingsFileName();
    if (fFileUnreadable) {
        ReportSettingsFailure(u"The settings were not saved: the settings file \"%1\" could not be read at "
                              u"start-up and is left as it is."_s.arg(QDir::toNativeSeparators(fileName)),
                              reportToHook);
        return false;
    }
    if (!fIni.SaveToFile(fileName, TIniWriteOptions{})) {
        ReportSettingsFailure(
            u"The settings could not be saved to \"%1\"."_s.arg(QDir::toNativeSeparators(fileName)),
            reportToHook);
        return false;
    }
    return true;
}

// The setup file beside the program may forbid saving data in the shared or the per-user folder.
void TQVOptions::ReadSetupFile()
{
    fCanSaveToShared = true;
    fCanSaveToLocal = true;
    QFile file(SetupFileName());
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    constexpr qint64 kMaxSetupSize = 1024 * 1024;
    // At most 1 MiB is read; lines are split on LF only.
    const QString text = QString::fromUtf8(file.read(kMaxSetupSize));
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        // Only a line whose trimmed key is "SaveToShared" counts, and only the first such line.
        // With no such line, both permissions stay true.
        if (equals <= 0 || line.first(equals).trimmed().compare(u"SaveToShared", Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QStringView value = line.sliced(equals + 1);
        // The first character of the value decides. "SaveToShared=No" forbids shared,
        // "SaveToShared=All" forbids local, and an empty value or any other letter allows both.
        const QChar first = value.isEmpty() ? QChar() : value.front().toUpper();
        fCanSaveToShared = first != u'N';
        fCanSaveToLocal = first != u'A';
        return;
    }
}

int TQVOptions::GetRomLanguage() const
{
    if (IsMandRomScheme(fRomScheme)) {
        if (fCharacterSet == 1) {
            return 0;
        }
        // A Mandarin scheme with character set 1 gives 0 and with set 2 gives 1. A Cantonese
        // scheme gives 2 whatever the character set.
        return fCharacterSet == 2 ? 1 : -1;
    }
    return IsCantRomScheme(fRomScheme) ? 2 : -1;
}

const QString& TQVOptions::SpeechVoice() const
{
    return IsCantRomScheme(fRomScheme) ? fSpeechVoiceCant : fSpeechVoiceMand;
}

bool TQVOptions::CreatorDefault() const
{
    // True exactly when every creator value equals its initial value in the class.
    return fCreatorLineCount == 3 && fCreatorPaperSize == 7 && fCreatorPortrait && !fCreatorBW &&
           !fCreatorFirstParIsHeading;
}

void TQVOptions::SetCreatorDefault(bool value)
{
    // Passing false changes nothing.
    if (value) {
        fCreatorLineCount = 3;
        fCreatorPaperSize = 7;
        fCreatorPortrait = true;
        fCreatorBW = false;
        fCreatorFirstParIsHeading = false;
    }
}

TQVOptions& Options()
{
    TOptionsSlot& slot = Slot();
    if (!slot.Options) {
        // Folders set after the object exists have no effect until ResetOptions destroys it.
        slot.Options = std::make_unique<TQVOptions>(slot.Folders ? *slot.Folders : StandardFolders());
    }
    return *slot.Options;
}

void SetOptionsFolders(const TQVFolders& folders)
{
    Slot().Folders = folders;
}

void ResetOptions()
{
    // Destruction runs the destructor, which saves the file when start-up has completed.
    Slot().Options.reset();
}

} // namespace qv
