/*
 * Shows a copied sound report in a dialog with three parts: a selectable summary label, one
 * read-only tab per count table, and a button row. The constructor creates the tab widget before
 * calling AddTable, because each table is parented to it and added to it as a tab. CopyReport
 * works from the stored report, not from the tables shown.
 */
#include "gui/documents/editor_sound_dialog.h"

#include "core/services/clipboard_service.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qv {

TfrmSoundAnalysis::TfrmSoundAnalysis(const TMandarinSoundReport& Report, QWidget* parent)
    : QDialog(parent), fReport(Report)
{
    setObjectName(u"frmSoundAnalysis"_s);
    setWindowTitle(u"Analysis"_s);
    lblSummary = new QLabel(Report.Lines.join(u'\n'), this);
    lblSummary->setWordWrap(true);
    lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pgcTables = new QTabWidget(this);
    // Tabs appear in the order of these calls.
    AddTable(u"Components"_s, Report.Components);
    AddTable(u"Initials"_s, Report.Initials);
    AddTable(u"Finals"_s, Report.Finals);
    AddTable(u"Syllables"_s, Report.Syllables);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    btnCopy = buttons->addButton(u"Copy"_s, QDialogButtonBox::ActionRole);
    connect(btnCopy, &QPushButton::clicked, this, &TfrmSoundAnalysis::CopyReport);
    // Close carries the reject role, so it closes the dialog as rejected. Copy has the action role
    // and leaves the dialog open.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(pgcTables, 1);
    layout->addWidget(buttons);
    resize(560, 520);
}

QTableWidget* TfrmSoundAnalysis::AddTable(const QString& Caption, const TSoundTable& Table)
{
    // The row count is fixed from the table's length before filling, so setItem can fill each row
    // by index. Column 0 holds the name and column 1 the count.
    auto* table = new QTableWidget(int(Table.size()), 2, pgcTables);
    table->setHorizontalHeaderLabels({Caption, u"Count"_s});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < int(Table.size()); ++row) {
        const auto& [name, count] = Table[std::size_t(row)];
        table->setItem(row, 0, new QTableWidgetItem(name));
        auto* number = new QTableWidgetItem;
        number->setData(Qt::DisplayRole, count); // sorts as a number
        // Sounds the range never uses stand out.
        if (count == 0)
            number->setForeground(Qt::red);
        table->setItem(row, 1, number);
    }
    pgcTables->addTab(table, Caption);
    return table;
}

// The clipboard's result is ignored, so nothing is shown whether or not the text was taken.
void TfrmSoundAnalysis::CopyReport()
{
    (void)Clipboard().PutText(MandarinSoundReportText(fReport));
}

} // namespace qv
