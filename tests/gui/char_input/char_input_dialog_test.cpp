// The character input window over the generated Data folder, driven as a person would: typing a
// syllable, choosing a radical and a stroke count, switching scheme and set.

#include "core/chardata/char_data.h"
#include "core/romanization/rom_scheme.h"
#include "gui/char_input/char_input_dialog.h"
#include "platform/test_application.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

// Each test gets a fresh dialog in fDialog, while the character data behind it is loaded once per
// suite and shared by every test.
class CharInputDialogTest : public ::testing::Test {
protected:
    // The application must exist before any widget is made. gtest runs this before any fixture is
    // constructed, so fData is set by the time fDialog's initializer dereferences it.
    static void SetUpTestSuite()
    {
        TestApplication();
        fData = new TdmCharData(QStringLiteral(QV_GENERATED_DATA_DIR));
        fData->DataModuleCreate();
    }
    static void TearDownTestSuite()
    {
        // Every test's fixture, and with it its dialog, is gone by now, so the data outlives each
        // dialog built over it.
        delete fData;
        fData = nullptr;
    }

    // Runs `steps` once the modal window is up, then picks.
    bool Pick(QChar& ch, int charSet, int scheme, const std::function<void()>& steps)
    {
        // A zero-delay timer fires only when an event loop runs, and that is the modal loop
        // PickCharacter opens below. Capturing by reference is sound because Pick blocks until
        // that loop ends, and the dialog as context drops the call if the dialog is destroyed
        // first.
        QTimer::singleShot(0, fDialog.get(), [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(fDialog.get()));
            steps();
            // If the steps neither picked nor cancelled, rejecting ends the modal loop so that a
            // failed step cannot hang the test.
            if (fDialog->isVisible())
                fDialog->reject();
        });
        return fDialog->PickCharacter(ch, charSet, scheme);
    }
    // The cell of a grid that shows `text`, double-clicked.
    static bool DoubleClick(QTableWidget* grid, const QString& text)
    {
        // An exact match on the cell text. An empty result returns false, so the caller's EXPECT
        // fails instead of front() being read on an empty list.
        const QList<QTableWidgetItem*> found = grid->findItems(text, Qt::MatchExactly);
        if (found.isEmpty())
            return false;
        // Scrolling first gives visualItemRect an on-screen rectangle; a cell scrolled out of view
        // would yield a point the click misses.
        grid->scrollToItem(found.front());
        // A double-click as the system delivers it: a click, then the double-click event.
        const QPoint at = grid->visualItemRect(found.front()).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    static bool Click(QTableWidget* grid, const QString& text)
    {
        const QList<QTableWidgetItem*> found = grid->findItems(text, Qt::MatchExactly);
        if (found.isEmpty())
            return false;
        // Only selects the cell; picking it is left to the caller, for example through the OK
        // button.
        grid->scrollToItem(found.front());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(found.front()).center());
        return true;
    }

    static inline TdmCharData* fData = nullptr;
    // Built per test, after SetUpTestSuite has loaded fData.
    std::unique_ptr<TCharInputDialog> fDialog = std::make_unique<TCharInputDialog>(*fData);
};

TEST_F(CharInputDialogTest, FindsACharacterByTypingItsSyllable)
{
    ASSERT_TRUE(fData->CreationComplete());
    QChar ch;
    const bool picked = Pick(ch, 1, 2, [this] {
        // Typing moves the current row of the syllable grid; the typed "v" is expected to show as
        // "ü" in the second column.
        QTest::keyClicks(fDialog->sgRomSyllables, u"lv4"_s);
        const int row = fDialog->sgRomSyllables->currentRow();
        EXPECT_EQ(fDialog->sgRomSyllables->item(row, 1)->text(), u"lü4"_s);
        EXPECT_TRUE(DoubleClick(fDialog->sgRomChars, u"绿"_s));
    });
    EXPECT_TRUE(picked);
    EXPECT_EQ(ch, QChar(u'绿'));
}

TEST_F(CharInputDialogTest, FindsACharacterByRadicalAndByStrokeCount)
{
    QChar ch;
    ASSERT_TRUE(Pick(ch, 1, 1, [this] {
        // Page 1 is the radical page. After choosing the radical, 8 further strokes narrow the
        // list to the character, and a double-click picks it and closes the dialog.
        fDialog->tbcCharInput->setCurrentIndex(1);
        // "*" lists every radical behind its stroke-count header.
        EXPECT_EQ(fDialog->sgRadicalList->item(0, 0)->text(), u"1"_s);
        EXPECT_TRUE(Click(fDialog->sgRadicalList, u"纟"_s));
        fDialog->cboFurtherStrokes->setCurrentText(u"8"_s);
        EXPECT_TRUE(DoubleClick(fDialog->sgRadChars, u"绿"_s));
    }));
    EXPECT_EQ(ch, QChar(u'绿'));

    // Character set 2 on page 2, the total stroke count. A single click only selects, so the OK
    // button is what returns the character.
    ASSERT_TRUE(Pick(ch, 2, 1, [this] {
        fDialog->tbcCharInput->setCurrentIndex(2);
        fDialog->cboTotalStrokes->setCurrentText(u"14"_s);
        EXPECT_TRUE(Click(fDialog->sgStrokeChars, u"綠"_s));
        QTest::mouseClick(fDialog->findChild<QPushButton*>(u"btnOK"_s), Qt::LeftButton);
    }));
    EXPECT_EQ(ch, QChar(u'綠'));
}

TEST_F(CharInputDialogTest, CantoneseSchemeHoldsTraditionalUntilMandarinReturns)
{
    QChar ch;
    EXPECT_FALSE(Pick(ch, 1, 2, [this] {
        // Cantonese scheme 22 forces the Traditional set, and a request for Simplified is undone
        // while it is chosen. Going back to Mandarin scheme 1 restores Simplified.
        fDialog->cboRomScheme->setCurrentText(RomSchemeName(22));
        EXPECT_EQ(fDialog->cboRomCharSet->currentText(), u"Traditional"_s);
        fDialog->cboRomCharSet->setCurrentText(u"Simplified"_s);
        EXPECT_EQ(fDialog->cboRomCharSet->currentText(), u"Traditional"_s);
        fDialog->cboRomScheme->setCurrentText(RomSchemeName(1));
        EXPECT_EQ(fDialog->cboRomCharSet->currentText(), u"Simplified"_s);
        // "All" shows the simplified and traditional labels over the two-set view.
        fDialog->cboRomCharSet->setCurrentText(u"All"_s);
        EXPECT_TRUE(fDialog->lblTraditional->isVisible());
        QTest::mouseClick(fDialog->findChild<QPushButton*>(u"btnCancel"_s), Qt::LeftButton);
    }));
    // A cancelled pick returns false and leaves a space in ch.
    EXPECT_EQ(ch, QChar(u' '));
}

TEST_F(CharInputDialogTest, EachPageHelpOpensItsTopicOfTheManual)
{
    QFile manualFile(QStringLiteral(QV_GENERATED_DATA_DIR) + u"/help/index.html"_s);
    ASSERT_TRUE(manualFile.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(manualFile.readAll());
    QStringList opened;
    // The hook only collects topics, so no manual is opened; the order of the list follows page
    // order.
    fDialog->OpenHelp = [&opened](const QString& topic) { opened << topic; };
    for (int page = 0; page < fDialog->tbcCharInput->count(); ++page) {
        auto* help = fDialog->tbcCharInput->widget(page)->findChild<QPushButton*>(u"btnHelp"_s);
        ASSERT_NE(help, nullptr) << page;
        help->click();
    }
    EXPECT_EQ(opened, (QStringList{u"Character_Input_Romanization"_s, u"Character_Input_Radicals"_s,
                                   u"Character_Input_Stroke_Count"_s}));
    // Every topic must match an id in the generated manual, or its help would open nowhere.
    for (const QString& topic : opened)
        EXPECT_TRUE(manual.contains(u"id=\"%1\""_s.arg(topic))) << topic.toStdString();
}

} // namespace
} // namespace qv::test
