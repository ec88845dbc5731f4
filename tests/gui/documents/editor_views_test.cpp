// The editor's view commands as a person uses them: colour overrides seen on the page, notes
// returned to the main text, the sound analysis window, and the window's place on the screen.

#include "core/documents/word_output.h"
#include "core/settings/options.h"
#include "editor_fixture.h"
#include "gui/documents/editor_sound_dialog.h"
#include "render/qt_font_conversion.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

// Adds two helpers to the editor fixture, so tests can judge the page by its rendered pixels and
// reach menu commands by their visible text.
class EditorViewsTest : public EditorWindowTest {
protected:
    // The pixels of the page view close to a colour.
    static int PixelsNear(TfrmDocViewer& editor, const QColor& color)
    {
        // Grabs only the page view's viewport, so the count covers what the page draws and not the
        // frame or scroll bars; the grab shows the widget's state now, which is why callers
        // process pending events first.
        const QImage image = editor.lstPreview->viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // A pixel counts when the summed absolute differences of its red, green and blue
                // channels are under 40. For pure red (255, 0, 0), the pixel (240, 5, 5) differs
                // by 15+5+5 = 25 and counts, while (200, 10, 10) differs by 75 and does not; the
                // comparison adds 0 or 1.
                count += std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                             std::abs(pixel.blue() - color.blue()) <
                         40;
            }
        }
        return count;
    }
    static QAction* ActionNamed(QWidget& owner, const QString& text)
    {
        // Searches every QAction below the owner at any depth and returns the first exact match of
        // its text, or nullptr, so callers assert before triggering.
        for (QAction* action : owner.findChildren<QAction*>()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
};

TEST_F(EditorViewsTest, OverrideColorsShowOnThePageAndUndo)
{
    TfrmDocViewer& editor = StartEditor();
    TQVDocument& doc = editor.Doc();
    PasteText(editor, u"我在银行工作。"_s);
    // The third-tone colour used below only says something if 我 really got a third-tone reading.
    ASSERT_EQ(doc.Word(0)->Mandarin(), u"wo3"_s);
    const QColor tone3 = ToQColor(doc.ToneColorsMand[3]);
    // The romanization colour is read from the document, so the test can later see it vanish under
    // black and white.
    const QColor romanization = ToQColor(GetWordRomFont(doc, 0).ForeColor);
    // Large, and with the words to look at not on the selection's background.
    doc.SetSelection(3, 3, inpAfterSel);
    editor.SetZoom(zmNormal, 300);
    // The zoom's repaint must run before the grab, or the viewport still shows the old scale.
    QApplication::processEvents();
    // Before any override no pixel is near the tone-3 colour, so the nonzero count after the menu
    // choice shows that the choice caused it.
    EXPECT_EQ(PixelsNear(editor, tone3), 0);
    ASSERT_GT(PixelsNear(editor, romanization), 0);

    QAction* chars = ActionNamed(*editor.mnuColors, u"Tone Colors - Characters"_s);
    ASSERT_NE(chars, nullptr);
    chars->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(doc.fOutputToneColorsChin);
    EXPECT_GT(PixelsNear(editor, tone3), 0) << "我 is drawn in the colour of the third tone";
    // The menu items' checked states are refreshed when the menu is about to show, so emitting the
    // signal by hand updates them without opening the menu.
    emit editor.mnuColors->aboutToShow();
    EXPECT_TRUE(chars->isChecked());

    ActionNamed(*editor.mnuColors, u"Black and White"_s)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(doc.fOutputMonoColor, kColorBlack);
    EXPECT_TRUE(doc.fOutputToneColorsChin) << "kept, but black and white hides it";
    EXPECT_EQ(PixelsNear(editor, tone3), 0);
    // Black and white also replaces the romanization colour, so every coloured pixel is gone, not
    // only the tone colours.
    EXPECT_EQ(PixelsNear(editor, romanization), 0);

    // Each choice is a step of its own to undo.
    editor.UndoCommand();
    EXPECT_EQ(doc.fOutputMonoColor, kColorNone);
    EXPECT_TRUE(doc.fOutputToneColorsChin);
    // The second undo takes back the earlier tone-colour choice, which shows that each menu choice
    // was recorded as its own step.
    editor.UndoCommand();
    EXPECT_FALSE(doc.fOutputToneColorsChin);
}

TEST_F(EditorViewsTest, ResetNotesAsksFirst)
{
    TfrmDocViewer& editor = StartEditor();
    TQVDocument& doc = editor.Doc();
    PasteText(editor, u"我在银行工作。"_s);
    // Every word is put into the "Footnote 1" paragraph style, so word 1 lies in a note paragraph
    // that the reset can return.
    doc.SetWordParStyleID(0, doc.WordCount() - 1, doc.GetParStyleID(u"Footnote 1"_s), -1, false);
    doc.Word(1)->SetFootnoteSource(true);
    doc.SetSelection(1, 2, inpNone);
    QAction* reset = ActionNamed(editor, u"Reset all notes"_s);
    ASSERT_NE(reset, nullptr);
    // Cancel comes first: the prompt must still appear and the note must stay as it is, which the
    // check on ParType confirms.
    fPrompts.Prompts.Expect(TPromptButton::Cancel);
    reset->trigger();
    ASSERT_EQ(fPrompts.Prompts.Asked.size(), 1u);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Caption, u"Reset Notes"_s);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Text, u"Notes in selection will be returned to main text"_s);
    EXPECT_EQ(doc.GetWordParStyle(1).ParType, cptFootnote);
    fPrompts.Prompts.Expect(TPromptButton::OK);
    reset->trigger();
    EXPECT_EQ(doc.GetWordParStyle(1).ParType, cptMainText);
    EXPECT_FALSE(doc.Word(1)->FootnoteSource());
    // A reset that was carried out leaves a restore point behind.
    EXPECT_TRUE(doc.RestorePoints().CanUndo());
}

TEST_F(EditorViewsTest, SoundAnalysisSelectsTheRangeAndCopiesItsTables)
{
    TfrmDocViewer& editor = StartEditor();
    TQVDocument& doc = editor.Doc();
    PasteText(editor, u"我在银行"_s);
    // An ASSERT inside the timer's lambda only leaves the lambda, so this flag is checked again
    // after the modal call returns.
    bool shown = false;
    // The analysis window is modal and blocks inside MandarinSoundAnalysis; a zero-delay timer
    // fires inside its event loop, so the lambda can inspect the window and close it.
    QTimer::singleShot(0, &editor, [&] {
        auto* dialog = qobject_cast<TfrmSoundAnalysis*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), u"Analysis"_s);
        EXPECT_EQ(dialog->pgcTables->count(), 4);
        EXPECT_TRUE(dialog->lblSummary->text().startsWith(u"25/33 components missing: "_s))
            << dialog->lblSummary->text().toStdString();
        // Copy writes the tables to the fake clipboard, which is read after the dialog has closed.
        dialog->btnCopy->click();
        dialog->reject();
    });
    editor.MandarinSoundAnalysis();
    ASSERT_TRUE(shown);
    // 在 and 银行 hold sounds that 我 does not: the range runs from the first to the last word.
    EXPECT_EQ(doc.SelStart(), 0);
    EXPECT_EQ(doc.GetSelEnd(), doc.WordCount() - 1);
    const QString copied = fClipboard.Text();
    EXPECT_TRUE(copied.contains(u"components missing: "_s));
    EXPECT_TRUE(copied.contains(u"\nSyllables\tCount\n"_s));
    // Of the pasted words only 我 has the syllable wo, hence the count of 1 in the syllables table.
    EXPECT_TRUE(copied.contains(u"\nwo\t1\n"_s));
}

TEST_F(EditorViewsTest, WindowPlaceIsKeptAndArranged)
{
    TfrmDocViewer& editor = StartEditor();
    const QRect area = editor.screen()->availableGeometry();
    // Offset from the corner and half the screen in size, so it differs from wherever the editor
    // first opened.
    const QRect placed(area.left() + 30, area.top() + 20, area.width() / 2, area.height() / 2);
    editor.setGeometry(placed);
    // Closing stores the geometry in the options, which the next check compares.
    editor.close();
    const TQVOptions& settings = Options();
    EXPECT_EQ(QRect(settings.DocEditFormLeft(), settings.DocEditFormTop(), settings.DocEditFormWidth(),
                    settings.DocEditFormHeight()),
              editor.geometry());
    // The window is moved elsewhere first, so restoring visibly puts it back.
    editor.setGeometry(area.adjusted(5, 5, -5, -5));
    editor.RestoreWindowGeometry();
    EXPECT_EQ(editor.geometry(), placed);
    // A rectangle that hangs off the screen is moved onto it.
    Options().SetDocEditFormLeft(area.right() - 10);
    editor.RestoreWindowGeometry();
    EXPECT_TRUE(area.contains(editor.geometry())) << editor.geometry().x();

    editor.show();
    // After arranging, the main window spans the full width at the top and the editor reaches the
    // bottom, without overlap, as the four checks below test.
    editor.ArrangeWindows(0); // the main window at the top
    const QWidget& form = *fForm;
    EXPECT_EQ(form.frameGeometry().top(), area.top());
    EXPECT_EQ(form.frameGeometry().width(), area.width());
    EXPECT_EQ(editor.frameGeometry().bottom(), area.bottom());
    EXPECT_LE(form.frameGeometry().bottom(), editor.frameGeometry().top());
}

TEST_F(EditorViewsTest, DefaultsKeepTheLineOrderAndResetRemovesThem)
{
    TfrmDocViewer& editor = StartEditor();
    // A non-default line order is set directly, so SaveDefaults has something to store in the
    // options.
    editor.Doc().fOutputInvertLines = true;
    fPrompts.Prompts.Expect(TPromptButton::OK);
    editor.SaveDefaults();
    EXPECT_TRUE(Options().QVDocDefaultInvertLines());
    EXPECT_TRUE(QFileInfo::exists(UserFile(u"QVDocTemplate.ini"_s)));
    // Opening for Append creates the two other defaults files if they are missing, so
    // ResetDefaults has all three files to remove.
    for (const QString& name : {u"QVDocDefaultStyles.ini"_s, u"QVDocDefaultPageLayout.ini"_s}) {
        QFile file(UserFile(name));
        ASSERT_TRUE(file.open(QIODevice::Append));
    }
    fPrompts.Prompts.Expect(TPromptButton::OK);
    // The OK queued before this call answers the confirmation whose caption is checked next.
    editor.ResetDefaults();
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Caption, u"Reset Document Defaults"_s);
    EXPECT_FALSE(Options().QVDocDefaultInvertLines());
    for (const QString& name :
         {u"QVDocTemplate.ini"_s, u"QVDocDefaultStyles.ini"_s, u"QVDocDefaultPageLayout.ini"_s})
        EXPECT_FALSE(QFileInfo::exists(UserFile(name))) << name.toStdString();
}

} // namespace
} // namespace qv::test
