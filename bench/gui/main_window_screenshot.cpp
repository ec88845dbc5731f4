// Writes the README's picture of the main window: the window over the shipped dictionary of the
// generated Data folder after a search, grabbed to a PNG file.
// Usage: main_window_screenshot [--dark] OUTPUT.png [SEARCH [PAGE]], PAGE 0 (romanization),
// 1 (characters) or 2 (definitions); --dark draws the window under a dark palette.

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
#include <QPalette>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// A dark desktop theme: the Fusion style with light text on dark grey.
void UseDarkPalette()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x5f, 0x9f));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    QApplication::setPalette(palette);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QUORVEL_DATA_DIR", QV_GENERATED_DATA_DIR);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(qv::ProgramIcon());
    QStringList args = QApplication::arguments();
    if (args.removeAll(QStringLiteral("--dark")) > 0)
        UseDarkPalette();
    if (args.size() < 2) {
        std::fputs("usage: main_window_screenshot [--dark] OUTPUT.png [SEARCH [PAGE]]\n", stderr);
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
