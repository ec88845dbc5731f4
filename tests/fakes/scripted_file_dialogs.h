#pragma once

// File dialogs for tests: each dialog is answered with the next scripted path (an empty path
// cancels), every request is recorded, and files "opened with the default program" are listed.
// Install it with TScopedFileDialogs; a dialog the script did not expect fails the test.

#include "core/services/file_dialog_service.h"
#include "core/services/service_slot.h"

#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace qv::test {

class TScriptedFileDialogs final : public TFileDialogService {
public:
    void Expect(const QString& path) { fAnswers.push_back(path); }

    QString OpenFile(const TFileDialogRequest& request) override { return Answer(request); }
    QStringList OpenFiles(const TFileDialogRequest& request) override
    {
        const QString path = Answer(request);
        return path.isEmpty() ? QStringList() : QStringList{path};
    }
    QString SaveFile(const TFileDialogRequest& request) override { return Answer(request); }
    bool OpenWithDefaultProgram(const QString& path) override
    {
        Opened.push_back(path);
        return true;
    }

    std::vector<TFileDialogRequest> Asked;
    std::vector<QString> Opened;

private:
    QString Answer(const TFileDialogRequest& request)
    {
        Asked.push_back(request);
        if (fAnswers.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << request.Title.toStdString();
            return {};
        }
        QString path = fAnswers.front();
        fAnswers.pop_front();
        return path;
    }
    std::deque<QString> fAnswers;
};

class TScopedFileDialogs {
public:
    TScopedFileDialogs() : fScope(Dialogs, InstalledFileDialogs, SetFileDialogs) {}
    TScriptedFileDialogs Dialogs;

private:
    TScopedService<TFileDialogService> fScope;
};

} // namespace qv::test
