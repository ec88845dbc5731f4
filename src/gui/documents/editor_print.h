#pragma once

// Printing the editor's document: the print dialog behind an interface (tests answer it without a
// dialog), and the pages painted onto the printer with the layout's output sizes.

#include <QString>

class QPrinter;
class QWidget;

namespace qv {

class TQVDocument;

// The choice the print dialog makes: the printer, its pages and copies. False when cancelled.
class TPrintChooser {
public:
    virtual ~TPrintChooser() = default;
    virtual bool Choose(QPrinter& Printer, int PageCount, QWidget* Parent) = 0;
};

// The chooser in use: the installed one, or QPrintDialog.
TPrintChooser& PrintChooser();
// Installs `chooser` (not owned); nullptr restores the dialog.
void SetPrintChooser(TPrintChooser* chooser);

// Lays the document out for output and prints the pages the chooser picked, each at the printer's
// physical offsets; stops when the job is aborted. False when nothing was printed.
[[nodiscard]] bool PrintDocument(TQVDocument& Doc, QWidget* Parent);

} // namespace qv
