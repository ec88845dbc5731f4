// The dictionary editor driven as a person would, beside the main window: a word is added, found in
// the look-up, corrected and removed again. The character data is the generated Data folder.

#include "core/chardata/char_data.h"
#include "core/dictionary/dictionary.h"
#include "core/entry_editor/entry_def_rows.h"
#include "gui/entry_editor/entry_editor_dialog.h"
#include "gui/gui_fixture.h"
#include "gui/shell/results_model.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

class EntryEditorDialogTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The character look-ups read the generated tables.
        qputenv("QUORVEL_DATA_DIR", QByteArrayLiteral(QV_GENERATED_DATA_DIR));
    }

    // Opens the editor on a word (0: a new one) and runs `steps` once it is shown.
    bool Edit(int wordID, const std::function<void(TEntryEditorDialog&)>& steps)
    {
        QTimer::singleShot(0, fForm.get(), [&] {
            auto* dialog = qobject_cast<TEntryEditorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            steps(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        return EditDictionaryEntry(wordID, -1, QString(), QString(), fForm.get());
    }
    // Chinese text as the input method commits it into a field.
    static void Commit(QWidget* field, const QString& text)
    {
        field->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
    }
    // Types a definition into the grid's selected row and commits it with Enter.
    static void TypeDefinition(TEntryEditorDialog& dialog, const QString& text)
    {
        QTableWidget* grid = dialog.sgDefinitions;
        grid->setFocus();
        QTableWidgetItem* cell = grid->item(grid->currentRow(), edcText);
        grid->editItem(cell);
        auto* line = qobject_cast<QLineEdit*>(grid->indexWidget(grid->indexFromItem(cell)));
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents(); // the cell is committed after the key
    }
    static void ClickOK(TEntryEditorDialog& dialog)
    {
        ASSERT_TRUE(dialog.btnOK->isEnabled());
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    }
    QString FirstRowHtml() { return fForm->Results().rowCount() > 0 ? RowHtml(0) : QString(); }
};

TEST_F(EntryEditorDialogTest, AddsFindsCorrectsAndRemovesAWord)
{
    TMainForm& form = Start();
    ASSERT_TRUE(dmCharData().CreationComplete());
    const bool added = Edit(0, [](TEntryEditorDialog& dialog) {
        EXPECT_FALSE(dialog.btnOK->isEnabled()); // no characters yet
        Commit(dialog.Fields[TEntryEditorDialog::fldSimplified], u"头发"_s);
        EXPECT_EQ(dialog.Fields[TEntryEditorDialog::fldTraditional]->text(), u"頭發"_s);
        EXPECT_FALSE(dialog.Fields[TEntryEditorDialog::fldMandarin]->text().isEmpty());
        TypeDefinition(dialog, u"hair"_s);
        ClickOK(dialog);
    });
    ASSERT_TRUE(added);
    const int id = Dictionary().GetChinWordLastIDWritten();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Dictionary().GetCWCantRaw(id), u"tau4 faat3"_s);

    form.RefreshSGLists();
    Type(u"头发"_s);
    ASSERT_EQ(ResultChars(), std::vector<QString>{u"头发"_s});
    EXPECT_TRUE(FirstRowHtml().contains(u"hair"_s));

    // The stored word opens as written; the corrected definition replaces the old one.
    ASSERT_TRUE(Edit(id, [](TEntryEditorDialog& dialog) {
        EXPECT_EQ(dialog.Fields[TEntryEditorDialog::fldSimplified]->text(), u"头发"_s);
        EXPECT_EQ(dialog.sgDefinitions->item(1, edcText)->text(), u"hair"_s);
        EXPECT_FALSE(dialog.btnOK->isEnabled()); // nothing changed yet
        dialog.sgDefinitions->setCurrentCell(1, edcText);
        TypeDefinition(dialog, u"hair (on the head)"_s);
        ClickOK(dialog);
    }));
    const int edited = Dictionary().GetChinWordLastIDWritten();
    QTest::keyClick(form.edtSearchText, Qt::Key_Escape);
    form.RefreshSGLists();
    Type(u"头发"_s);
    EXPECT_TRUE(FirstRowHtml().contains(u"hair (on the head)"_s));

    // Removed from the dictionary (the results grid's Delete does the same), it is gone.
    Dictionary().DeleteEntry(edited);
    Dictionary().CreateMainIndexes();
    QTest::keyClick(form.edtSearchText, Qt::Key_Escape);
    form.RefreshSGLists();
    Type(u"头发"_s);
    EXPECT_FALSE(FirstRowHtml().contains(u"hair"_s));
}

TEST_F(EntryEditorDialogTest, ResultsGridEditsAndAddsThroughTheEditor)
{
    TMainForm& form = Start();
    // The grid's commands open the editor; the steps run once it shows.
    const auto inEditor = [this](const std::function<void(TEntryEditorDialog&)>& steps) {
        QTimer::singleShot(0, fForm.get(), [steps] {
            auto* dialog = qobject_cast<TEntryEditorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
    };
    Type(u"行"_s);
    ASSERT_EQ(form.Results().rowCount(), 2);
    const QString other = Dictionary().GetCWMandRaw(form.Results().RowID(1));
    form.sgChinWords->selectRow(0);
    inEditor([](TEntryEditorDialog& dialog) {
        EXPECT_EQ(dialog.Fields[TEntryEditorDialog::fldSimplified]->text(), u"行"_s);
        dialog.sgDefinitions->setCurrentCell(1, edcText);
        TypeDefinition(dialog, u"to go on foot"_s);
        ClickOK(dialog);
    });
    form.actEditWord->trigger();
    // The edited word was written anew: both rows still show their words, the edit in its own.
    ASSERT_EQ(form.Results().rowCount(), 2);
    EXPECT_EQ(form.Results().RowID(0), Dictionary().GetChinWordLastIDWritten());
    EXPECT_TRUE(FirstRowHtml().contains(u"to go on foot"_s));
    EXPECT_EQ(Dictionary().GetCWMandRaw(form.Results().RowID(1)), other);

    // A character the dictionary lacks is offered to the editor with its reading.
    form.ClearLookup();
    Type(u"头"_s);
    ASSERT_EQ(form.Results().rowCount(), 1);
    ASSERT_LT(form.Results().RowID(0), 0);
    inEditor([](TEntryEditorDialog& dialog) {
        EXPECT_EQ(dialog.Fields[TEntryEditorDialog::fldSimplified]->text(), u"头"_s);
        EXPECT_FALSE(dialog.Fields[TEntryEditorDialog::fldMandarin]->text().isEmpty());
        TypeDefinition(dialog, u"head"_s);
        ClickOK(dialog);
    });
    // A double click on a row that is no dictionary word adds one.
    emit form.sgChinWords->doubleClicked(form.Results().index(0, TResultsModel::colHtml));
    ASSERT_EQ(ResultChars(), std::vector<QString>{u"头"_s});
    EXPECT_EQ(form.Results().RowID(0), Dictionary().GetChinWordLastIDWritten());
    EXPECT_TRUE(FirstRowHtml().contains(u"head"_s));
}

TEST_F(EntryEditorDialogTest, CancelWritesNothingAndOutOfPlaneCharactersAreRefused)
{
    Start();
    const int words = Dictionary().GetChinWordCount();
    fPrompts.Prompts.Expect(TPromptButton::OK);
    EXPECT_FALSE(Edit(0, [](TEntryEditorDialog& dialog) {
        QLineEdit* simp = dialog.Fields[TEntryEditorDialog::fldSimplified];
        Commit(simp, u"好"_s);
        Commit(simp, u"\U00020000"_s);
        EXPECT_EQ(simp->text(), u"好"_s);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"btnCancel"_s), Qt::LeftButton);
    }));
    EXPECT_EQ(Dictionary().GetChinWordCount(), words);
}

} // namespace
} // namespace qv::test
