// Writes the README's picture of the main window: the window over the shipped dictionary of the
// generated Data folder after a search, grabbed to a PNG file.
// Usage: main_window_screenshot OUTPUT.png [SEARCH [PAGE]], PAGE 0 (romanization), 1 (characters)
// or 2 (definitions).

#include "core/dictionary/dictionary.h"
#include "core/services/font_catalogue.h"
#include "core/settings/options.h"
#include "gui/shell/main_window.h"
#include "gui/shell/program_icon.h"
#include "platform/platform_services.h"
#include "render/qt_font_catalogue.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QUORVEL_DATA_DIR", QV_GENERATED_DATA_DIR);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(qv::ProgramIcon());
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fputs("usage: main_window_screenshot OUTPUT.png [SEARCH [PAGE]]\n", stderr);
        return 2;
    }
    qv::TPlatformServices services;
    qv::SetFontCatalogue(std::make_shared<qv::TQtFontCatalogue>());
    QTemporaryDir settings;
    qv::SetOptionsFolders({settings.path(), settings.path(), settings.path()});
    qv::TMainForm form(qv::TMainFormSetup{});
    form.show();
    form.resize(860, 540);
    (void)QTest::qWaitForWindowExposed(&form);
    form.SetActivePage(qv::TLookupPage(args.size() > 3 ? args[3].toInt() : 0));
    const QString search = args.size() > 2 ? args[2] : QStringLiteral("xue xi");
    QInputMethodEvent commit;
    commit.setCommitString(search);
    QApplication::sendEvent(form.edtSearchText, &commit);
    QTest::qWait(300);
    const bool saved = form.grab().save(args[1]);
    if (!saved)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
    qv::ResetOptions();
    return saved ? 0 : 1;
}
