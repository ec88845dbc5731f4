// The editor's document dialogs and ribbon boxes driven through the window, each dialog filled in
// by the test as a person would: what OK changes in the document, what it refuses, and that undo
// takes a change back.

#include "core/documents/doc_layout.h"
#include "editor_fixture.h"
#include "gui/documents/editor_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

class EditorDialogsTest : public EditorWindowTest {
protected:
    void TearDown() override
    {
        SetEditorDialogAnswer({});
        EditorWindowTest::TearDown();
    }

    // The next dialog of type D is filled in by `fill`; its return says whether OK is pressed.
    template <typename D> void Answer(std::function<bool(D&)> fill)
    {
        SetEditorDialogAnswer([this, fill](QDialog& dialog) {
            auto* typed = qobject_cast<D*>(&dialog);
            EXPECT_NE(typed, nullptr) << "another dialog than expected";
            fLastProblem.clear();
            if (!typed || !fill(*typed))
                return false;
            // OK pressed: the dialog checks its values and closes only when they are fine.
            typed->accept();
            fLastProblem = typed->lblProblem->text();
            return typed->result() == QDialog::Accepted;
        });
    }

    // Types into a ribbon box and leaves it.
    static void TypeIntoBox(QLineEdit* box, const QString& text)
    {
        box->setText(text);
        box->setModified(true);
        emit box->editingFinished();
    }

    QString fLastProblem;
};

TEST_F(EditorDialogsTest, PageSetupChangesThePagesAndRefusesMarginsWithoutRoom)
{
    TfrmDocViewer& editor = StartEditor();
    TQVDocument& doc = editor.Doc();
    PasteText(editor, u"我在银行工作。"_s);

    // Far too wide margins: OK is refused, the reason shown, nothing changes.
    Answer<TPageSetupDialog>([](TPageSetupDialog& d) {
        d.edMargins[2]->setValue(300);
        d.edMargins[3]->setValue(300);
        return true;
    });
    editor.PageSetupCommand();
    EXPECT_FALSE(fLastProblem.isEmpty());
    EXPECT_EQ(doc.PageLayout().MarginLeft, 72.0f);

    // A5 brings its own margins; a title in the header of every page, landscape.
    Answer<TPageSetupDialog>([](TPageSetupDialog& d) {
        d.cbPaperSize->setCurrentIndex(d.cbPaperSize->findData(int(pgsA5)));
        emit d.cbPaperSize->activated(d.cbPaperSize->currentIndex());
        d.rbLandscape->setChecked(true);
        d.edHeader[2]->setText(u"{DocTitle}|{PageNum}"_s);
        d.cbNotesAtBottom->setChecked(false);
        return true;
    });
    editor.PageSetupCommand();
    EXPECT_TRUE(fLastProblem.isEmpty()) << fLastProblem.toStdString();
    EXPECT_EQ(doc.PageLayout().PaperSize, pgsA5);
    EXPECT_FALSE(doc.PageLayout().Portrait);
    EXPECT_EQ(doc.PageLayout().HeaderText[2], u"{DocTitle}|{PageNum}"_s);
    EXPECT_GT(doc.PageLayout().PageWidth(), doc.PageLayout().PageHeight());
    EXPECT_FALSE(doc.fNotesAtPageBottom);
    EXPECT_FALSE(editor.actNotesAtBottom->isChecked()) << "the ribbon's button follows the dialog";
    EXPECT_FALSE(doc.Saved());
    // The Layout page's margin boxes show the new margins.
    EXPECT_EQ(editor.edMargins[2]->text().toDouble(), double(doc.PageLayout().MarginLeft));

    editor.UndoCommand();
    EXPECT_EQ(doc.PageLayout().PaperSize, pgsA4);
}

TEST_F(EditorDialogsTest, ParagraphStyleDialogMakesAStyleAndTheBoxShowsIt)
{
    TfrmDocViewer& editor = StartEditor();
    TQVDocument& doc = editor.Doc();
    PasteText(editor, u"我在银行工作。"_s);
    doc.Word(1)->SetEndParagraph(true);
    doc.UpdateParStyles();
    ASSERT_EQ(doc.GetParagraphCount(), 2);
    doc.SetSelection(0, 0, inpNone);
    const int styles = doc.ParagraphStyleCount();
    Answer<TParStyleDialog>([](TParStyleDialog& d) {
        d.btnNew->click();
        d.edName->setText(u"Quotation"_s);
        d.cbAlignment->setCurrentIndex(cpaCenter);
        d.edIndents[0]->setValue(24);
        d.SetFont(dflDefinition, {u"Arial"_s, 15});
        return true;
    });
    editor.ParStyleCommand();
    ASSERT_EQ(doc.ParagraphStyleCount(), styles + 1);
    const int id = doc.GetParStyleID(u"Quotation"_s);
    ASSERT_GE(id, 0);
    EXPECT_EQ(doc.GetParStyle(id).Alignment, cpaCenter);
    EXPECT_EQ(StyleFont(doc, doc.GetParStyle(id), dflDefinition), (TDocFontFace{u"Arial"_s, 15}));
    EXPECT_EQ(doc.Word(0)->ParStyleID(), id);
    EXPECT_NE(doc.Word(doc.WordCount() - 1)->ParStyleID(), id) << "the second paragraph was not selected";
    EXPECT_EQ(editor.cbParStyle->currentText(), u"Quotation"_s);
    EXPECT_EQ(editor.edParBoxes[0]->text(), u"24"_s);
    // The line-width menu shows the paragraph's border width.
    editor.actLineWidths[2]->trigger(); // no border: nothing to widen
    EXPECT_FALSE(editor.actLineWidths[2]->isChecked());
    editor.actBorder->trigger();
    editor.actLineWidths[2]->trigger();
    EXPECT_EQ(doc.GetWordParStyle(0).BorderTopThickness, 3);
    EXPECT_TRUE(editor.actLineWidths[2]->isChecked());
    EXPECT_FALSE(editor.actLineWidths[0]->isChecked());

    // A name in use is refused.
    Answer<TParStyleDialog>([](TParStyleDialog& d) {
        d.edName->setText(u"quotation"_s);
        d.cbStyle->setCurrentIndex(0);
        emit d.cbStyle->activated(0);
        d.edName->setText(u"Quotation"_s);
        return true;
    });
    editor.ParStyleCommand();
    EXPECT_FALSE(fLastProblem.isEmpty());
    EXPECT_NE(doc.GetParStyle(0).StyleName, u"Quotation"_s);

    // Selecting both paragraphs: their indents differ, so the indent box is empty; typing a value
    // gives it to both.
    doc.SelectAll();
    editor.RefreshViews();
    EXPECT_TRUE(editor.edParBoxes[0]->text().isEmpty());
    EXPECT_EQ(editor.cbParStyle->currentIndex(), -1);
    TypeIntoBox(editor.edParBoxes[0], u"12"_s);
    EXPECT_EQ(doc.GetWordParStyle(0).IndentLeft, 12.0f);
    EXPECT_EQ(doc.GetWordParStyle(doc.WordCount() - 1).IndentLeft, 12.0f);
    EXPECT_EQ(editor.edParBoxes[0]->text(), u"12"_s);
}

TEST_F(EditorDialogsTest, WordFormatPasteSpecialLanguagesAndLinks)
{
    TfrmDocViewer& editor = StartEditor();
    TQVDocument& doc = editor.Doc();
    PasteText(editor, u"我在银行工作。"_s);
    doc.SetSelection(2, 2, inpNone);

    Answer<TWordFormatDialog>([](TWordFormatDialog& d) {
        d.cbFontStyle->setCurrentIndex(2); // bold
        d.SetCharacterColor(kColorRed);
        return true;
    });
    editor.WordFormatCommand();
    EXPECT_TRUE(doc.Word(2)->Bold());
    EXPECT_FALSE(doc.Word(1)->Bold());
    ASSERT_NE(doc.Word(2)->OverrideFont(wfkSimp), nullptr);
    EXPECT_EQ(doc.Word(2)->OverrideFont(wfkSimp)->ForeColor, kColorRed);

    // Cancelled: nothing happens.
    Answer<TPasteSpecialDialog>([](TPasteSpecialDialog&) { return false; });
    fClipboard.Copy(u"你好"_s, 7);
    editor.PasteSpecialCommand();
    EXPECT_EQ(doc.WordCount(), 4);
    Answer<TPasteSpecialDialog>([](TPasteSpecialDialog& d) {
        d.lstChoices->setCurrentRow(0); // before the selection
        return true;
    });
    editor.PasteSpecialCommand();
    ASSERT_GT(doc.WordCount(), 4);
    EXPECT_EQ(Words(doc).mid(0, 2), (QStringList{u"我"_s, u"在"_s}));
    EXPECT_TRUE(doc.Word(2)->MainText().startsWith(u'你'));

    Answer<TDocLanguagesDialog>([](TDocLanguagesDialog& d) {
        d.cbOutputDefs->setCurrentIndex(0); // no definitions line
        return true;
    });
    editor.LanguagesCommand();
    EXPECT_EQ(doc.OutputDefLangID(), -1);
    EXPECT_EQ(doc.GetDocLineCount(), 2);

    doc.SetSelection(0, 0, inpNone);
    editor.RefreshViews();
    Answer<TLinkDialog>([](TLinkDialog& d) {
        d.edBookmark->setText(u"Start"_s);
        d.cbItalic->setChecked(true);
        return true;
    });
    editor.LinkCommand();
    EXPECT_EQ(doc.Word(0)->NamedRange().Name, u"Start"_s);
    EXPECT_TRUE(doc.fReferencesItalic);
    EXPECT_TRUE(editor.actLinkSettings[3]->isChecked());
    EXPECT_EQ(editor.edBookmark->text(), u"Start"_s);
    // The bookmark box of another word refuses the same name.
    doc.SetSelection(1, 1, inpNone);
    editor.RefreshViews();
    fPrompts.Prompts.Expect(TPromptButton::OK);
    TypeIntoBox(editor.edBookmark, u"start"_s);
    ASSERT_TRUE(fPrompts.Prompts.AllAnswered());
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Caption, u"Bookmark"_s);
    EXPECT_TRUE(doc.Word(1)->NamedRange().Name.isEmpty());
    EXPECT_TRUE(editor.edBookmark->text().isEmpty()) << "the box shows the word's bookmark again";

    Answer<TDocFontsDialog>([](TDocFontsDialog& d) {
        d.SetFace(dflRomanization, {u"Arial"_s, 20});
        return true;
    });
    editor.DocFontsCommand();
    EXPECT_EQ(ReadDocFont(doc, dflRomanization), (TDocFontFace{u"Arial"_s, 20}));

    Answer<TToneColorsDialog>([](TToneColorsDialog& d) {
        d.SetToneColor(false, 1, kColorRed);
        d.cbRomanization->setChecked(true);
        return true;
    });
    editor.ToneColorsCommand();
    EXPECT_EQ(doc.ToneColorsMand[1], kColorRed);
    EXPECT_TRUE(doc.fOutputToneColorsRom);
}

} // namespace
} // namespace qv::test
