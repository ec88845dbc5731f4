/*
 * Runs QFileDialog in open-one, open-many or save mode from a TFileDialogRequest and returns
 * absolute, cleaned paths, and cancelling gives an empty result. It also opens a path with the
 * desktop's handler.
 */
#include "platform/qt_file_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QUrl>

namespace qv {

namespace {

// A dialog set up from the request; the caller runs it.
void Prepare(QFileDialog& dialog, const TFileDialogRequest& request)
{
    dialog.setWindowTitle(request.Title);
    dialog.setNameFilters(QtNameFilters(request.Filter));
    // Empty request fields leave the dialog's own defaults in place.
    if (!request.Folder.isEmpty())
        dialog.setDirectory(request.Folder);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    if (!request.DefaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.DefaultSuffix);
}

QStringList Run(const TFileDialogRequest& request, QFileDialog::AcceptMode mode, QFileDialog::FileMode files)
{
    // The active window may be null, in which case the dialog has no parent.
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    Prepare(dialog, request);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList chosen;
    for (const QString& file : dialog.selectedFiles())
        chosen.append(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
    return chosen;
}

} // namespace

QString TQtFileDialogs::OpenFile(const TFileDialogRequest& request)
{
    const QStringList files = Run(request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    return files.isEmpty() ? QString() : files.first();
}

QStringList TQtFileDialogs::OpenFiles(const TFileDialogRequest& request)
{
    return Run(request, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

QString TQtFileDialogs::SaveFile(const TFileDialogRequest& request)
{
    const QStringList files = Run(request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    return files.isEmpty() ? QString() : files.first();
}

bool TQtFileDialogs::OpenWithDefaultProgram(const QString& path)
{
    // An empty path fails without asking the desktop.
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace qv
