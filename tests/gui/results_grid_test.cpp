// The results grid's commands driven as a person would: the context menu's actions, their
// shortcuts, and the prompts answered from a script; and the clipboard monitor filling the grid.

#include "core/dictionary/dictionary.h"
#include "core/services/clipboard_service.h"
#include "core/shell/grid_commands.h"
#include "fakes/fake_clipboard.h"
#include "fakes/fake_clock.h"
#include "gui/shell/display_settings_dialog.h"
#include "gui/shell/word_list_model.h"
#include "gui_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

// Drives the main window's results grid through the fixture inherited from MainWindowTest. Each
// test calls Start() to build the form over the fixture's dictionary fDict and types a search with
// Type(). It then selects rows and emits the context menu's aboutToShow so the actions take their
// state from the current row, before triggering actions or pressing their shortcuts. Prompts are
// answered ahead of time by queueing a button on fPrompts and checked afterwards in the list of
// prompts asked. Outcomes are read back from the form's results model, the clipboard service and
// the dictionary.
class ResultsGridTest : public MainWindowTest {
protected:
    // The entry line of the selected row as the settings in force build it.
    QString SelectedLine() const
    {
        // Reads the row under the grid's current index, so a row must be selected first. Chars and
        // the romanization are joined by a tab after every 0x1F character is dropped, and the
        // copied lines are compared against this form.
        const TResultRowData& data = fForm->Results().RowData(fForm->sgChinWords->currentIndex().row());
        return data.Chars + u'\t' + QString(data.Romanization).remove(QChar(0x1F));
    }
    void Shortcut(const QKeySequence& keys)
    {
        // Focus goes to the grid before the keys are sent, so the sequence is handled as if typed
        // into the grid.
        fForm->sgChinWords->setFocus();
        QTest::keySequence(fForm->sgChinWords, keys);
    }
    void Open(TLookupPage page)
    {
        QTabBar* tabs = fForm->pgcWordLists->tabBar();
        // The page enum is cast to its tab index and the tab is clicked at the centre of its
        // rectangle, so the page changes through the tab bar as a user's click would.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(int(page)).center());
    }
};

TEST_F(ResultsGridTest, AppendedEntriesMakeLinesAndACopyStartsAgain)
{
    TMainForm& form = Start();
    // Copying an empty text first, so the three appends below start from nothing.
    EntryAppendBuffer().Copy(QString()); // the buffer lives as long as the program
    QStringList lines;
    for (const QString& word : {u"银行"_s, u"工作"_s, u"河岸"_s}) {
        form.ClearLookup();
        Type(word);
        lines << SelectedLine();
        // Ctrl+Shift+C appends the selected entry to the buffer; after three words the clipboard
        // holds the three lines joined by CR LF.
        Shortcut(QKeySequence(u"Ctrl+Shift+C"_s));
    }
    EXPECT_EQ(Clipboard().Text(), lines.join(u"\r\n"_s));
    // CopiedRecordID is the ID of the word last copied, here the only row of the last look-up.
    EXPECT_EQ(form.CopiedRecordID, form.Results().RowID(0));
    // A plain Ctrl+C starts the buffer again, so the clipboard holds only the last line.
    Shortcut(QKeySequence(u"Ctrl+C"_s));
    EXPECT_EQ(Clipboard().Text(), lines.back());
    // With only characters inserted the entry is the characters, without a tab after them.
    Options().SetInsertRom(false);
    Options().SetInsertDef1(false);
    form.actCopyEntry->trigger();
    EXPECT_EQ(Clipboard().Text(), u"河岸"_s);
    // The definitions come from the dictionary, all of them when no choice was made.
    Options().SetInsertDef1(true);
    form.actCopyEntry->trigger();
    EXPECT_EQ(Clipboard().Text(), u"河岸\triver bank"_s);
    form.actCopyDefinitions->trigger();
    EXPECT_EQ(Clipboard().Text(), u"river bank"_s);
}

TEST_F(ResultsGridTest, MenuFollowsTheSelectedRow)
{
    TMainForm& form = Start();
    Type(u"行"_s);
    // The single character has two entries, so Move Up and Move Down can be checked at both ends
    // of a two-row grid.
    ASSERT_EQ(ResultChars(), (std::vector<QString>{u"行"_s, u"行"_s}));
    form.sgChinWords->selectRow(0);
    // The actions take their state when aboutToShow fires, so the signal is emitted by hand after
    // each change of row or clipboard.
    emit form.pmDictTable->aboutToShow();
    EXPECT_FALSE(form.actRank[0]->isEnabled()) << "Move Up on the first row";
    EXPECT_TRUE(form.actRank[1]->isEnabled());
    EXPECT_FALSE(form.actAddWord->isVisible());
    EXPECT_TRUE(form.actEditWord->isEnabled());
    EXPECT_FALSE(form.actPasteDefs->isVisible()) << "nothing copied yet";
    form.actCopyChinese->trigger();
    EXPECT_EQ(Clipboard().Text(), u"行"_s);
    emit form.pmDictTable->aboutToShow();
    EXPECT_FALSE(form.actPasteDefs->isVisible()) << "the copied word's own row";
    form.sgChinWords->selectRow(1);
    emit form.pmDictTable->aboutToShow();
    // Row 1 is a different entry from the one just copied, so Paste Definitions is now offered.
    EXPECT_TRUE(form.actPasteDefs->isVisible());
    EXPECT_FALSE(form.actRank[1]->isEnabled()) << "Move Down on the last row";
    EXPECT_EQ(form.actCopyPinyin->text(), u"Copy Pinyin"_s);
}

TEST_F(ResultsGridTest, RelatedSearchesFindLongerWords)
{
    TMainForm& form = Start();
    Type(u"银"_s);
    ASSERT_EQ(ResultChars().front(), u"银"_s);
    // The starting search puts * after the selected characters and switches to the Characters
    // page, where 银* finds 银行 as well as 银 itself.
    form.actRelatedSearch[0]->trigger(); // starting
    EXPECT_EQ(form.edtSearchText->text(), u"银*"_s);
    EXPECT_EQ(form.ActivePage(), TLookupPage::Characters);
    EXPECT_EQ(ResultChars(), (std::vector<QString>{u"银行"_s, u"银"_s}));
    form.sgChinWords->selectRow(0);
    // The ending search takes the newly selected row 0, 银行, and puts * in front of it.
    form.actRelatedSearch[1]->trigger(); // ending
    EXPECT_EQ(form.edtSearchText->text(), u"*银行"_s);
    EXPECT_EQ(ResultChars(), std::vector<QString>{u"银行"_s});
}

TEST_F(ResultsGridTest, RankMovesOnTheCharactersPage)
{
    TMainForm& form = Start();
    Type(u"行"_s);
    form.sgChinWords->selectRow(0);
    const int first = form.Results().RowID(0);
    // Move Down swaps rows 0 and 1; the dictionary is changed, but fDict.Saved() shows it has not
    // been written.
    form.actRank[1]->trigger(); // Move Down
    EXPECT_EQ(form.Results().RowID(1), first);
    EXPECT_EQ(form.sgChinWords->currentIndex().row(), 1) << "the selection follows the word";
    EXPECT_FALSE(fDict.Saved());
}

TEST_F(ResultsGridTest, MoveDownOnTheDefinitionsPageMovesTheDefinition)
{
    TMainForm& form = Start();
    // Each definition numbered from 1 up to GetDefCount(0) gets a rank equal to its own number.
    for (int def = 1; def <= fDict.GetDefCount(0); ++def)
        fDict.SetDefRank(def, def);
    Open(TLookupPage::Definitions);
    // The user selects the list's rows "walk" and "work".
    const TWordListModel& list = form.WordList(TLookupPage::Definitions);
    for (const QString& text : {u"walk"_s, u"work"_s}) {
        // Each text must match exactly one list row, so the selection holds two rows and the
        // results two entries.
        const std::vector<int> found = SearchDefinitionRows(list.List(), *list.Source(), text);
        ASSERT_EQ(found.size(), 1u);
        form.sgDefList->selectionModel()->select(form.sgDefList->model()->index(found[0], 0),
                                                 QItemSelectionModel::Select);
    }
    ASSERT_EQ(form.Results().rowCount(), 2);
    form.sgChinWords->selectRow(0);
    const TResultList& rows = form.Results().Rows();
    const int movedDef = rows.RowDefID(0);
    // The rank of the definition in the row below is read before the move, because Move Down must
    // give the moved definition that rank.
    const int belowRank = fDict.GetDefRank(rows.RowDefID(1));
    ASSERT_GT(movedDef, 0);
    const QString firstChars = ResultChars()[0];
    // On the Definitions page Move Down changes the definition's rank rather than the word's. The
    // row's characters, its definition ID and the selection all follow it down to row 1.
    form.actRank[1]->trigger();
    EXPECT_EQ(fDict.GetDefRank(movedDef), belowRank);
    EXPECT_EQ(ResultChars()[1], firstChars);
    EXPECT_EQ(rows.RowDefID(1), movedDef);
    EXPECT_EQ(form.sgChinWords->currentIndex().row(), 1);
}

TEST_F(ResultsGridTest, DeletingAskedFirstAndTheOnlyRowClearsTheLookUp)
{
    TMainForm& form = Start();
    const int words = fDict.GetChinWordCount();
    Type(u"银行"_s);
    ASSERT_EQ(form.Results().rowCount(), 1);
    // Cancel is queued as the answer: the delete shortcut asks once, then leaves both the
    // dictionary and the results as they were.
    fPrompts.Prompts.Expect(TPromptButton::Cancel);
    Shortcut(QKeySequence(u"Ctrl+Del"_s));
    ASSERT_EQ(fPrompts.Prompts.Asked.size(), 1u);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Caption, u"Delete Entry"_s);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Text,
              u"The selected entry will be permanently deleted from the dictionary."_s);
    EXPECT_EQ(fDict.GetChinWordCount(), words);
    EXPECT_EQ(form.Results().rowCount(), 1);

    // With OK queued the delete goes through. Removing the only row also empties the search box
    // and shows the search-results label.
    fPrompts.Prompts.Expect(TPromptButton::OK);
    form.actDeleteWord->trigger();
    EXPECT_EQ(fDict.GetChinWordCount(), words - 1);
    EXPECT_EQ(form.Results().rowCount(), 0);
    EXPECT_TRUE(form.edtSearchText->text().isEmpty());
    EXPECT_TRUE(form.lblSearchResults->isVisible());
}

TEST_F(ResultsGridTest, DeletingOneOfSeveralRowsKeepsTheOthers)
{
    TMainForm& form = Start();
    Type(u"行"_s);
    ASSERT_EQ(form.Results().rowCount(), 2);
    form.sgChinWords->selectRow(0);
    // The GetCWMandRaw text of row 1 is kept, to check that the row left after deleting row 0 is
    // that entry.
    const QString kept = fDict.GetCWMandRaw(form.Results().RowID(1));
    fPrompts.Prompts.Expect(TPromptButton::OK);
    form.actDeleteWord->trigger();
    ASSERT_EQ(form.Results().rowCount(), 1);
    EXPECT_EQ(fDict.GetCWMandRaw(form.Results().RowID(0)), kept);
    EXPECT_EQ(form.sgChinWords->currentIndex().row(), 0);
}

TEST_F(ResultsGridTest, ArrowsLinksAndTheMenuChooseTheDefinitionsToInsert)
{
    TMainForm& form = Start();
    Options().SetInsertDef1(true);
    Type(u"银行"_s);
    ASSERT_EQ(ResultChars().front(), u"银行"_s);
    form.sgChinWords->selectRow(0);
    // The mask is text with one place per definition: 1 marks a chosen one and a space leaves it
    // out, so " 1" chooses only the second. The empty string means nothing was chosen.
    const auto mask = [&] { return form.Results().Rows().RowDefMask(0); };
    Shortcut(QKeySequence(u"Right"_s)); // nothing chosen: the first
    EXPECT_EQ(mask(), u"1"_s);
    EXPECT_TRUE(RowHtml(0).contains(u"<b>bank</b>"_s)) << RowHtml(0).toStdString();
    Shortcut(QKeySequence(u"Shift+Left"_s)); // nothing before the first: cleared
    EXPECT_EQ(mask(), QString());
    Shortcut(QKeySequence(u"Left"_s)); // nothing chosen: the last
    EXPECT_EQ(mask(), u" 1"_s);
    Shortcut(QKeySequence(u"Right"_s)); // past the last: cleared
    EXPECT_EQ(mask(), QString());

    // A plain click on link 2 chooses it alone; the menu shows and changes the choice.
    form.ResultLinkActivated(form.Results().index(0, TResultsModel::colHtml), u"2"_s);
    EXPECT_EQ(mask(), u" 1"_s);
    emit form.pmDictTable->aboutToShow();
    EXPECT_TRUE(form.pmDefinitions->menuAction()->isVisible());
    emit form.pmDefinitions->aboutToShow();
    auto* first = form.pmDefinitions->findChild<QAction*>(u"pmiDef1"_s);
    auto* second = form.pmDefinitions->findChild<QAction*>(u"pmiDef2"_s);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text(), u"bank"_s);
    EXPECT_TRUE(second->isChecked());
    // Triggering the unchecked first definition adds it to the choice, so both places are now
    // marked.
    first->trigger();
    EXPECT_EQ(mask(), u"11"_s);

    // Without definitions inserted the choice is not offered.
    Options().SetInsertDef1(false);
    emit form.pmDictTable->aboutToShow();
    EXPECT_FALSE(form.pmDefinitions->menuAction()->isVisible());
}

TEST_F(ResultsGridTest, FinalToneOverrideOnAWordEndingInYi)
{
    // The entry is added to the builder before Start(), so the dictionary the form opens holds a
    // word ending in 一.
    AddEntry(fBuilder, {u"统一"_s, u"統一"_s, u"tong3 yi1"_s, u"tung2 jat1"_s, 50, {u"to unify"_s}});
    TMainForm& form = Start();
    Type(u"统一"_s);
    ASSERT_EQ(ResultChars().front(), u"统一"_s);
    form.sgChinWords->selectRow(0);
    emit form.pmDictTable->aboutToShow();
    ASSERT_TRUE(form.actFinalTone[0]->isVisible());
    const auto reading = [&] { return QString(form.Results().RowData(0).Romanization).remove(QChar(0x1F)); };
    const QString before = reading();
    ASSERT_EQ(before, u"tǒngyī"_s);
    // Alt+Up, sent to the search box, switches the final 一 to the second tone. The override is a
    // toggle, so the next press gives back the dictionary's reading.
    QTest::keySequence(form.edtSearchText, QKeySequence(u"Alt+Up"_s));
    EXPECT_EQ(reading(), u"tǒngyí"_s);
    EXPECT_TRUE(form.actFinalTone[0]->isChecked());
    QTest::keySequence(form.edtSearchText, QKeySequence(u"Alt+Up"_s)); // a second press: the dictionary's
    EXPECT_EQ(reading(), before);

    // Hidden on a word that does not end in 一 or 不.
    form.ClearLookup();
    Type(u"银行"_s);
    form.sgChinWords->selectRow(0);
    emit form.pmDictTable->aboutToShow();
    EXPECT_FALSE(form.actFinalTone[0]->isVisible());
}

TEST_F(ResultsGridTest, CompactViewPopsUpItsResultsAndClearClosesThem)
{
    TMainForm& form = Start();
    // Compact view hides the menu bar and keeps the results closed until a search pops them up,
    // growing the window.
    form.actMiniView->trigger();
    EXPECT_TRUE(form.MiniViewMode);
    EXPECT_FALSE(form.menuBar()->isVisible());
    EXPECT_FALSE(form.MiniPoppedUp);
    const int closedHeight = form.height();
    Type(u"银行"_s);
    EXPECT_TRUE(form.MiniPoppedUp);
    EXPECT_TRUE(form.sgChinWords->isVisible());
    EXPECT_GT(form.height(), closedHeight);
    QTest::keyClick(form.edtSearchText, Qt::Key_Escape); // Clear
    EXPECT_FALSE(form.MiniPoppedUp);
    EXPECT_FALSE(form.sgChinWords->isVisible());
    EXPECT_EQ(form.height(), closedHeight);
    QTest::keySequence(form.edtSearchText,
                       QKeySequence(u"Ctrl+Alt+F"_s)); // the shortcut works without the menu bar
    EXPECT_FALSE(form.MiniViewMode);
    EXPECT_TRUE(form.menuBar()->isVisible());
    EXPECT_FALSE(form.actMiniView->isChecked());
}

TEST_F(ResultsGridTest, DisplaySettingsChangeTheRows)
{
    TMainForm& form = Start();
    Type(u"银行"_s);
    ASSERT_FALSE(RowHtml(0).contains(u"[銀行]"_s));
    // The dialog works on Options() and writes to it when OK is clicked. UpdateDisplay is then
    // called so the rows are built again with the new settings.
    TfrmDisplaySettings dialog(Options(), &form);
    dialog.chkSimpAndTrad->setChecked(true);
    TQVFont rom = dialog.Font(TfrmDisplaySettings::fkRom);
    rom.Size = 17;
    dialog.SetFont(TfrmDisplaySettings::fkRom, rom);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Options().DisplaySimpAndTrad());
    EXPECT_EQ(Options().DisplayFontRom().Size, 17.0f);
    form.UpdateDisplay();
    EXPECT_TRUE(RowHtml(0).contains(u"[銀行]"_s)) << RowHtml(0).toStdString();
}

TEST_F(ResultsGridTest, CopiedChineseInAnotherProgramFillsTheResults)
{
    // The fake clipboard and clock are put in place before Start() so the form watches them.
    TFakeClipboard clipboard;
    TFakeClock clock;
    SetClipboard(&clipboard);
    SetClock(&clock);
    TMainForm& form = Start();
    form.MainScreenSeen = true;
    clipboard.Copy(u"hello"_s, 7);
    // Switching the monitor on looks up what is already on the clipboard; "hello" gives no rows.
    form.actToolsWatchClipBd->trigger(); // on: what is on the clipboard is looked up at once
    EXPECT_TRUE(form.actToolsWatchClipBd->isChecked());
    EXPECT_EQ(form.Results().rowCount(), 0);
    clock.Advance(2000);
    clipboard.Copy(u"银行"_s, 7);
    EXPECT_EQ(ResultChars(), std::vector<QString>{u"银行"_s});
    // The test platform has no tray: the status bar says so once.
    EXPECT_EQ(form.StatusText(), u"Clipboard text found (this desktop shows no notifications)"_s);
    // The grid's own copies are not looked up.
    form.actCopyEntry->trigger();
    EXPECT_EQ(ResultChars(), std::vector<QString>{u"银行"_s});
    clock.Advance(2000);
    clipboard.Copy(u"我在银行工作"_s, 8);
    // A copied sentence is split into its words, one row each, in the order they appear.
    EXPECT_EQ(ResultChars(), (std::vector<QString>{u"我"_s, u"在"_s, u"银行"_s, u"工作"_s}));
    // The second find shows the plain message, the note about notifications having been given
    // already.
    EXPECT_EQ(form.StatusText(), u"Clipboard text found"_s);
    // The form is destroyed before the services it watches are unplugged.
    fForm.reset();
    SetClipboard(nullptr);
    SetClock(nullptr);
}

} // namespace
} // namespace qv::test
