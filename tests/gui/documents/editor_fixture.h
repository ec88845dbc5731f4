#pragma once

// The document editor over the main window of gui_fixture.h: the sample dictionary, the program's
// word analysis, a clipboard, file dialogs and a print dialog answered by the test.

#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"
#include "core/services/clipboard_service.h"
#include "fakes/fake_clipboard.h"
#include "fakes/scripted_file_dialogs.h"
#include "gui/documents/editor_page_view.h"
#include "gui/documents/editor_print.h"
#include "gui/documents/editor_window.h"
#include "gui/gui_fixture.h"

#include <QPrinter>

namespace qv::test {

// Prints to a PDF file instead of asking.
class TPdfPrintChooser final : public TPrintChooser {
public:
    bool Choose(QPrinter& Printer, int PageCount, QWidget* /*Parent*/) override
    {
        Pages = PageCount;
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(FileName);
        return true;
    }
    QString FileName;
    int Pages = 0;
};

class EditorWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        fTargetAppID = 3;
        SetClipboard(&fClipboard);
        SetProgramDocAnalysis(&WordAnalysis());
        SetPrintChooser(&fPrinter);
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        SetPrintChooser(nullptr);
        SetProgramDocAnalysis(nullptr);
        SetClipboard(nullptr);
    }

    // The main window started and the editor shown over it.
    TfrmDocViewer& StartEditor()
    {
        TMainForm& form = Start();
        TfrmDocViewer& editor = form.Editor();
        editor.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
        editor.lstPreview->setFocus();
        return editor;
    }

    // Another program copies text, then the editor pastes it.
    void PasteText(TfrmDocViewer& editor, const QString& text)
    {
        fClipboard.Copy(text, 7);
        editor.PasteCommand(0);
    }

    QString UserFile(const QString& name) const { return QDir(fUserDir.path()).filePath(name); }

    static QStringList Words(const TQVDocument& doc)
    {
        QStringList words;
        for (int i = 0; i < doc.WordCount(); ++i) {
            const TQVWord& word = *doc.Word(i);
            words << word.LeadPunct() + word.MainText() + word.TrailPunct();
        }
        return words;
    }

    TFakeClipboard fClipboard;
    TScopedFileDialogs fDialogs;
    TPdfPrintChooser fPrinter;
};

} // namespace qv::test
