// The clipboard monitor against a real X server: another program (xclip) copies Chinese and the
// main window's results show it. Runs under Xvfb (xvfb-run) on the xcb platform.

#include "core/clipboard/clip_monitor.h"
#include "core/services/clipboard_service.h"
#include "gui_fixture.h"
#include "platform/qt_clipboard.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

class ClipboardX11Test : public MainWindowTest {};

TEST_F(ClipboardX11Test, TextCopiedByAnotherProgramIsLookedUp)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs an X server";
    const QString xclip = QStandardPaths::findExecutable(u"xclip"_s);
    ASSERT_FALSE(xclip.isEmpty()) << "xclip is installed by scripts/setup.sh";
    TQtClipboard clipboard;
    SetClipboard(&clipboard);
    TMainForm& form = Start();
    form.MainScreenSeen = true;
    form.actToolsWatchClipBd->trigger();
    ASSERT_TRUE(form.actToolsWatchClipBd->isChecked());

    // xclip owns the clipboard in the foreground until it is stopped.
    const auto copy = [&](const QString& text) {
        auto process = std::make_unique<QProcess>();
        process->start(xclip, {u"-selection"_s, u"clipboard"_s, u"-quiet"_s});
        EXPECT_TRUE(process->waitForStarted());
        process->write(text.toUtf8());
        process->closeWriteChannel();
        return process;
    };
    // The monitor looks once a second at most: wait it out between copies.
    QTest::qWait(1100);
    auto first = copy(u"银行"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ResultChars() == std::vector<QString>{u"银行"_s}; }, 5000));
    EXPECT_TRUE(form.StatusText().startsWith(u"Clipboard text found"_s)) << form.StatusText().toStdString();
    EXPECT_NE(clipboard.OwnerId(), 0u); // on X11 the owner is known

    QTest::qWait(1100);
    auto second = copy(u"我在银行工作"_s);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return ResultChars() == std::vector<QString>{u"我"_s, u"在"_s, u"银行"_s, u"工作"_s};
        },
        5000));
    for (auto* process : {first.get(), second.get()}) {
        process->kill();
        process->waitForFinished();
    }
    fForm.reset();
    SetClipboard(nullptr);
}

} // namespace
} // namespace qv::test
