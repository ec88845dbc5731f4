// quorvel: the desktop program. Composition root only: it makes sure one instance runs, installs
// the platform's services and shows the main window, whose creation runs the start-up.

#include "core/documents/analysis/word_analysis.h"
#include "core/services/font_catalogue.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "gui/documents/editor_connections.h"
#include "gui/shell/main_window.h"
#include "gui/shell/program_icon.h"
#include "platform/platform_services.h"
#include "platform/single_instance.h"
#include "render/qt_font_catalogue.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setWindowIcon(qv::ProgramIcon());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    // A second start hands its command line to the running instance and ends.
    qv::TSingleInstance instance;
    if (instance.Start() == qv::TSingleInstance::TRole::Secondary) {
        if (instance.ForwardCommandLine(arguments, QDir::currentPath()))
            return 0;
        std::fputs("Quorvel is already running but did not answer.\n", stderr);
        return 1;
    }

    qv::TPlatformServices services;
    // Documents link their words to the dictionary and complete them with the word analysis.
    qv::SetProgramDocAnalysis(&qv::WordAnalysis());
    // The font catalogue first: the settings choose their default fonts from it.
    qv::SetFontCatalogue(std::make_shared<qv::TQtFontCatalogue>());
    qv::SetSettingsReportHook([](const QString& message) {
        qv::ShowPromptMessage(QStringLiteral("Quorvel"), message, qv::TPromptIcon::Warning);
    });

    qv::ConnectEditorWindows();

    qv::TMainFormSetup setup;
    setup.Arguments = arguments;
    setup.WorkingDir = QDir::currentPath();
    setup.Instance = instance.Role() == qv::TSingleInstance::TRole::Primary ? &instance : nullptr;
    int result = 0;
    {
        qv::TMainForm form(std::move(setup));
        form.show();
        result = QApplication::exec();
    }
    qv::SetSettingsReportHook(nullptr);
    qv::ResetOptions();
    return result;
}
