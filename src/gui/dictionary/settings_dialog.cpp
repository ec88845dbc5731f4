/*
 * Edits the dictionary's languages, parts of speech, categories and user flags through a
 * TNameListEditor, which holds the working copy. Each tab's buttons and cell edits call the editor
 * and then ShowRows, which rebuilds every grid from the editor and enables OK only while the
 * editor reports a change. The fShowing flag is raised while the grids are filled, so that filling
 * them is not read back as user edits. Accept applies the editor to the dictionary and then stores
 * the display language settings in the options.
 */
#include "gui/dictionary/settings_dialog.h"

#include "core/dictionary/dictionary.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Builds a grid with one column per header and no rows. Rows are single-select whole rows, because
// the buttons act on currentRow. The row header is hidden because the ID column already numbers
// the rows.
QTableWidget* MakeGrid(QWidget* parent, const QStringList& Headers)
{
    auto* grid = new QTableWidget(0, int(Headers.size()), parent);
    grid->setHorizontalHeaderLabels(Headers);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

// Only the flags are changed, so a read-only cell can still be selected. Only its editable flag is
// removed.
QTableWidgetItem* Cell(const QString& Text, bool Editable)
{
    auto* item = new QTableWidgetItem(Text);
    if (!Editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The button gets no parent here. It gets one when the layout holding it is installed on its page.
QPushButton* AddButton(QHBoxLayout* Row, const QString& Caption)
{
    auto* button = new QPushButton(Caption);
    Row->addWidget(button);
    return button;
}

QString KindName(TNameListKind Kind)
{
    // The trailing space is part of the result. The messages built with it write "%1will" and
    // "%1for" with no space of their own.
    return Kind == TNameListKind::PartsOfSpeech ? u"Part of Speech "_s : u"Category "_s;
}

} // namespace

// The editor starts from the display language count stored in the options, which Accept later
// writes back.
TfrmDictSettings::TfrmDictSettings(TDictionary& Dict, QWidget* parent)
    : QDialog(parent), fEditor(Dict, Options().DisplayLanguageCount())
{
    setObjectName(u"frmDictSettings"_s);
    setWindowTitle(u"Dictionary Settings"_s);
    auto* tabs = new QTabWidget(this);
    tabs->addTab(BuildLanguagesTab(), u"Languages"_s);
    tabs->addTab(BuildNamesTab(TNameListKind::PartsOfSpeech), u"Parts of Speech"_s);
    tabs->addTab(BuildNamesTab(TNameListKind::Categories), u"Categories"_s);
    tabs->addTab(BuildUserFlagsTab(), u"User Flags"_s);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmDictSettings::Accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // Wide enough for every tab's caption, so the tab bar needs no scroll arrows.
    tabs->setMinimumWidth(tabs->tabBar()->sizeHint().width() + 24);
    // The first ShowRows fills every grid and leaves OK disabled until the editor reports a
    // change.
    ShowRows();
}

QWidget* TfrmDictSettings::BuildLanguagesTab()
{
    auto* page = new QWidget(this);
    cbLanguageCount = new QComboBox(page);
    cbLanguageCount->addItems({u"1"_s, u"2"_s});
    grdLanguages = MakeGrid(page, {u"ID"_s, u"Language"_s});
    auto* buttons = new QHBoxLayout;
    QPushButton* add = AddButton(buttons, u"Add"_s);
    QPushButton* remove = AddButton(buttons, u"Remove"_s);
    QPushButton* up = AddButton(buttons, u"Move Up"_s);
    QPushButton* down = AddButton(buttons, u"Move Down"_s);
    connect(add, &QPushButton::clicked, this, [this] {
        fEditor.AddLanguage();
        ShowRows();
    });
    connect(remove, &QPushButton::clicked, this, &TfrmDictSettings::RemoveLanguage);
    // The grid is rebuilt by ShowRows, which loses the selection. So the moved row is selected
    // again at its new position, for example row 2 moved up becomes row 1, and repeated clicks
    // keep moving the same language.
    for (auto [button, step] : {std::pair{up, -1}, std::pair{down, 1}}) {
        connect(button, &QPushButton::clicked, this, [this, step] {
            const int row = grdLanguages->currentRow();
            fEditor.MoveLanguage(row, step);
            ShowRows();
            grdLanguages->selectRow(row + step);
        });
    }
    // The combo lists "1" and "2", so index 0 means one language and index 1 means two. activated
    // fires only for user choices, not when ShowRows sets the index.
    connect(cbLanguageCount, &QComboBox::activated, this, [this](int index) {
        fEditor.SetDisplayLanguageCount(index + 1);
        ShowRows();
    });
    connect(grdLanguages, &QTableWidget::cellChanged, this,
            [this](int row, int) { CellEdited(grdLanguages, row); });
    auto* form = new QFormLayout;
    form->addRow(u"Number of Languages to Display:"_s, cbLanguageCount);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(grdLanguages);
    layout->addLayout(buttons);
    return page;
}

QWidget* TfrmDictSettings::BuildNamesTab(TNameListKind Kind)
{
    auto* page = new QWidget(this);
    const std::size_t k = std::size_t(Kind);
    // The kind's numeric value indexes grdNames and cbCountLanguage, so PartsOfSpeech must be 0
    // and Categories 1, which CellEdited relies on as well.
    QTableWidget* grid = grdNames[k] =
        MakeGrid(page, {u"ID"_s, u"Full Text"_s, u"Short Text"_s, u"Definitions"_s});
    QComboBox* language = cbCountLanguage[k] = new QComboBox(page);
    auto* buttons = new QHBoxLayout;
    QPushButton* add = AddButton(buttons, u"Add"_s);
    QPushButton* remove = AddButton(buttons, u"Remove"_s);
    QPushButton* reassign = AddButton(buttons, u"Re-assign"_s);
    connect(add, &QPushButton::clicked, this, [this, Kind] {
        (void)fEditor.AddName(Kind);
        ShowRows();
    });
    connect(remove, &QPushButton::clicked, this, [this, Kind] { RemoveName(Kind); });
    connect(reassign, &QPushButton::clicked, this, [this, Kind] { ReassignName(Kind); });
    // Changing the language only recounts the Definitions column of this tab.
    connect(language, &QComboBox::activated, this, [this, Kind] { ShowNames(Kind); });
    connect(grid, &QTableWidget::cellChanged, this, [this, grid](int row, int) { CellEdited(grid, row); });
    auto* form = new QFormLayout;
    form->addRow(u"Show definition count for:"_s, language);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grid);
    layout->addLayout(form);
    layout->addLayout(buttons);
    return page;
}

QWidget* TfrmDictSettings::BuildUserFlagsTab()
{
    auto* page = new QWidget(this);
    grdUserFlags = MakeGrid(page, {u"ID"_s, u"Description"_s, u"Abbreviation"_s});
    // The user flag grid always has two read-only rows, for flags 1 and 2, filled once from the
    // options. ShowRows does not rebuild it.
    grdUserFlags->setRowCount(2);
    const TQVOptions& options = Options();
    const QString texts[2][2] = {{options.UserDefFlag1Text(), options.UserDefFlag1Char()},
                                 {options.UserDefFlag2Text(), options.UserDefFlag2Char()}};
    for (int row = 0; row < 2; ++row) {
        grdUserFlags->setItem(row, 0, Cell(QString::number(row + 1), false));
        grdUserFlags->setItem(row, 1, Cell(texts[row][0], false));
        grdUserFlags->setItem(row, 2, Cell(texts[row][1], false));
    }
    auto* buttons = new QHBoxLayout;
    connect(AddButton(buttons, u"Clear"_s), &QPushButton::clicked, this, &TfrmDictSettings::ClearUserFlag);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grdUserFlags);
    layout->addLayout(buttons);
    return page;
}

// Every setItem below emits cellChanged, which CellEdited would otherwise write back to the
// editor. So fShowing is raised for the whole fill.
void TfrmDictSettings::ShowRows()
{
    fShowing = true;
    const std::vector<TNameRow>& languages = fEditor.Languages();
    grdLanguages->setRowCount(int(languages.size()));
    for (int row = 0; row < int(languages.size()); ++row) {
        grdLanguages->setItem(row, 0, Cell(QString::number(languages[std::size_t(row)].ID), false));
        grdLanguages->setItem(row, 1, Cell(languages[std::size_t(row)].FullText, true));
    }
    cbLanguageCount->setCurrentIndex(fEditor.DisplayLanguageCount() - 1);
    // The two-language choice makes sense only with at least two languages, so the combo is
    // enabled only then.
    cbLanguageCount->setEnabled(languages.size() >= 2);
    // The count-language combos are rebuilt because languages may have been added, renamed or
    // removed. The previous choice is kept by position and clamped to the new list: with index 3
    // chosen and only two languages left, the list has 3 items and index 2 is chosen.
    for (QComboBox* box : cbCountLanguage) {
        const int chosen = box->currentIndex();
        box->clear();
        box->addItem(u"All Languages"_s, 0);
        for (const TNameRow& language : languages)
            box->addItem(language.FullText, language.ID);
        box->setCurrentIndex(std::clamp(chosen, 0, int(box->count()) - 1));
    }
    // fShowing is cleared here because ShowNames raises and clears it on its own.
    fShowing = false;
    ShowNames(TNameListKind::PartsOfSpeech);
    ShowNames(TNameListKind::Categories);
    btnOK->setEnabled(fEditor.Changed());
}

void TfrmDictSettings::ShowNames(TNameListKind Kind)
{
    fShowing = true;
    const std::size_t k = std::size_t(Kind);
    const std::vector<TNameRow>& rows = fEditor.Names(Kind);
    // The "All Languages" item has data 0, which asks for the definition count over all languages.
    const int language = cbCountLanguage[k]->currentData().toInt();
    QTableWidget* grid = grdNames[k];
    grid->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const TNameRow& name = rows[std::size_t(row)];
        grid->setItem(row, 0, Cell(QString::number(name.ID), false));
        grid->setItem(row, 1, Cell(name.FullText, true));
        grid->setItem(row, 2, Cell(name.ShortText, true));
        grid->setItem(row, 3, Cell(QLocale().toString(fEditor.NameDefCount(Kind, row, language)), false));
    }
    fShowing = false;
}

// The whole row is sent to the editor, not just the edited cell. For a name, the full and short
// text are always passed together.
void TfrmDictSettings::CellEdited(QTableWidget* Grid, int Row)
{
    if (fShowing)
        return;
    if (Grid == grdLanguages) {
        fEditor.RenameLanguage(Row, Grid->item(Row, 1)->text());
    } else {
        const TNameListKind kind =
            Grid == grdNames[0] ? TNameListKind::PartsOfSpeech : TNameListKind::Categories;
        fEditor.EditName(kind, Row, Grid->item(Row, 1)->text(), Grid->item(Row, 2)->text());
    }
    btnOK->setEnabled(fEditor.Changed());
}

void TfrmDictSettings::RemoveLanguage()
{
    const int row = grdLanguages->currentRow();
    // The editor decides whether a language may be removed at all. Without a selected row nothing
    // happens.
    if (row < 0 || !fEditor.CanRemoveLanguage())
        return;
    const int defs = fEditor.LanguageDefCount(row);
    // The user is asked only when the language still has definitions. An unused language is
    // removed at once.
    if (defs > 0 &&
        AskPrompt(u"Delete?"_s,
                  u"The selected language and all %1 definitions will be deleted.\n\nAre you sure?"_s.arg(
                      QLocale().toString(defs)),
                  TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
        return;
    fEditor.RemoveLanguage(row);
    ShowRows();
}

void TfrmDictSettings::RemoveName(TNameListKind Kind)
{
    const int row = grdNames[std::size_t(Kind)]->currentRow();
    if (row < 0)
        return;
    const QString name = KindName(Kind).toLower();
    // The count uses language 0, meaning definitions in any language. The question is asked only
    // when some definition uses the name.
    if (fEditor.NameDefCount(Kind, row, 0) > 0 &&
        AskPrompt(
            u"Remove?"_s,
            u"The selected %1will be removed. The %1for associated definitions will also be removed."_s.arg(
                name),
            TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
        return;
    fEditor.RemoveName(Kind, row);
    ShowRows();
}

void TfrmDictSettings::ReassignName(TNameListKind Kind)
{
    const std::size_t k = std::size_t(Kind);
    const int row = grdNames[k]->currentRow();
    if (row < 0)
        return;
    const QString name = KindName(Kind).toLower();
    bool ok = false;
    // The number starts at 0 and may range from 0 to MaxNameID. The language comes from the tab's
    // count combo, so 0 ("All Languages") reassigns the name in every language.
    const int id = QInputDialog::getInt(
        this, u"Re-assign %1"_s.arg(KindName(Kind).trimmed()),
        u"The selected %1for the selected language(s)\nwill be re-assigned to the following ID:"_s.arg(name),
        0, 0, TNameListEditor::MaxNameID, 1, &ok);
    // The grids are rebuilt only when the editor reports the reassignment succeeded. A cancelled
    // dialog leaves ok false.
    if (ok && fEditor.ReassignName(Kind, row, id, cbCountLanguage[k]->currentData().toInt()))
        ShowRows();
}

void TfrmDictSettings::ClearUserFlag()
{
    const int row = grdUserFlags->currentRow();
    if (row < 0 || AskPrompt(u"Clear Flag?"_s, u"The selected flag will be cleared."_s,
                             TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
        return;
    // Grid rows are 0-based and flag IDs 1-based, so row 0 clears flag 1.
    fEditor.ClearUserFlag(row + 1);
    ShowRows();
}

void TfrmDictSettings::Accept()
{
    // The editor's changes reach the dictionary first. The options then record the display count
    // and the languages by their new order.
    fEditor.Apply();
    TQVOptions& options = Options();
    const std::vector<TNameRow>& languages = fEditor.Languages();
    options.SetDisplayLanguageCount(fEditor.DisplayLanguageCount());
    // The main language is the first listed, or ID 1 when the list is empty. The sub-language is
    // the second listed when two are displayed, or 0 otherwise. The count combo offers two only
    // while at least two languages exist.
    options.SetDefsMainLanguage(languages.empty() ? 1 : languages.front().ID);
    options.SetDefsSubLanguage(fEditor.DisplayLanguageCount() == 2 ? languages[1].ID : 0);
    accept();
}

} // namespace qv
