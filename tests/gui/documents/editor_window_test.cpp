// The document editor driven as a person would: paste and type Chinese, merge and split, undo,
// save and reopen, the recent files, known words, printing, and the main window inserting into it.

#include "core/documents/doc_layout.h"
#include "core/editor/doc_files.h"
#include "core/targets/qv_doc_app.h"
#include "editor_fixture.h"
#include "gui/documents/editor_connections.h"
#include "gui/documents/editor_hooks.h"
#include "gui/documents/epub_import_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

TEST_F(EditorWindowTest, PasteTypeSaveAndReopenFromRecentFiles)
{
    TfrmDocViewer& editor = StartEditor();
    TQVDocument& doc = editor.Doc();
    EXPECT_EQ(editor.windowTitle(), u"New Document - Quorvel Document Editor"_s);
    PasteText(editor, u"我在银行工作。"_s);
    // Words joins leading punctuation, main text and trailing punctuation, so 。 shows attached to
    // 工作.
    ASSERT_EQ(Words(doc), (QStringList{u"我"_s, u"在"_s, u"银行"_s, u"工作。"_s}));
    EXPECT_EQ(doc.Word(2)->Mandarin(), u"yin2 hang2"_s);
    EXPECT_EQ(editor.stbWords->text(), u"Document words: 4"_s);
    EXPECT_GT(editor.Layout().Lines().size(), 0u);

    // Typing at the end: a character becomes a word looked up in the dictionary, a comma trails it.
    doc.SetSelection(3, 3, inpAfterSel);
    // An input method commit delivers 绿 as a finished character, the way a Chinese input method
    // hands over text.
    QInputMethodEvent commit;
    commit.setCommitString(u"绿"_s);
    QApplication::sendEvent(editor.lstPreview, &commit);
    // The key code is 0 and only the text carries the full-width comma, so the editor must act on
    // the event's text.
    QKeyEvent comma(QEvent::KeyPress, 0, Qt::NoModifier, u"，"_s);
    QApplication::sendEvent(editor.lstPreview, &comma);
    EXPECT_EQ(Words(doc).last(), u"绿，"_s);
    EXPECT_EQ(doc.Word(4)->Mandarin(), u"lv4"_s);

    // Fixing a reading in the grid changes the word and locks it.
    auto* grid = editor.grdDoc;
    // The Romanization column is found by its header text, so the test does not depend on column
    // order; row 2 is the word 银行.
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        if (grid->model()->headerData(column, Qt::Horizontal).toString() == u"Romanization"_s) {
            ASSERT_TRUE(grid->model()->setData(grid->model()->index(2, column), u"yin2 xing2"_s));
            EXPECT_EQ(grid->model()->index(2, column).data(Qt::EditRole).toString(), u"yin2 xing2"_s);
        }
    }
    EXPECT_EQ(doc.Word(2)->Mandarin(), u"yin2 xing2"_s);
    EXPECT_TRUE(doc.Word(2)->ContentLocked());

    const QString path = UserFile(u"article.qvdoc"_s);
    // The scripted file dialogs answer the next dialog with this path, as a person choosing where
    // to save.
    fDialogs.Dialogs.Expect(path);
    editor.actSave->trigger();
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(fDialogs.Dialogs.Asked.back().Title, u"Save"_s);
    EXPECT_EQ(editor.StatusMessage(), u"Document saved."_s);
    EXPECT_TRUE(doc.Saved());
    ASSERT_GE(editor.RecentFiles().Count(), 1);
    // The recent list keeps canonical paths, so the expected path is made canonical too.
    EXPECT_EQ(editor.RecentFiles().Files()[0].Path, QFileInfo(path).canonicalFilePath());
    // A second save writes the same file without a dialog and keeps one entry.
    editor.actSave->trigger();
    EXPECT_EQ(fDialogs.Dialogs.Asked.size(), 1u);
    EXPECT_EQ(editor.RecentFiles().Count(), 1);

    // New empties the document; the recent menu keeps its single entry, which reopens the saved
    // file.
    editor.actNew->trigger();
    EXPECT_EQ(doc.WordCount(), 0);
    ASSERT_EQ(editor.mnuRecent->actions().size(), 1);
    editor.mnuRecent->actions().first()->trigger();
    EXPECT_EQ(Words(doc), (QStringList{u"我"_s, u"在"_s, u"银行"_s, u"工作。"_s, u"绿，"_s}));
    // The reading fixed by hand in the grid survives saving and reopening.
    EXPECT_EQ(doc.Word(2)->Mandarin(), u"yin2 xing2"_s);
    EXPECT_EQ(editor.windowTitle(), u"article.qvdoc - Quorvel Document Editor"_s);
}

TEST_F(EditorWindowTest, MergeSplitUndoRedo)
{
    TfrmDocViewer& editor = StartEditor();
    TQVDocument& doc = editor.Doc();
    PasteText(editor, u"我在银行工作"_s);
    doc.SetSelection(2, 2, inpAfterSel);
    // RefreshViews updates which actions are enabled for the new selection; without it the Split
    // check would see the old state.
    editor.RefreshViews(2);
    ASSERT_TRUE(editor.actSplit->isEnabled());
    editor.actSplit->trigger();
    // Splitting 银行 gives two one-character words, and each takes its own reading.
    EXPECT_EQ(Words(doc), (QStringList{u"我"_s, u"在"_s, u"银"_s, u"行"_s, u"工作"_s}));
    EXPECT_EQ(doc.Word(2)->Mandarin(), u"yin2"_s);
    doc.SetSelection(2, 3, inpNone);
    editor.RefreshViews(2);
    ASSERT_TRUE(editor.actMerge->isEnabled());
    editor.actMerge->trigger();
    EXPECT_EQ(Words(doc), (QStringList{u"我"_s, u"在"_s, u"银行"_s, u"工作"_s}));
    // Undo and redo walk the two steps: undoing the merge gives 5 words, undoing the split gives
    // 4, and redo restores the split's 5.
    editor.actUndo->trigger();
    EXPECT_EQ(doc.WordCount(), 5);
    editor.actUndo->trigger();
    EXPECT_EQ(doc.WordCount(), 4);
    editor.actRedo->trigger();
    EXPECT_EQ(doc.WordCount(), 5);
    EXPECT_EQ(editor.stbWords->text(), u"Document words: 5"_s);
}

class RecentSelectionTest : public EditorWindowTest,
                            public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(RecentSelectionTest, RememberedSelectionIsRestoredWithinTheDocument)
{
    // Each parameter pair is the document's word count and the selection index remembered for it
    // in the recent list.
    const auto [words, remembered] = GetParam();
    // A document of `words` words and a recent list that remembers `remembered` for it, written
    // before the editor starts.
    TQVDocument source(u"source"_s);
    source.New();
    for (int i = 0; i < words; ++i)
        source.Words().AddNew()->SetMainText(u"银行"_s);
    const QString path = UserFile(u"long.qvdoc"_s);
    ASSERT_TRUE(source.SaveToFile(path, false));
    QFile list(UserFile(u"Quorvel_MRU.lst"_s));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // One list line holds the canonical path followed by the remembered index in parentheses, for
    // example ".../long.qvdoc(57)".
    list.write((QFileInfo(path).canonicalFilePath() + u"(%1)\n"_s.arg(remembered)).toUtf8());
    list.close();

    TfrmDocViewer& editor = StartEditor();
    ASSERT_TRUE(editor.OpenActiveDocument(path));
    // With 60 words the remembered 57 is restored as it is; with 10 words it lies past the end and
    // min(57, 9) puts the selection on the last word.
    EXPECT_EQ(editor.Doc().SelStart(), std::min(remembered, words - 1));
}

INSTANTIATE_TEST_SUITE_P(Selections, RecentSelectionTest,
                         ::testing::Values(std::pair{60, 57}, std::pair{10, 57}));

TEST_F(EditorWindowTest, DamagedFileChangesNothingAndImportIsSavedAs)
{
    TfrmDocViewer& editor = StartEditor();
    TQVDocument& doc = editor.Doc();
    PasteText(editor, u"银行"_s);
    // Marking the pasted document as saved leaves the failure report as the only prompt the test
    // answers.
    doc.SetSaved(true);
    const QString damaged = UserFile(u"damaged.qvdoc"_s);
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x00\x01 not a document", 17);
    }
    fPrompts.Prompts.Expect(TPromptButton::OK);
    EXPECT_FALSE(editor.OpenActiveDocument(damaged));
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Caption, u"Open Document"_s);
    // A failed open leaves the pasted words, the empty path and the empty recent list exactly as
    // they were.
    EXPECT_EQ(Words(doc), QStringList{u"银行"_s});
    EXPECT_TRUE(doc.FilePath().isEmpty());
    EXPECT_EQ(editor.RecentFiles().Count(), 0);

    // An imported text keeps its own path, and "Save" asks for a document name instead of
    // writing over it.
    const QString story = UserFile(u"story.txt"_s);
    {
        QFile file(story);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(u"我在银行工作。"_s.toUtf8());
    }
    ASSERT_TRUE(editor.OpenActiveDocument(story));
    EXPECT_EQ(doc.WordCount(), 4);
    EXPECT_EQ(doc.FilePath(), story);
    fDialogs.Dialogs.Expect(QString()); // cancelled
    editor.actSave->trigger();
    ASSERT_EQ(fDialogs.Dialogs.Asked.size(), 1u);
    // The proposed name swaps the .txt of the imported file for .qvdoc.
    EXPECT_EQ(fDialogs.Dialogs.Asked[0].FileName, u"story.qvdoc"_s);
    // The imported text file is unchanged byte for byte.
    QFile file(story);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), u"我在银行工作。"_s.toUtf8());
}

TEST_F(EditorWindowTest, CancelledNewStopsNewFromClipboard)
{
    TfrmDocViewer& editor = StartEditor();
    PasteText(editor, u"银行"_s);
    // The document has unsaved changes, so NewFromClipboard asks first; answering Cancel keeps 银行
    // and never pastes 工作.
    ASSERT_FALSE(editor.Doc().Saved());
    fClipboard.Copy(u"工作"_s, 7);
    fPrompts.Prompts.Expect(TPromptButton::Cancel);
    editor.NewFromClipboard();
    EXPECT_EQ(Words(editor.Doc()), QStringList{u"银行"_s});
    EXPECT_TRUE(fPrompts.Prompts.AllAnswered());
}

TEST_F(EditorWindowTest, MarkingKnownAsksForSeveralWordsOnly)
{
    TfrmDocViewer& editor = StartEditor();
    TQVDocument& doc = editor.Doc();
    PasteText(editor, u"我在银行"_s);
    doc.SetSelection(2, 2, inpAfterSel);
    fPrompts.Prompts.Expect(TPromptButton::No); // hide details of known words? asked once
    editor.MarkKnownCommand(true);
    EXPECT_TRUE(doc.Word(2)->IsKnown());
    EXPECT_TRUE(Dictionary().GetMandIsKnown(u"银行"_s, u"yin2 hang2"_s));
    ASSERT_EQ(fPrompts.Prompts.Asked.size(), 1u);
    // With two words selected a confirmation is asked each time; with one word, only the single
    // question about hiding details came up.
    doc.SetSelection(0, 1, inpNone);
    fPrompts.Prompts.Expect(TPromptButton::OK);
    editor.MarkKnownCommand(true);
    EXPECT_EQ(fPrompts.Prompts.Asked.size(), 2u);
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Text, u"Selected words will be marked as known"_s);
    EXPECT_TRUE(doc.Word(0)->IsKnown() && doc.Word(1)->IsKnown());
}

TEST_F(EditorWindowTest, PrintsThePagesThroughThePrintDialog)
{
    TfrmDocViewer& editor = StartEditor();
    PasteText(editor, u"我在银行工作。"_s);
    // The fixture's print chooser writes a PDF to this file instead of showing a print dialog, and
    // records the page count it was given.
    fPrinter.FileName = UserFile(u"printed.pdf"_s);
    editor.actPrint->trigger();
    EXPECT_EQ(fPrinter.Pages, 1);
    QFile pdf(fPrinter.FileName);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // PDF files begin with the bytes "%PDF-", so this shows a real PDF was written.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(EditorWindowTest, MainWindowInsertsIntoTheEditor)
{
    // Only the main window is started here, so the editor window is not shown yet.
    TMainForm& form = Start();
    // The own editor is the target; with no editor window, Connect(false) does not ask.
    TQVDocApp target;
    EXPECT_FALSE(target.Connect(false));
    EXPECT_TRUE(fPrompts.Prompts.Asked.empty());

    TfrmDocViewer& editor = form.Editor();
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    EXPECT_TRUE(target.Connect(false));
    // Inserting with a default font and tone profile adds the quotation mark as the document's
    // only word.
    target.InsertChinOnly(u"“"_s, TQVFont{}, TQVToneProfile{});
    EXPECT_EQ(Words(editor.Doc()), QStringList{u"“"_s});

    Type(u"银行"_s);
    ASSERT_GE(form.Results().rowCount(), 1);
    // Selecting the first result gives "Insert Selected Word" a word to insert.
    form.sgChinWords->setCurrentIndex(form.Results().index(0, 0));
    QAction* insert = nullptr;
    for (QAction* action : form.findChildren<QAction*>())
        if (action->text() == u"Insert Selected Word"_s)
            insert = action;
    ASSERT_NE(insert, nullptr);
    insert->trigger();
    // Two words: the quotation mark inserted earlier and 银行.
    ASSERT_EQ(editor.Doc().WordCount(), 2);
    EXPECT_EQ(editor.Doc().Word(1)->MainText(), u"银行"_s);
    EXPECT_EQ(editor.stbWords->text(), u"Document words: 2"_s);

    // The word selected in the editor is what the main window looks up.
    TWordInfo info;
    // After the insert the editor's selection is on 银行, and that selection is what the main window
    // reads back.
    ASSERT_TRUE(target.GetFieldContents(info));
    EXPECT_EQ(info.Items[0].Text, u"银行"_s);
}

TEST_F(EditorWindowTest, DocumentsFromOutsideAreCheckedAsTheFileTheyName)
{
    TfrmDocViewer& editor = StartEditor();
    const QString notes = UserFile(u"notes.txt"_s);
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("plain text");
    }
    const QString fake = UserFile(u"fake.qvdoc"_s);
    // fake.qvdoc only links to a text file; the editor judges the link target, refuses it without
    // a prompt and adds nothing to the recent list.
    ASSERT_TRUE(QFile::link(notes, fake));
    EXPECT_FALSE(editor.OpenDocumentFromOutside(fake));
    EXPECT_TRUE(fPrompts.Prompts.Asked.empty());
    EXPECT_EQ(editor.RecentFiles().Count(), 0);

    TQVDocument source(u"source"_s);
    source.New();
    source.Words().AddNew()->SetMainText(u"银行"_s);
    const QString real = UserFile(u"real.qvdoc"_s);
    ASSERT_TRUE(source.SaveToFile(real, false));
    const QString alias = UserFile(u"alias.qvdoc"_s);
    ASSERT_TRUE(QFile::link(real, alias));
    ASSERT_TRUE(editor.OpenDocumentFromOutside(alias));
    // Opening through a link records the canonical path of the real file, not the link's name.
    EXPECT_EQ(editor.Doc().FilePath(), QFileInfo(real).canonicalFilePath());
}

TEST_F(EditorWindowTest, ExportsProposeTheNameAndSayWhenTheyFail)
{
    TfrmDocViewer& editor = StartEditor();
    PasteText(editor, u"银行"_s);
    EXPECT_FALSE(editor.actExportMenu->isVisible()); // no export code has joined
    bool succeed = false;
    TEditorExportRequest seen;
    // The hook records each request it gets and returns `succeed`, so the test decides whether an
    // export works.
    SetEditorExportHook({[&](TQVDocument&, const TEditorExportRequest& request, QWidget*) {
                             seen = request;
                             return succeed;
                         },
                         {}});
    // The first export gets a file name and then an OK for its failure report.
    fDialogs.Dialogs.Expect(UserFile(u"out.pdf"_s));
    fPrompts.Prompts.Expect(TPromptButton::OK);
    editor.ExportCommand(TEditorExportKind::PDF);
    EXPECT_EQ(fDialogs.Dialogs.Asked.back().Title, u"Export"_s);
    EXPECT_TRUE(fDialogs.Dialogs.Asked.back().FileName.startsWith(u"ExportDoc ("_s));
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Caption, u"Export"_s); // the failure is reported
    // A failed export offers nothing to open.
    EXPECT_TRUE(fDialogs.Dialogs.Opened.empty());

    succeed = true;
    fDialogs.Dialogs.Expect(UserFile(u"out.pdf"_s));
    // Yes answers the question whether to open the exported file, which is then passed to the
    // dialogs as opened.
    fPrompts.Prompts.Expect(TPromptButton::Yes);
    editor.ExportCommand(TEditorExportKind::PDF);
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Caption, u"Open Exported Document?"_s);
    EXPECT_EQ(fDialogs.Dialogs.Opened, std::vector<QString>{UserFile(u"out.pdf"_s)});
    // The next export proposes the last one's name with its own extension.
    fDialogs.Dialogs.Expect(QString());
    editor.ExportCommand(TEditorExportKind::HTML);
    EXPECT_EQ(fDialogs.Dialogs.Asked.back().FileName, u"out.html"_s);
    // The cancelled HTML export never reached the hook, so the last request it saw is still the
    // PDF one.
    EXPECT_EQ(seen.Kind, TEditorExportKind::PDF);
    SetEditorExportHook({});
}

// Answers the import window once it shows: optionally asks for a PDF, then presses OK.
void PressImportOK(bool SavePdf)
{
    // A 10 ms poll, because the import window only appears after the file dialog; the timer is
    // allocated on the heap so it outlives this function, and ticks before the window is visible
    // just return.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, SavePdf] {
        auto* form = qobject_cast<TfrmEpubHTML*>(QApplication::activeModalWidget());
        if (form == nullptr || !form->isVisible())
            return;
        // The poll is scheduled for deletion as soon as it has found the window.
        poll->deleteLater();
        form->chkSavePdf->setChecked(SavePdf);
        // If OK is disabled, the window's message explains why; the ASSERT only leaves the lambda.
        ASSERT_TRUE(form->btnOK->isEnabled()) << form->lblMessage->text().toStdString();
        form->btnOK->click();
    });
    poll->start(10);
}

TEST_F(EditorWindowTest, ImportsBooksAndTextsThroughTheImportWindow)
{
    TfrmDocViewer& editor = StartEditor();
    TQVDocument& doc = editor.Doc();
    ConnectEditorWindows();
    const QString story = UserFile(u"story.html"_s);
    {
        QFile file(story);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(u"<html><body><p>我在银行工作。</p></body></html>"_s.toUtf8());
    }
    // "Import ePub/HTML..." appends to the open document, which keeps its path.
    PasteText(editor, u"银行"_s);
    fDialogs.Dialogs.Expect(story);
    // The file dialog's answer and the OK for the end prompt are queued, and the poll is armed,
    // before the trigger opens the modal windows.
    fPrompts.Prompts.Expect(TPromptButton::OK);
    PressImportOK(false);
    editor.actImportEpub->trigger();
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Caption, u"Import Ended"_s);
    EXPECT_EQ(Words(doc).first(), u"银行"_s);
    // Five words: the pasted 银行 followed by the four words of the HTML paragraph.
    EXPECT_EQ(Words(doc).size(), 5) << Words(doc).join(u' ').toStdString();
    EXPECT_FALSE(doc.Saved());
    EXPECT_TRUE(doc.FilePath().isEmpty());

    // The main window's import makes a new document in the editor and saves it to PDF on request.
    fPrompts.Prompts.Expect(TPromptButton::No); // do not save the current document
    fDialogs.Dialogs.Expect(story);
    const QString pdf = UserFile(u"story.pdf"_s);
    fDialogs.Dialogs.Expect(pdf);
    fPrompts.Prompts.Expect(TPromptButton::No); // do not open the PDF
    PressImportOK(true);
    fForm->findChild<QAction*>(u"actImportDocument"_s)->trigger();
    // Asked accumulates across the test: the first import's file dialog, then this import's source
    // file and its PDF name, so index 2 is the PDF save.
    ASSERT_EQ(fDialogs.Dialogs.Asked.size(), 3u);
    EXPECT_EQ(fDialogs.Dialogs.Asked[2].Title, u"Save to PDF"_s);
    EXPECT_EQ(fDialogs.Dialogs.Asked[2].FileName, u"story.pdf"_s);
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Caption, u"Open PDF?"_s);
    EXPECT_TRUE(fPrompts.Prompts.Asked.back().Text.contains(u"Document saved to PDF."_s));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // The new document holds only the four imported words, and its path is the HTML file it came
    // from.
    EXPECT_EQ(Words(doc).size(), 4);
    EXPECT_EQ(doc.FilePath(), story);
    // Both hooks are cleared, so later tests start without them.
    SetEditorImportHook({});
    SetEditorExportHook({});
}

} // namespace
} // namespace qv::test
