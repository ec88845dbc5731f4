// The main window driven as a person would: typing into the search box, switching pages,
// reading the results.

#include "core/services/cancel_flag.h"
#include "core/services/clipboard_service.h"
#include "core/shell/lookup_text.h"
#include "gui/shell/progress_window.h"
#include "gui/shell/welcome_window.h"
#include "gui/shell/word_list_model.h"
#include "gui_fixture.h"
#include "platform/single_instance.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

// A first start with empty settings: the search box has focus, the status bar greets, and the
// search button stays hidden, since it only shows in wildcard mode.
TEST_F(MainWindowTest, StartsWithFocusInTheSearchBoxAndTheWelcome)
{
    TMainForm& form = Start();
    EXPECT_EQ(form.windowTitle(), u"Quorvel"_s);
    // No earlier run: larger than the default size, to show a useful list and results.
    EXPECT_GT(form.height(), 369);
    EXPECT_TRUE(form.edtSearchText->hasFocus());
    EXPECT_EQ(form.StatusText(), u"Welcome to Quorvel!"_s);
    EXPECT_FALSE(form.btnSearch->isVisible());
    EXPECT_TRUE(Options().StartupComplete());
    EXPECT_EQ(form.Results().rowCount(), 0);
    EXPECT_TRUE(fPrompts.Prompts.Asked.empty()); // one target only: nothing to choose

    // Ctrl+Tab moves through the word lists; Ctrl+L hides and shows them.
    const TLookupPage first = form.ActivePage();
    // Ctrl+Tab goes to NextLookupPage of whichever page was active, not to a fixed page.
    QTest::keySequence(&form, QKeySequence(u"Ctrl+Tab"_s));
    EXPECT_EQ(form.ActivePage(), NextLookupPage(first));
    QTest::keySequence(&form, QKeySequence(u"Ctrl+L"_s));
    EXPECT_FALSE(form.pgcWordLists->isVisible());
    QTest::keySequence(&form, QKeySequence(u"Ctrl+L"_s));
    EXPECT_TRUE(form.pgcWordLists->isVisible());
}

// Chinese typed on the Characters page keeps that page; the stored reading "yin2 hang2" is shown
// with tone marks, and the definitions are numbered and joined by semicolons.
TEST_F(MainWindowTest, TypingCharactersShowsTheWordWithItsReading)
{
    TMainForm& form = Start();
    Type(u"银行"_s);
    EXPECT_EQ(form.ActivePage(), TLookupPage::Characters);
    ASSERT_EQ(ResultChars(), std::vector<QString>{u"银行"_s});
    const QString html = RowHtml(0);
    EXPECT_TRUE(html.contains(u"银行"_s));
    EXPECT_TRUE(html.contains(u"yínháng"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"1. bank; 2. banking"_s)) << html.toStdString();
    EXPECT_TRUE(form.sgChinWords->isVisible());
    // The single result row is also made the current row of the grid.
    EXPECT_EQ(form.sgChinWords->currentIndex().row(), 0);

    // Esc clears the look-up.
    QTest::keyClick(form.edtSearchText, Qt::Key_Escape);
    EXPECT_TRUE(form.edtSearchText->text().isEmpty());
    EXPECT_EQ(form.Results().rowCount(), 0);
}

// The reading is typed without tone numbers and with a space, yet it matches the stored "yin2
// hang2".
TEST_F(MainWindowTest, TypingRomanizationOnTheRomanizationPage)
{
    TMainForm& form = Start();
    form.SetActivePage(TLookupPage::Romanization);
    Type(u"yin hang"_s);
    EXPECT_EQ(ResultChars(), std::vector<QString>{u"银行"_s});
    // "v" stands for ü.
    QTest::keyClick(form.edtSearchText, Qt::Key_Escape);
    Type(u"lv4"_s);
    EXPECT_EQ(ResultChars(), std::vector<QString>{u"绿"_s});
    // Letters typed on the Characters page switch to the romanization page.
    QTest::keyClick(form.edtSearchText, Qt::Key_Escape);
    form.SetActivePage(TLookupPage::Characters);
    // The Latin keys move the look-up to the Romanization page. The result holds 银 alone, not 银行
    // whose reading also starts with yin2.
    Type(u"yin2"_s);
    EXPECT_EQ(form.ActivePage(), TLookupPage::Romanization);
    EXPECT_EQ(ResultChars(), std::vector<QString>{u"银"_s});
}

TEST_F(MainWindowTest, TypingADefinitionOnTheDefinitionsPage)
{
    TMainForm& form = Start();
    // The tab is clicked at its centre on the tab bar, as a person would, rather than set through
    // SetActivePage.
    QTest::mouseClick(form.pgcWordLists->tabBar(), Qt::LeftButton, {},
                      form.pgcWordLists->tabBar()->tabRect(int(TLookupPage::Definitions)).center());
    ASSERT_EQ(form.ActivePage(), TLookupPage::Definitions);
    // The tab is named after the dictionary's language list, "English=1" in the fixture.
    EXPECT_EQ(form.pgcWordLists->tabText(int(TLookupPage::Definitions)), u"English"_s);
    Type(u"bank"_s);
    EXPECT_EQ(ResultChars(), std::vector<QString>{u"银行"_s});
    // Clicking a row of the list shows its words.
    QListView* list = form.sgDefList;
    // SearchDefinitionRows finds the list rows for "walk", and the first of them is clicked. Only
    // the 行 read xing2 has the definition "to walk", so one row comes back, not both entries for
    // 行.
    const QModelIndex walk = list->model()->index(
        int(SearchDefinitionRows(form.WordList(TLookupPage::Definitions).List(),
                                 *form.WordList(TLookupPage::Definitions).Source(), u"walk"_s)
                .front()),
        0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(walk).center());
    EXPECT_EQ(ResultChars(), std::vector<QString>{u"行"_s});
}

// A trailing * switches to wildcard mode: the search button appears and nothing is searched until
// Enter.
TEST_F(MainWindowTest, WildcardSearchRunsOnEnter)
{
    TMainForm& form = Start();
    Type(u"银*"_s);
    EXPECT_TRUE(form.WildcardMode());
    EXPECT_TRUE(form.btnSearch->isVisible());
    EXPECT_EQ(form.Results().rowCount(), 0);
    QTest::keyClick(form.edtSearchText, Qt::Key_Return);
    // Both words match 银*; 银行 has rank 5 and 银 has rank 20, so 银行 comes first.
    EXPECT_EQ(ResultChars(), (std::vector<QString>{u"银行"_s, u"银"_s})); // by rank
    QTest::keyClick(form.edtSearchText, Qt::Key_Escape);
    EXPECT_FALSE(form.WildcardMode());
}

// A phrase with no dictionary entry of its own is split into dictionary words, and 银行 is kept
// whole rather than split into 银 and 行.
TEST_F(MainWindowTest, PhraseThatIsNoWordShowsItsWords)
{
    Start();
    Type(u"我在银行工作"_s);
    EXPECT_EQ(ResultChars(), (std::vector<QString>{u"我"_s, u"在"_s, u"银行"_s, u"工作"_s}));
    EXPECT_TRUE(RowHtml(3).contains(u"gōngzuò"_s)) << RowHtml(3).toStdString();
    // A character the dictionary lacks stands as a row of its own.
    QTest::keyClick(fForm->edtSearchText, Qt::Key_Escape);
    Type(u"我们在银行"_s);
    EXPECT_EQ(ResultChars(), (std::vector<QString>{u"我"_s, u"们"_s, u"在"_s, u"银行"_s}));
    EXPECT_TRUE(RowHtml(1).contains(u"NOT FOUND IN DICTIONARY"_s));
    // Punctuation of a pasted sentence is no row.
    QTest::keyClick(fForm->edtSearchText, Qt::Key_Escape);
    Type(u"我在银行。"_s);
    EXPECT_EQ(ResultChars(), (std::vector<QString>{u"我"_s, u"在"_s, u"银行"_s}));
}

TEST_F(MainWindowTest, ResultsFollowEveryKeystroke)
{
    // Typing on until the same list row stays selected, Backspace and a trailing space all keep
    // the results on screen.
    AddEntry(fBuilder, {u"学习"_s, u"學習"_s, u"xue2 xi2"_s, u"hok6 zaap6"_s, 6, {u"to learn"_s}});
    TMainForm& form = Start();
    form.SetActivePage(TLookupPage::Romanization);
    // Four spellings of the same reading are tried: tone numbers without a space, tone numbers
    // with a space, toneless with a trailing space, and toneless. After each one a Backspace must
    // still leave the single result.
    for (const QString& typed : {u"yin2hang2"_s, u"xue2 xi2"_s, u"yinhang "_s, u"xuexi"_s}) {
        Type(typed);
        EXPECT_EQ(form.Results().rowCount(), 1) << typed.toStdString();
        EXPECT_TRUE(form.sgChinWords->isVisible()) << typed.toStdString();
        QTest::keyClick(form.edtSearchText, Qt::Key_Backspace);
        QTest::qWait(20);
        EXPECT_EQ(form.Results().rowCount(), 1) << typed.toStdString() << " and Backspace";
        QTest::keyClick(form.edtSearchText, Qt::Key_Escape);
    }
    EXPECT_EQ(form.windowTitle(), u"Quorvel"_s);
    Type(u"yin2hang2"_s);
    // The window title carries the typed text only while a look-up is on screen.
    EXPECT_EQ(form.windowTitle(), u"yin2hang2 – Quorvel"_s);
    QTest::keyClick(form.edtSearchText, Qt::Key_Escape);

    // Cantonese readings on the Jyutping page.
    Options().SetRomScheme(26);
    form.UpdateDisplay();
    Type(u"ngan4 hong4"_s);
    EXPECT_EQ(ResultChars(), std::vector<QString>{u"银行"_s});
}

TEST_F(MainWindowTest, EitherScriptFindsTheWord)
{
    TMainForm& form = Start();
    // A word typed in traditional characters finds the entry shown in simplified form.
    Type(u"銀行"_s);
    EXPECT_EQ(ResultChars(), std::vector<QString>{u"银行"_s});
    EXPECT_FALSE(RowHtml(0).contains(u"NOT FOUND"_s));
    QTest::keyClick(form.edtSearchText, Qt::Key_Escape);
    QTest::keySequence(&form, QKeySequence(u"Ctrl+H"_s)); // traditional
    Type(u"银行"_s);
    // After Ctrl+H the same word typed in simplified characters is shown in traditional
    // characters: the display follows the chosen set, not the script typed.
    EXPECT_EQ(ResultChars(), std::vector<QString>{u"銀行"_s});
}

TEST_F(MainWindowTest, EnglishTypedOnThePinyinPageGoesToTheEnglishPage)
{
    TMainForm& form = Start();
    form.SetActivePage(TLookupPage::Romanization);
    // English letters that read as no romanization move the look-up to the Definitions page.
    Type(u"bank"_s);
    EXPECT_EQ(form.ActivePage(), TLookupPage::Definitions);
    EXPECT_EQ(ResultChars(), std::vector<QString>{u"银行"_s});
    // Esc returns to the page the look-up started on.
    QTest::keyClick(form.edtSearchText, Qt::Key_Escape);
    EXPECT_EQ(form.ActivePage(), TLookupPage::Romanization);
    // Nothing matches: the results pane and the status bar say so.
    Type(u"zzzzzq"_s);
    EXPECT_EQ(form.Results().rowCount(), 0);
    // With no match, the results label and the status bar show the same message, with the typed
    // text in curly quotes.
    EXPECT_EQ(form.lblSearchResults->text(), u"No matches for “zzzzzq”."_s);
    EXPECT_EQ(form.StatusText(), u"No matches for “zzzzzq”."_s);
}

TEST_F(MainWindowTest, CopyGivesTheRowAsText)
{
    TMainForm& form = Start();
    Type(u"银行"_s);
    // "Copy All" copies the row as it reads; Ctrl+C copies the entry's fields for a table.
    form.actCopyAll->trigger();
    // The whole row as displayed: characters, tone-marked reading, an em dash, then the numbered
    // definitions.
    EXPECT_EQ(Clipboard().Text(), u"银行 yínháng — 1. bank; 2. banking"_s);
    form.sgChinWords->setFocus();
    QTest::keySequence(form.sgChinWords, QKeySequence::Copy);
    // The grid's copy gives only the characters and the reading, separated by a tab.
    EXPECT_EQ(Clipboard().Text(), u"银行\tyínháng"_s);
}

TEST_F(MainWindowTest, MoreThanAThousandResultsAreCut)
{
    // 1200 added words, each a single character from U+5000 upwards and each read shi4. No sample
    // entry reads shi4, so the search matches exactly these 1200.
    for (int i = 0; i < 1200; ++i)
        AddEntry(fBuilder, {QString(QChar(char16_t(0x5000 + i))),
                            QString(QChar(char16_t(0x5000 + i))),
                            u"shi4"_s,
                            u"si6"_s,
                            100 + i,
                            {u"a thing"_s}});
    TMainForm& form = Start();
    form.SetActivePage(TLookupPage::Romanization);
    Type(u"shi4"_s);
    EXPECT_EQ(form.Results().rowCount(), kMaxResultRows);
    // kMaxResultRows rows are kept; the status bar gives both the shown count and the full count.
    EXPECT_EQ(form.StatusText(),
              u"Search results have been truncated: the first 1000 of 1200 words are shown."_s);
}

TEST_F(MainWindowTest, DisplayMenuChangesSchemeAndCharacters)
{
    TMainForm& form = Start();
    TWordListModel& romList = form.WordList(TLookupPage::Romanization);
    // The Romanization page is visited once so that its list is filled and enabled before the
    // scheme changes.
    form.SetActivePage(TLookupPage::Romanization);
    form.SetActivePage(TLookupPage::Characters);
    ASSERT_TRUE(romList.List().Enabled());
    Options().SetRomScheme(26);
    form.UpdateDisplay();
    // The romanization list waits until its page shows again.
    EXPECT_FALSE(romList.List().Enabled());
    form.SetActivePage(TLookupPage::Romanization);
    EXPECT_TRUE(romList.List().Enabled());
    // The first row now reads as Cantonese, with its syllables joined by a hyphen.
    EXPECT_EQ(romList.data(romList.index(0)), u"gung1-zok3"_s);
    EXPECT_EQ(form.pgcWordLists->tabText(int(TLookupPage::Romanization)), u"Jyutping"_s);

    form.SetActivePage(TLookupPage::Characters);
    Type(u"银行"_s);
    ASSERT_EQ(form.Results().rowCount(), 1);
    EXPECT_TRUE(RowHtml(0).contains(u"ngan4-hong4"_s)) << RowHtml(0).toStdString();
    // Ctrl+H: traditional characters.
    QTest::keySequence(&form, QKeySequence(u"Ctrl+H"_s));
    EXPECT_EQ(Options().CharacterSet(), 2);
    EXPECT_TRUE(RowHtml(0).contains(u"銀行"_s));

    // Show Both Readings: the Mandarin reading follows the Cantonese one, and stays on restart.
    QAction* both = nullptr;
    // The action is found by its menu text; if several actions had that text, the last one would
    // be taken.
    for (QAction* action : form.findChildren<QAction*>())
        if (action->text() == u"Show Both Readings"_s)
            both = action;
    ASSERT_NE(both, nullptr);
    both->trigger();
    EXPECT_TRUE(Options().ShowBothReadings());
    const QString html = RowHtml(0);
    EXPECT_TRUE(html.contains(u"ngan4-hong4"_s) && html.contains(u"yínháng"_s)) << html.toStdString();
    // In the row the Cantonese reading comes before the Mandarin one.
    EXPECT_LT(html.indexOf(u"ngan4-hong4"_s), html.indexOf(u"yínháng"_s));
}

TEST_F(MainWindowTest, WelcomeScreenOnFirstActivationUntilTurnedOff)
{
    // With fWelcomeScreen set, Start leaves the welcome option as it is, so the welcome screen may
    // open.
    fWelcomeScreen = true;
    TMainForm& form = Start();
    // QTRY_VERIFY waits, because the welcome window only appears once the main window has been
    // activated.
    QTRY_VERIFY(form.findChild<TfrmWelcome*>() != nullptr);
    TfrmWelcome* welcome = form.findChild<TfrmWelcome*>();
    EXPECT_TRUE(welcome->isVisible());
    welcome->cbDontShowAgain->setChecked(true);
    welcome->close();
    EXPECT_FALSE(Options().ShowWelcomeScreen());
}

TEST_F(MainWindowTest, FirstStartWritesTheDefaultSettingsAtShutdown)
{
    const QString file = fUserDir.filePath(u"Quorvel.ini"_s);
    ASSERT_FALSE(QFile::exists(file));
    // This keeps Start from setting ShowWelcomeScreen, so no option differs from a first start.
    fWelcomeScreen = true;
    TMainForm& form = Start();
    EXPECT_FALSE(QFile::exists(file)); // nothing is written while the program runs
    // Closing the form writes the settings file with its default sections.
    EXPECT_TRUE(form.close());
    ASSERT_TRUE(QFile::exists(file));
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ini.readAll());
    EXPECT_TRUE(text.contains(u"[Current Style]"_s));
    EXPECT_TRUE(text.contains(u"[Main Form]"_s));
}

TEST_F(MainWindowTest, StartupLoadsTheDictionaryFile)
{
    TMainForm& form = Start();
    // fDict is the program's dictionary. After start-up it holds the nine sample words read from
    // MainDict.qv1 and counts as saved.
    EXPECT_EQ(fDict.GetChinWordCount(), int(SampleEntries().size()));
    EXPECT_TRUE(fDict.Saved());
    EXPECT_EQ(fDict.LoadedFileName(), fUserDir.filePath(u"MainDict.qv1"_s));
    EXPECT_EQ(form.pgcWordLists->tabText(int(TLookupPage::Definitions)), u"English"_s);
}

TEST_F(MainWindowTest, ShutdownAsksToSaveTheDictionaryWithProgress)
{
    // Enough words for a save of several chunks, so that it reports progress on the way.
    for (int i = 0; i < 3000; ++i)
        AddEntry(fBuilder, {QString(QChar(char16_t(0x5000 + i))),
                            QString(QChar(char16_t(0x5000 + i))),
                            u"shi4"_s,
                            u"si6"_s,
                            100 + i,
                            {u"a thing of some length"_s}});
    TMainForm& form = Start();
    // Marking the dictionary unsaved makes closing ask whether to save it.
    fDict.SetSaved(false); // as after an edit
    const QString file = fUserDir.filePath(u"MainDict.qv1"_s);
    const QDateTime before = QFileInfo(file).lastModified();

    fPrompts.Prompts.Expect(TPromptButton::Cancel);
    EXPECT_FALSE(form.close()); // Cancel keeps the program open

    // Yes saves with the progress window; its Cancel stops the save and the program stays open.
    bool progressShown = false;
    // A zero-interval timer fires each time events are processed, including while the save runs
    // inside close. Once the progress window is visible, it records the window's title and presses
    // its Cancel.
    QTimer pressCancel;
    pressCancel.setInterval(0);
    QObject::connect(&pressCancel, &QTimer::timeout, [&] {
        if (ProgressFormExists() && ProgressForm().isVisible()) {
            progressShown = ProgressForm().windowTitle() == u"Saving Dictionary..."_s;
            QTest::mouseClick(ProgressForm().btnCancel, Qt::LeftButton);
        }
    });
    pressCancel.start();
    fPrompts.Prompts.Expect(TPromptButton::Yes);
    EXPECT_FALSE(form.close());
    pressCancel.stop();
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(ProgressFormExists()); // released after the save
    EXPECT_FALSE(fDict.Saved());
    // The cancelled save leaves the dictionary unsaved and the old file untouched.
    EXPECT_EQ(QFileInfo(file).lastModified(), before); // the old file stays as it was

    fPrompts.Prompts.Expect(TPromptButton::Yes);
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(fDict.Saved());
    EXPECT_TRUE(QFile::exists(fUserDir.filePath(u"BackupDict.qv1"_s)));
    // Three prompts, one for each close; the first one is the save question.
    ASSERT_EQ(fPrompts.Prompts.Asked.size(), 3u);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Caption, u"Save Dictionary"_s);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Text, u"Do you wish to save the dictionary?"_s);
}

TEST_F(MainWindowTest, SecondStartBringsTheRunningWindowForward)
{
    // The primary instance listens on a path in a temporary folder, and Start hands it to the form
    // through fInstance.
    QTemporaryDir socketDir;
    TSingleInstance running(socketDir.filePath(u"instance"_s));
    ASSERT_EQ(running.Start(), TSingleInstance::TRole::Primary);
    fInstance = &running;
    TMainForm& form = Start();
    form.showMinimized();
    ASSERT_TRUE(SpinUntil([&] { return form.isMinimized(); }));

    TSingleInstance second(socketDir.filePath(u"instance"_s));
    ASSERT_EQ(second.Start(), TSingleInstance::TRole::Secondary);
    // A second start on the same path becomes Secondary and forwards its command line to the
    // running program instead of opening a window.
    EXPECT_TRUE(second.ForwardCommandLine({u"notes.txt"_s}, socketDir.path()));
    // The forwarded command brings the minimised window back to the front, and only one main
    // window exists.
    EXPECT_TRUE(SpinUntil([&] { return !form.isMinimized() && form.isVisible(); }));
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows += qobject_cast<TMainForm*>(widget) != nullptr ? 1 : 0;
    EXPECT_EQ(windows, 1);
    // The form is destroyed here, while `running`, which fInstance points to, still exists;
    // otherwise TearDown would destroy the form only after `running` is gone.
    fForm.reset();
}

} // namespace
} // namespace qv::test
