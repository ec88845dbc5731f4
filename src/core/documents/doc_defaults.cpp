// The per-user default files from which every new document is set up, and the languages a new
// document takes from the settings.

#include "core/documents/doc_file_keys.h"
#include "core/documents/doc_file_reader.h"
#include "core/documents/qv_document.h"
#include "core/settings/options.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// ReadDefaultFiles reads these in the order template, styles, page layout. A later file therefore
// replaces the sections it holds, after the template has set them.
constexpr char16_t kTemplateFile[] = u"QVDocTemplate.ini";
constexpr char16_t kStylesFile[] = u"QVDocDefaultStyles.ini";
constexpr char16_t kPageLayoutFile[] = u"QVDocDefaultPageLayout.ini";

} // namespace

// SavingDefaults is passed as true, so the file holds no word lines and no WordCount key. The
// result is false when there is no user folder, the folder cannot be created, or the write fails.
bool TQVDocument::SaveDefaultFile(const QString& FileName, bool DocProps, bool Layout, bool Styles)
{
    const QString folder = UserFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    return WriteDocLines(folder + u'/' + FileName, SaveToStrings(DocProps, Layout, Styles, true));
}

bool TQVDocument::SaveDocTemplate()
{
    if (!SaveDefaultFile(QString::fromUtf16(kTemplateFile), true, true, true))
        return false;
    // The template now holds all three parts, so the separate styles and layout files are removed.
    // Being read after the template, they would otherwise override it. The template stays written
    // even when a removal fails.
    const QDir folder(UserFolder());
    bool removed = true;
    for (const char16_t* name : {kPageLayoutFile, kStylesFile}) {
        const QString path = folder.filePath(QString::fromUtf16(name));
        // QFile::remove is called before the "&&" so that every file is tried even after an
        // earlier removal failed.
        if (QFile::exists(path))
            removed = QFile::remove(path) && removed;
    }
    return removed;
}

bool TQVDocument::SaveStylesToDefault()
{
    return SaveDefaultFile(QString::fromUtf16(kStylesFile), false, false, true);
}

bool TQVDocument::SavePageLayoutToDefault()
{
    return SaveDefaultFile(QString::fromUtf16(kPageLayoutFile), false, true, false);
}

bool TQVDocument::SaveLangsToDefault()
{
    TQVOptions& options = Settings();
    // The old defaults are deleted first, so no value from an earlier save survives.
    options.DeleteQVDocDefaults();
    options.SetQVDocDefaultMainLang(FMainLanguage);
    options.SetQVDocDefaultSubLang(FSubLanguage);
    options.SetQVDocDefaultMainRom(FMainRomanization);
    options.SetQVDocDefaultSubRom(FSubRomanization);
    QString names;
    // Only occupied slots are listed, each followed by ";" (e.g. "English;French;"), so slot
    // numbers are not kept.
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        if (GetDefLangExists(slot))
            names += GetDefLanguageName(slot) + u';';
    }
    options.SetQVDocDefaultDefLangs(names);
    return options.SaveToFile();
}

void TQVDocument::ReadDefaultFiles()
{
    const QString folder = UserFolder();
    if (folder.isEmpty())
        return;
    for (const char16_t* name : {kTemplateFile, kStylesFile, kPageLayoutFile}) {
        QFile file(folder + u'/' + QString::fromUtf16(name));
        // A missing file has size 0 and then fails to open, so it is skipped like a file over the
        // size limit.
        if (file.size() > kMaxDocFileSize || !file.open(QIODevice::ReadOnly))
            continue;
        // Only the non-word parts are loaded. A text the reader does not recognise returns before
        // changing the document, and the result is ignored.
        const QString text = DocText(file.readAll());
        (void)TQVDocReader(*this).Load(SplitDocLines(text), false);
    }
}

} // namespace qv
