// The main window's document command of the File menu: a book, an HTML file, a text or subtitles
// imported into a new document through the import window, then saved where the user chooses.

#include "core/documents/qv_document.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "gui/documents/epub_import_dialog.h"
#include "gui/shell/main_window.h"

#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qv {

void TMainForm::ImportDocumentCommand()
{
    TQVDocument doc(u"Document1"_s);
    if (!ExecuteEpubHTMLImport(doc, QString(), false, this) || doc.WordCount() == 0)
        return;
    const QString source = EpubHTMLForm(this).Model().SourceFile();
    const QString folder = Options().LastQVDocFolder().isEmpty() ? QFileInfo(source).absolutePath()
                                                                 : Options().LastQVDocFolder();
    QString fileName = QFileDialog::getSaveFileName(
        this, u"Save Imported Document"_s, folder + u'/' + QFileInfo(source).completeBaseName() + u".qvdoc"_s,
        u"Quorvel Documents (*.qvdoc)"_s);
    if (fileName.isEmpty())
        return;
    if (!fileName.endsWith(u".qvdoc", Qt::CaseInsensitive))
        fileName += u".qvdoc"_s;
    if (!doc.SaveToFile(fileName, true)) {
        ShowPromptMessage(u"Save Imported Document"_s,
                          u"The document could not be saved to \"%1\"."_s.arg(fileName), TPromptIcon::Error);
        return;
    }
    Options().SetLastQVDocFolder(QFileInfo(fileName).absolutePath());
}

} // namespace qv
