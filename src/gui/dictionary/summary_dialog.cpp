/*
 * Shows the dictionary's summary rows, as produced by DictionarySummary, in a read-only two-column
 * grid: captions, and locale-formatted counts aligned right. The dialog only displays the rows it
 * is given at construction and has a Close button that rejects it.
 */
#include "gui/dictionary/summary_dialog.h"

#include "core/dictionary/exchange_choices.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

TfrmDictSummary::TfrmDictSummary(TDictionary& Dict, QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmDictSummary"_s);
    setWindowTitle(u"Dictionary Summary"_s);
    const std::vector<TSummaryRow> rows = DictionarySummary(Dict);
    grdSummary = new QTableWidget(int(rows.size()), 2, this);
    grdSummary->horizontalHeader()->hide();
    grdSummary->verticalHeader()->hide();
    grdSummary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QLocale locale;
    for (int i = 0; i < int(rows.size()); ++i) {
        grdSummary->setItem(i, 0, new QTableWidgetItem(rows[std::size_t(i)].Caption));
        auto* count = new QTableWidgetItem(locale.toString(rows[std::size_t(i)].Count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdSummary->setItem(i, 1, count);
    }
    // The captions take the width the counts leave; the window fits the rows without scrolling.
    grdSummary->resizeColumnsToContents();
    grdSummary->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdSummary->setMinimumSize(grdSummary->columnWidth(0) + grdSummary->columnWidth(1) + 40,
                               std::min(600, grdSummary->verticalHeader()->length() + 4));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdSummary);
    layout->addWidget(buttons);
}

} // namespace qv
