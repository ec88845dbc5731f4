/*
 * Checks the clipboard wrapper against the application clipboard. It writes plain text and RTF
 * together and reads both back. Appending continues the text the wrapper last put itself, not what
 * another program copied, joins with CRLF and drops the RTF. The change handler must fire for both
 * outside and own changes, and clearing must leave no text.
 */
#include "platform/qt_clipboard.h"
#include "platform/test_application.h"

#include <QClipboard>
#include <QMimeData>
#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(QtClipboard, PutsTextAndRtfAndAppendsToItsOwnLastText)
{
    test::TestApplication();
    TQtClipboard clipboard;
    int changes = 0;
    clipboard.SetChangeHandler([&] { ++changes; });

    ASSERT_TRUE(clipboard.PutRtfAndText("{\\rtf1 yin2 hang2}", QStringLiteral("银行")));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("银行"));
    EXPECT_EQ(data->data(QStringLiteral("text/rtf")), QByteArray("{\\rtf1 yin2 hang2}"));
    EXPECT_EQ(clipboard.Rtf(), QByteArray("{\\rtf1 yin2 hang2}"));
    EXPECT_TRUE(clipboard.HasText());

    // Another program copies something; appending continues the program's own last text.
    QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
    EXPECT_EQ(clipboard.Text(), QStringLiteral("from elsewhere"));
    ASSERT_TRUE(clipboard.AppendText(QStringLiteral("学生")));
    // Two pieces joined: the wrapper's own earlier text, CRLF, then the appended text.
    EXPECT_EQ(clipboard.Text(), QStringLiteral("银行\r\n学生"));
    EXPECT_TRUE(clipboard.Rtf().isEmpty());
    ASSERT_TRUE(clipboard.AppendText(QStringLiteral("老师")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("银行\r\n学生\r\n老师"));

    // Four changes are awaited: the own put, the outside setText and the two appends. They arrive
    // through the event loop, hence the spin.
    EXPECT_TRUE(test::SpinUntil([&] { return changes >= 4; }));

    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(clipboard.HasText());
    EXPECT_EQ(clipboard.OwnerId(), 0u); // no X11 here: the owner is unknown
}

} // namespace
} // namespace qv
