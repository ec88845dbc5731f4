#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// One file dialog: its title, the folder it starts in, the file name it proposes and its filter in
// the program's "Description|*.a;*.b|..." form.
struct TFileDialogRequest {
    QString Title;
    QString Folder;
    QString FileName;
    QString Filter;
    QString DefaultSuffix; // added to a typed name without one (save dialogs)
};

// The file dialogs of the program and opening a file with the desktop's default program, so that
// tests can answer them. Every answer is an absolute path, or empty (or an empty list) when the
// user cancelled.
class TFileDialogService {
public:
    virtual ~TFileDialogService() = default;
    virtual QString OpenFile(const TFileDialogRequest& request) = 0;
    virtual QStringList OpenFiles(const TFileDialogRequest& request) = 0;
    virtual QString SaveFile(const TFileDialogRequest& request) = 0;
    // Opens the file with the program the desktop associates with it (never through a shell);
    // false when none could be started.
    virtual bool OpenWithDefaultProgram(const QString& path) = 0;
};

// Without a GUI every dialog is cancelled and nothing is opened.
class THeadlessFileDialogs final : public TFileDialogService {
public:
    QString OpenFile(const TFileDialogRequest&) override { return {}; }
    QStringList OpenFiles(const TFileDialogRequest&) override { return {}; }
    QString SaveFile(const TFileDialogRequest&) override { return {}; }
    bool OpenWithDefaultProgram(const QString&) override { return false; }
};

// The file dialogs the core uses: the installed ones, or THeadlessFileDialogs.
TFileDialogService& FileDialogs();
// Installs `dialogs` (not owned); nullptr restores the headless default.
void SetFileDialogs(TFileDialogService* dialogs);
TFileDialogService* InstalledFileDialogs();

// The program's filter form "Description|*.a;*.b|..." as a list of Qt name filters
// ("Description (*.a *.b)").
QStringList QtNameFilters(const QString& filter);

} // namespace qv
