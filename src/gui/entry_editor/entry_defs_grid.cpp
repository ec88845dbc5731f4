// The entry editor's definitions grid: language rows and definition rows, cell editors, and the
// grid's menu.

#include "core/dictionary/dictionary.h"
#include "core/settings/options.h"
#include "gui/entry_editor/entry_editor_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QValidator>
#include <functional>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Header titles by column index; the same table names the Extra Columns menu entries from Part of
// Speech to Notes.
const char16_t* const kColumnTitles[] = {u"",      u"Definition", u"Part of Speech", u"Category", u"Level",
                                         u"Flags", u"Frequency",  u"Rank",           u"Notes"};
// Header tooltips, index for index with kColumnTitles.
const char16_t* const kColumnHints[] = {
    u"",      u"Definitions",     u"Parts of speech",    u"Categories", u"Language level (1-10)",
    u"Flags", u"Usage frequency", u"Rank (for sorting)", u"Notes"};

// Accepts a text while its UTF-8 form fits the store.
class TByteLimitValidator final : public QValidator {
public:
    // fBytes is a UTF-8 byte count, not a character count: with a 6-byte limit, two CJK characters
    // of 3 bytes each pass, but a third is refused.
    TByteLimitValidator(int bytes, QObject* parent) : QValidator(parent), fBytes(bytes) {}
    State validate(QString& input, int&) const override
    {
        // Returning Invalid, never Intermediate, makes the line edit reject any keystroke that
        // would pass the limit.
        return input.toUtf8().size() <= fBytes ? Acceptable : Invalid;
    }

private:
    int fBytes;
};

// The cell editors: byte-limited texts, drop-downs of full names, the level, numbers.
class TDefCellDelegate final : public QStyledItemDelegate {
public:
    TDefCellDelegate(const TDictionary& dict, QObject* parent) : QStyledItemDelegate(parent), fDict(dict) {}

    // Picks the editor by column. Columns not listed, such as Flags, fall back to the default
    // editor, although ShowDefinitionRow leaves those cells non-editable.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        switch (index.column()) {
        case edcText:
        case edcNotes: {
            auto* edit = new QLineEdit(parent);
            edit->setValidator(new TByteLimitValidator(
                index.column() == edcText ? DictMaxDefTextBytes : DictMaxNotesBytes, edit));
            return edit;
        }
        case edcPOS:
        case edcCategory: {
            auto* combo = new QComboBox(parent);
            // Each list line ends in "=id", and section(-1) takes the part after the last '=', so
            // a line ending in "=7" gives 7. The combo shows full names; its text is written back
            // to the cell, and DefinitionEdited turns it into an ID again.
            for (const QString& line : index.column() == edcPOS ? fDict.POSList : fDict.CategoryList) {
                const int id = line.section(u'=', -1).toInt();
                combo->addItem(TDictionary::CPIDToFullText(id, index.column() == edcPOS ? fDict.POSList
                                                                                        : fDict.CategoryList),
                               id);
            }
            return combo;
        }
        case edcLevel: {
            auto* spin = new QSpinBox(parent);
            // Levels run from 0 to DictMaxLevel.
            spin->setRange(0, DictMaxLevel);
            return spin;
        }
        case edcFrequency:
        case edcRank: {
            auto* edit = new QLineEdit(parent);
            // Frequency and rank accept only non-negative integers up to the int maximum.
            edit->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), edit));
            return edit;
        }
        default:
            return QStyledItemDelegate::createEditor(parent, option, index);
        }
    }

private:
    const TDictionary& fDict;
};

// The grid, with Tab past the last cell of a language's last definition handed to the window, and
// the start of a cell edit reported (OK can be pressed while the cell is still being typed).
class TDefsTable final : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // Asked on Tab with the current cell; a true result means the key was handled and the cursor
    // stays where it is.
    std::function<bool(const QModelIndex&)> TabAtEnd;
    std::function<void()> EditStarted;

protected:
    // Reports each edit that actually starts, so the window is marked changed as soon as typing
    // begins rather than when the cell commits.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        const bool started = QTableWidget::edit(index, trigger, event);
        if (started && EditStarted)
            EditStarted();
        return started;
    }
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        // MoveNext is the Tab move; returning an invalid index leaves the current cell in place
        // while the add scheduled by TabAtEnd waits to run.
        if (action == MoveNext && TabAtEnd && TabAtEnd(currentIndex()))
            return {};
        return QTableWidget::moveCursor(action, modifiers);
    }
};

} // namespace

// Creates the grid with no rows, since ShowDefinitions sets the row count from the model. The
// callbacks route Tab at the end to TabAddsDefinition and the start of each edit to Changed.
void TEntryEditorDialog::BuildGrid()
{
    auto* table = new TDefsTable(0, edcColumnCount, this);
    table->TabAtEnd = [this](const QModelIndex& current) { return TabAddsDefinition(current); };
    table->EditStarted = [this] { Changed(); };
    sgDefinitions = table;
    sgDefinitions->setObjectName(u"sgDefinitions"_s);
    sgDefinitions->verticalHeader()->hide();
    for (int c = 0; c < edcColumnCount; ++c) {
        auto* title = new QTableWidgetItem(QString::fromUtf16(kColumnTitles[c]));
        title->setToolTip(QString::fromUtf16(kColumnHints[c]));
        sgDefinitions->setHorizontalHeaderItem(c, title);
    }
    // The delegate holds fDict by reference and reads its POS and category lists each time an
    // editor opens.
    sgDefinitions->setItemDelegate(new TDefCellDelegate(fDict, sgDefinitions));
    sgDefinitions->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing on a selected cell start an edit at once.
    sgDefinitions->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    sgDefinitions->setContextMenuPolicy(Qt::CustomContextMenu);
    // Going by the column titles, only Definition and Part of Speech start visible; the first
    // column and the other extra columns are hidden.
    fColumnShown = {false, true, true, false, false, false, false, false, false};
    ShowColumns();
    connect(sgDefinitions, &QTableWidget::cellChanged, this, &TEntryEditorDialog::DefinitionEdited);
    connect(sgDefinitions, &QTableWidget::customContextMenuRequested, this, &TEntryEditorDialog::GridMenu);
    connect(sgDefinitions, &QTableWidget::cellDoubleClicked, this, &TEntryEditorDialog::ToggleLanguage);
    auto* copyDown = new QAction(sgDefinitions);
    copyDown->setShortcut(QKeySequence(u"Ctrl+Down"_s));
    sgDefinitions->addAction(copyDown);
    // Ctrl+Down copies the current cell into the definition rows below, redraws with the same row
    // selected and marks the entry changed.
    connect(copyDown, &QAction::triggered, this, [this] {
        fModel.Definitions().CopyToCellsBelow(sgDefinitions->currentRow(), sgDefinitions->currentColumn());
        ShowDefinitions(sgDefinitions->currentRow());
        Changed();
    });
}

QString TEntryEditorDialog::FlagsText(int flags) const
{
    return TDictionary::DefFlagsText(flags);
}

// Writes one model row into the grid. Because items are reused, each cell's font, tooltip and
// flags are reset on every call, so a row that changes between language and definition keeps
// nothing from before.
void TEntryEditorDialog::ShowDefinitionRow(int row)
{
    const TEntryDefRow& def = fModel.Definitions().Row(row);
    // Items are updated in place: the row may be shown again while its cell editor commits.
    const auto cell = [&](int column, const QString& text, bool editable) {
        QTableWidgetItem* item = sgDefinitions->item(row, column);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            sgDefinitions->setItem(row, column, item);
        }
        item->setText(text);
        item->setData(Qt::FontRole, QVariant());
        item->setToolTip(QString());
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable)
            flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        return item;
    };
    if (def.IsLanguage) {
        // The marker shows whether the group is open; a double-click folds or opens it.
        const QString marker = fCollapsed[std::size_t(def.Language)] ? u"\u25B8 "_s : u"\u25BE "_s;
        QTableWidgetItem* name = cell(edcText, marker + def.Text, false);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        cell(edcLanguage, QString::number(def.Language), false);
        for (int c = edcText + 1; c < edcColumnCount; ++c)
            cell(c, QString(), false);
        // The language name spans from the Definition column to the last column. ShowDefinitions
        // clears all spans before redrawing, since a move or a removal can change which rows are
        // language rows.
        sgDefinitions->setSpan(row, edcText, 1, edcColumnCount - edcText);
        return;
    }
    // The definition's tooltip shows the notes even when the Notes column is hidden.
    cell(edcText, def.Text, true)->setToolTip(u"Notes: "_s + def.Notes);
    // POS and category cells show full names and keep the numeric ID in Qt::UserRole.
    cell(edcPOS, TDictionary::CPIDToFullText(def.POSID, fDict.POSList), true)
        ->setData(Qt::UserRole, def.POSID);
    cell(edcCategory, TDictionary::CPIDToFullText(def.CatID, fDict.CategoryList), true)
        ->setData(Qt::UserRole, def.CatID);
    cell(edcLevel, QString::number(def.Level), true);
    // Flags cannot be edited in the cell; they change only through the grid menu's Flags submenu.
    cell(edcFlags, FlagsText(def.Flags), false);
    cell(edcFrequency, def.Frequency, true);
    cell(edcRank, def.Rank, true);
    cell(edcNotes, def.Notes, true);
}

// fShowingGrid stays set for the whole refill, so the cellChanged signals it causes do not reach
// DefinitionEdited and write back into the model.
void TEntryEditorDialog::ShowDefinitions(int selectRow)
{
    fShowingGrid = true;
    sgDefinitions->clearSpans();
    sgDefinitions->setRowCount(fModel.Definitions().Count());
    for (int row = 0; row < fModel.Definitions().Count(); ++row) {
        ShowDefinitionRow(row);
        const TEntryDefRow& def = fModel.Definitions().Row(row);
        // Definition rows are hidden while their language is collapsed; language rows are always
        // shown.
        sgDefinitions->setRowHidden(row, !def.IsLanguage && fCollapsed[std::size_t(def.Language)]);
    }
    fShowingGrid = false;
    // With no row given, the first definition row is chosen, because the loop stops as soon as
    // selectRow turns non-negative. When there is no definition, the current cell is left
    // unchanged.
    if (selectRow < 0) {
        for (int row = 0; row < fModel.Definitions().Count() && selectRow < 0; ++row)
            selectRow = fModel.Definitions().IsDefinition(row) ? row : -1;
    }
    if (selectRow >= 0)
        sgDefinitions->setCurrentCell(selectRow, edcText);
}

// Handles a cell edit the user committed, and ignores edits made during a refill. POS and category
// arrive as full names and are stored as the ID number returned by CPFullTextToID.
void TEntryEditorDialog::DefinitionEdited(int row, int column)
{
    if (fShowingGrid)
        return;
    const QTableWidgetItem* item = sgDefinitions->item(row, column);
    QString value = item->text();
    if (column == edcPOS || column == edcCategory) {
        const QStringList& list = column == edcPOS ? fDict.POSList : fDict.CategoryList;
        value = QString::number(TDictionary::CPFullTextToID(value, list));
    }
    fModel.Definitions().SetCell(row, column, value);
    // The row is redrawn with the guard set, so the stored value replaces what was typed without
    // re-entering this slot.
    fShowingGrid = true;
    ShowDefinitionRow(row);
    fShowingGrid = false;
    Changed();
}

void TEntryEditorDialog::AddDefinition()
{
    // The model inserts relative to the current row, or to row 0 when no row is current, and
    // returns the new row's index.
    const int row = fModel.AddDefinition(std::max(0, sgDefinitions->currentRow()));
    // Opens the new row's language group so the row is visible before editing starts.
    fCollapsed[std::size_t(fModel.Definitions().Row(row).Language)] = false;
    ShowDefinitions(row);
    sgDefinitions->editItem(sgDefinitions->item(row, edcText));
    Changed();
}

// Bound to cellDoubleClicked, of which only the row is used; double-clicks on definition rows or
// outside the range do nothing.
void TEntryEditorDialog::ToggleLanguage(int row)
{
    const TEntryDefRows& rows = fModel.Definitions();
    if (row < 0 || row >= rows.Count() || !rows.Row(row).IsLanguage)
        return;
    bool& collapsed = fCollapsed[std::size_t(rows.Row(row).Language)];
    collapsed = !collapsed;
    ShowDefinitions(row);
}

// Tab on the last shown column of a language's last definition adds a definition after it.
bool TEntryEditorDialog::TabAddsDefinition(const QModelIndex& current)
{
    const TEntryDefRows& rows = fModel.Definitions();
    const int row = current.row();
    // Only the last definition of its language qualifies: the row after it must not be a
    // definition row.
    if (!rows.IsDefinition(row) || rows.IsDefinition(row + 1))
        return false;
    // Finds the rightmost visible column from Definition on; with only Definition and Part of
    // Speech shown, it is Part of Speech.
    int lastColumn = edcText;
    for (int c = edcText; c < edcColumnCount; ++c)
        lastColumn = fColumnShown[std::size_t(c)] ? c : lastColumn;
    if (current.column() != lastColumn)
        return false;
    // Deferred with a zero timer, so the add runs after moveCursor has returned and the grid has
    // finished handling the key.
    QTimer::singleShot(0, this, [this, row] {
        sgDefinitions->setCurrentCell(row, edcText);
        AddDefinition();
    });
    return true;
}

// Applies fColumnShown and picks a resize mode. All columns stretch when Notes is hidden and fewer
// than two of Part of Speech through Rank are shown, as in the starting set with only Part of
// Speech. Otherwise Definition stretches, the other columns can be resized by dragging, and Notes
// starts at 150 pixels.
void TEntryEditorDialog::ShowColumns()
{
    for (int c = 0; c < edcColumnCount; ++c)
        sgDefinitions->setColumnHidden(c, !fColumnShown[std::size_t(c)]);
    int extra = 0;
    for (int c = edcPOS; c <= edcRank; ++c)
        extra += fColumnShown[std::size_t(c)] ? 1 : 0;
    QHeaderView* header = sgDefinitions->horizontalHeader();
    const bool stretch = !fColumnShown[edcNotes] && extra < 2;
    header->setSectionResizeMode(stretch ? QHeaderView::Stretch : QHeaderView::Interactive);
    if (!stretch) {
        header->setSectionResizeMode(edcText, QHeaderView::Stretch);
        header->setMinimumSectionSize(60);
        sgDefinitions->setColumnWidth(edcNotes, 150);
    }
}

void TEntryEditorDialog::GridMenu(const QPoint& at)
{
    // rowAt and columnAt give -1 away from any cell; the per-definition actions below are enabled
    // only when the clicked row is a definition.
    const int row = sgDefinitions->rowAt(at.y());
    const int column = sgDefinitions->columnAt(at.x());
    TEntryDefRows& rows = fModel.Definitions();
    const bool definition = rows.IsDefinition(row);
    QMenu menu(this);
    QAction* add = menu.addAction(u"Add new definition"_s);
    // Adding needs at least one row, because the new definition is placed relative to an existing
    // one.
    add->setEnabled(sgDefinitions->isEnabled() && rows.Count() > 0);
    QAction* up = menu.addAction(u"Move up"_s);
    QAction* down = menu.addAction(u"Move down"_s);
    QAction* remove = menu.addAction(u"Remove definition"_s);
    QAction* copy = menu.addAction(u"Copy To Cells Below"_s, QKeySequence(u"Ctrl+Down"_s));
    for (QAction* action : {up, down, remove})
        action->setEnabled(definition);
    // Copying applies only to the Part of Speech through Frequency columns, and needs a definition
    // row directly below.
    copy->setEnabled(definition && column >= edcPOS && column <= edcFrequency && rows.IsDefinition(row + 1));
    QMenu* flags = menu.addMenu(u"Flags"_s);
    flags->setEnabled(definition);
    const TQVOptions& options = Options();
    const std::pair<QString, int> flagItems[] = {{u"Amended by User"_s, Def_UserAmended},
                                                 {u"Imported"_s, Def_Imported},
                                                 {u"Mandarin Only"_s, Def_FlagM},
                                                 {u"Cantonese Only"_s, Def_FlagC},
                                                 {options.UserDefFlag1Text(), Def_UserFlag1},
                                                 {options.UserDefFlag2Text(), Def_UserFlag2}};
    for (const auto& [caption, flag] : flagItems) {
        QAction* action = flags->addAction(caption);
        action->setCheckable(true);
        action->setChecked(definition && (rows.Row(row).Flags & flag));
        // The user-amended and imported flags are shown for reference but cannot be toggled.
        action->setEnabled(flag != Def_UserAmended && flag != Def_Imported);
        // row and flag are copied into the lambda, so the action changes the row that was clicked
        // when the menu opened.
        connect(action, &QAction::triggered, this, [this, row, flag = flag] {
            fModel.Definitions().ToggleFlag(row, flag);
            ShowDefinitions(row);
            Changed();
        });
    }
    QMenu* columns = menu.addMenu(u"Extra Columns"_s);
    QAction* all = columns->addAction(u"All"_s);
    QAction* none = columns->addAction(u"None"_s);
    columns->addSeparator();
    for (int c = edcPOS; c <= edcNotes; ++c) {
        QAction* action = columns->addAction(QString::fromUtf16(kColumnTitles[c]));
        action->setCheckable(true);
        action->setChecked(fColumnShown[std::size_t(c)]);
        // Each column choice is applied through its own toggled connection, so it needs no case in
        // the result handling below.
        connect(action, &QAction::toggled, this, [this, c](bool on) {
            fColumnShown[std::size_t(c)] = on;
            ShowColumns();
        });
    }
    QAction* chosen = menu.exec(sgDefinitions->viewport()->mapToGlobal(at));
    if (chosen == add) {
        sgDefinitions->setCurrentCell(std::max(0, row), edcText);
        AddDefinition();
    } else if (chosen == up || chosen == down) {
        // MoveDefinition returns the row's new index, and that row is then selected.
        ShowDefinitions(rows.MoveDefinition(row, chosen == up ? -1 : 1));
        Changed();
    } else if (chosen == remove) {
        rows.RemoveDefinition(row);
        // After a removal, the first definition row is selected.
        ShowDefinitions(-1);
        Changed();
    } else if (chosen == copy) {
        rows.CopyToCellsBelow(row, column);
        ShowDefinitions(row);
        Changed();
    } else if (chosen == all || chosen == none) {
        // All and None set every column from Part of Speech to Notes; the first column and
        // Definition are never affected.
        for (int c = edcPOS; c <= edcNotes; ++c)
            fColumnShown[std::size_t(c)] = chosen == all;
        ShowColumns();
    }
}

} // namespace qv
