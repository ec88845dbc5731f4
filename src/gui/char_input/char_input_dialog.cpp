/*
 * Finds one character through three pages (by reading, by radical, by total stroke count), each a
 * grid that a Fill* helper builds from the character tables and ShowGrid draws. fState holds the
 * chosen character set and romanization scheme; the combos and the page tabs change it, and each
 * change refills the grids that depend on it. fFilling is raised around changes the code makes
 * itself, so that selection and combo signals fired during a refill return early instead of
 * re-entering the handlers. The character OK hands back is kept in fSelectedCharacter, written by
 * CellSelected or by a double-click. PickCharacter resets the window, runs it modally and returns
 * that character, and the free PickCharacter reuses one instance.
 */
#include "gui/char_input/char_input_dialog.h"

#include "core/chardata/char_data.h"
#include "core/romanization/rom_scheme.h"
#include "gui/shell/manual_topics.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Grey fills header cells and dark red marks traditional cells; the red matches the "Traditional"
// label's style on the Romanization page.
const QColor kHeaderColour(0xC0, 0xC0, 0xC0);
const QColor kTraditionalColour(0x80, 0x00, 0x00);
// Width and height of every grid cell; BuildGrid also derives each grid's minimum width from it.
constexpr int kCharCellPixels = 48;

// Works on a copy, so the widget font passed in is left unchanged.
QFont PixelFont(const QFont& base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

// The parent owns the combo; the item list is fixed at creation.
QComboBox* FixedCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    return combo;
}

// Inclusive at both ends: Counts(1, 17) gives "1" to "17", 17 items; first > last gives an empty
// list.
QStringList Counts(int first, int last)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items.append(QString::number(n));
    return items;
}

} // namespace

TCharInputDialog::TCharInputDialog(const TdmCharData& data, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), fData(data)
{
    setObjectName(u"frmCharInput"_s);
    setWindowTitle(u"Character Input"_s);
    // The default routes to the manual; the member is public so the handler can be replaced.
    OpenHelp = [](const QString& topic) { OpenManualTopic(topic); };
    // Started once here so TypeIntoSyllables can hand fState.TypeKey the elapsed time of each key.
    fClock.start();
    auto* layout = new QVBoxLayout(this);
    tbcCharInput = new QTabWidget(this);
    tbcCharInput->setObjectName(u"tbcCharInput"_s);
    tbcCharInput->addTab(BuildRomanizationPage(), u"Romanization"_s);
    tbcCharInput->addTab(BuildRadicalsPage(), u"Radicals"_s);
    tbcCharInput->addTab(BuildStrokesPage(), u"Stroke Count"_s);
    layout->addWidget(tbcCharInput, 1);

    auto* bottom = new QHBoxLayout;
    cboRomCharSet = FixedCombo(this, u"cboRomCharSet"_s, {u"Simplified"_s, u"Traditional"_s, u"All"_s});
    cboRomScheme = FixedCombo(this, u"cboRomScheme"_s, CharInputSchemeNames());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"btnOK"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"btnCancel"_s);
    bottom->addWidget(cboRomCharSet);
    bottom->addWidget(cboRomScheme);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Cancel clears the choice before rejecting, so SelectedCharacter reads null after a cancel.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        fSelectedCharacter = QChar();
        reject();
    });
    connect(cboRomCharSet, &QComboBox::currentIndexChanged, this, &TCharInputDialog::CharSetChanged);
    connect(cboRomScheme, &QComboBox::currentIndexChanged, this, &TCharInputDialog::SchemeChanged);
    connect(tbcCharInput, &QTabWidget::currentChanged, this, &TCharInputDialog::PageChanged);

    // Fills every page once with Simplified and Pinyin marks, so each grid has content before the
    // first PickCharacter opens the state again with the caller's set and scheme.
    fState.Open(CharInputSimplified, RomSchemePinyinMarks);
    FillSyllables();
    RadicalStrokesChanged();
    TotalStrokesChanged();
}

void TCharInputDialog::AddHelpButton(QWidget* page, QGridLayout* layout, int row, const QString& topic)
{
    auto* button = new QPushButton(u"Help"_s, page);
    button->setObjectName(u"btnHelp"_s);
    // Without autoDefault the button never becomes the dialog's default, so Enter on a page still
    // means OK.
    button->setAutoDefault(false);
    layout->addWidget(button, row, 0, Qt::AlignLeft);
    connect(button, &QPushButton::clicked, this, [this, topic] { OpenHelp(topic); });
}

// Creates the grid with zero rows, because ShowGrid sets the row count on each refill. The context
// menu, selection and double-click signals go to CopyCell, CellSelected and CellActivated for the
// grid. The minimum width leaves 24 pixels beyond the cells: 5 columns give 5 * 48 + 24 = 264.
QTableWidget* TCharInputDialog::BuildGrid(const QString& name, int columns, int pixels)
{
    auto* grid = new QTableWidget(0, columns, this);
    grid->setObjectName(name);
    grid->setFont(PixelFont(font(), pixels));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->horizontalHeader()->setDefaultSectionSize(kCharCellPixels);
    grid->verticalHeader()->setDefaultSectionSize(kCharCellPixels);
    grid->setMinimumWidth(columns * kCharCellPixels + 24);
    connect(grid, &QTableWidget::customContextMenuRequested, this,
            [this, grid](const QPoint& at) { CopyCell(grid, at); });
    connect(grid, &QTableWidget::itemSelectionChanged, this, [this, grid] { CellSelected(grid); });
    connect(grid, &QTableWidget::cellDoubleClicked, this,
            [this, grid](int row, int column) { CellActivated(grid, row, column); });
    return grid;
}

QWidget* TCharInputDialog::BuildRomanizationPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    sgRomSyllables = BuildGrid(u"sgRomSyllables"_s, SyllableListColumns, 19);
    sgRomSyllables->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Column 0 holds the syllable ID that SyllableSelected reads back, so it stays hidden along
    // with column 2; only column 1 is shown.
    sgRomSyllables->setColumnHidden(0, true);
    sgRomSyllables->setColumnHidden(2, true);
    sgRomSyllables->setColumnWidth(1, 110);
    sgRomSyllables->setMinimumWidth(130);
    sgRomSyllables->verticalHeader()->setDefaultSectionSize(26);
    // The filter lets typed letters jump to a syllable instead of reaching the table's own key
    // search.
    sgRomSyllables->installEventFilter(this);
    sgRomChars = BuildGrid(u"sgRomChars"_s, SyllableCharColumns, 37);
    lblSimplified = new QLabel(u"Simplified"_s, page);
    lblTraditional = new QLabel(u"Traditional"_s, page);
    lblTraditional->setStyleSheet(u"color: #800000"_s);
    auto* labels = new QHBoxLayout;
    labels->addWidget(lblSimplified);
    labels->addWidget(lblTraditional, 1);
    layout->addWidget(sgRomSyllables, 0, 0, 2, 1);
    layout->addLayout(labels, 0, 1);
    layout->addWidget(sgRomChars, 1, 1);
    layout->setColumnStretch(1, 1);
    AddHelpButton(page, layout, 2, u"Character_Input_Romanization"_s);
    // The syllable list also keeps the CellSelected connection from BuildGrid; this one refills
    // the character grid.
    connect(sgRomSyllables, &QTableWidget::itemSelectionChanged, this, &TCharInputDialog::SyllableSelected);
    return page;
}

QWidget* TCharInputDialog::BuildRadicalsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    // Index 0 ("*") stands for any count, and index n for n strokes, so RadicalStrokesChanged
    // passes the index unchanged. The further-stroke list starts at 0, so its index minus one is
    // the count, with -1 for "*".
    cboRadStrokes = FixedCombo(page, u"cboRadStrokes"_s, QStringList{u"*"_s} + Counts(1, 17));
    cboFurtherStrokes =
        FixedCombo(page, u"cboFurtherStrokes"_s, QStringList{u"*"_s} + Counts(0, MaxFurtherStrokes(fData)));
    sgRadicalList = BuildGrid(u"sgRadicalList"_s, RadicalListColumns, 29);
    sgRadChars = BuildGrid(u"sgRadChars"_s, RadicalCharColumns, 37);
    layout->addWidget(new QLabel(u"Radical Strokes:"_s, page), 0, 0);
    layout->addWidget(cboRadStrokes, 0, 1);
    layout->addWidget(new QLabel(u"Further Strokes:"_s, page), 0, 2);
    layout->addWidget(cboFurtherStrokes, 0, 3);
    layout->addWidget(sgRadicalList, 1, 0, 1, 2);
    layout->addWidget(sgRadChars, 1, 2, 1, 3);
    layout->setColumnStretch(4, 1);
    AddHelpButton(page, layout, 2, u"Character_Input_Radicals"_s);
    connect(cboRadStrokes, &QComboBox::currentIndexChanged, this, &TCharInputDialog::RadicalStrokesChanged);
    connect(cboFurtherStrokes, &QComboBox::currentIndexChanged, this,
            &TCharInputDialog::FurtherStrokesChanged);
    connect(sgRadicalList, &QTableWidget::itemSelectionChanged, this, &TCharInputDialog::RadicalSelected);
    return page;
}

QWidget* TCharInputDialog::BuildStrokesPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    // Offers at least 1 to 48 strokes, or more if the data has a larger total; index + 1 is the
    // stroke count.
    cboTotalStrokes = FixedCombo(page, u"cboTotalStrokes"_s, Counts(1, std::max(48, MaxTotalStrokes(fData))));
    sgStrokeChars = BuildGrid(u"sgStrokeChars"_s, StrokeCharColumns, 37);
    layout->addWidget(new QLabel(u"Total Strokes:"_s, page), 0, 0);
    layout->addWidget(cboTotalStrokes, 0, 1);
    layout->addWidget(sgStrokeChars, 1, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    AddHelpButton(page, layout, 2, u"Character_Input_Stroke_Count"_s);
    connect(cboTotalStrokes, &QComboBox::currentIndexChanged, this, &TCharInputDialog::TotalStrokesChanged);
    return page;
}

// Grids on the Radicals page accept only text IsRadicalPageChar allows, the stroke grid only
// single characters, and every other grid any non-empty text.
bool TCharInputDialog::Selectable(const QTableWidget* view, const QString& text) const
{
    if (view == sgRadicalList || view == sgRadChars)
        return IsRadicalPageChar(text);
    if (view == sgStrokeChars)
        return IsSingleChar(text);
    return !text.isEmpty();
}

// Rebuilds every cell with a new item. Header cells are never selectable. Tooltips go only on
// single-character, non-header cells outside the syllable and radical lists, with readings on the
// Romanization page and hints on other pages. When that grid shows all sets under a Mandarin
// scheme, column 0 gets hints for Simplified and every other column gets hints for Traditional.
void TCharInputDialog::ShowGrid(QTableWidget* view, const TCharGrid& grid, int hintCharSet)
{
    const bool hints = view != sgRomSyllables && view != sgRadicalList;
    const bool bothSets =
        view == sgRomChars && hintCharSet == CharInputAll && IsMandRomScheme(fState.Scheme());
    view->clearContents();
    view->setRowCount(grid.RowCount());
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            const TCharGridCell& cell = grid.Cell(r, c);
            auto* item = new QTableWidgetItem(cell.Text);
            item->setTextAlignment(Qt::AlignCenter);
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            if (Selectable(view, cell.Text) && !cell.Header)
                flags |= Qt::ItemIsSelectable;
            item->setFlags(flags);
            if (cell.Header)
                item->setBackground(kHeaderColour);
            if (cell.Traditional)
                item->setForeground(kTraditionalColour);
            if (hints && IsSingleChar(cell.Text) && !cell.Header) {
                const int set =
                    bothSets ? (c == 0 ? CharInputSimplified : CharInputTraditional) : hintCharSet;
                item->setToolTip(view == sgRomChars
                                     ? CharReadingsText(fData, cell.Text[0], fState.Scheme(), set)
                                     : CharHintText(fData, cell.Text[0], fState.Scheme(), set));
            }
            view->setItem(r, c, item);
        }
    }
}

// When FillSyllableList fails, the grid and fSyllables keep their previous content. The flag is
// restored to its prior value rather than cleared, so a caller that already holds it keeps it.
void TCharInputDialog::FillSyllables()
{
    if (!FillSyllableList(fData, fState.Scheme(), fSyllables))
        return;
    const bool filling = std::exchange(fFilling, true);
    ShowGrid(sgRomSyllables, fSyllables, fState.CharSet());
    fFilling = filling;
}

// Clamps the row into range: row 500 with 420 rows selects 419, and a negative row selects 0.
// SyllableSelected is called directly because reselecting the current row emits no selection
// signal.
void TCharInputDialog::SelectSyllable(int row)
{
    if (sgRomSyllables->rowCount() == 0)
        return;
    row = std::clamp(row, 0, sgRomSyllables->rowCount() - 1);
    sgRomSyllables->setCurrentCell(row, 1);
    sgRomSyllables->selectRow(row);
    SyllableSelected();
    sgRomSyllables->scrollToItem(sgRomSyllables->item(row, 1), QAbstractItemView::PositionAtCenter);
}

// Reads the syllable ID from hidden column 0; with no current row an empty grid is shown and the
// character grid is cleared.
void TCharInputDialog::SyllableSelected()
{
    if (fFilling)
        return;
    const int row = sgRomSyllables->currentRow();
    const QTableWidgetItem* id = row >= 0 ? sgRomSyllables->item(row, 0) : nullptr;
    TCharGrid grid;
    if (id != nullptr)
        FillSyllableChars(fData, fState.Scheme(), fState.CharSet(), quint16(id->text().toUInt()), grid);
    ShowGrid(sgRomChars, grid, fState.CharSet());
    SelectFirstChar(sgRomChars);
}

// Scans in row-major order for the first selectable item; when there is none the selection is
// cleared.
void TCharInputDialog::SelectFirstChar(QTableWidget* view)
{
    for (int r = 0; r < view->rowCount(); ++r) {
        for (int c = 0; c < view->columnCount(); ++c) {
            const QTableWidgetItem* item = view->item(r, c);
            if (item != nullptr && (item->flags() & Qt::ItemIsSelectable)) {
                view->setCurrentCell(r, c);
                return;
            }
        }
    }
    view->clearSelection();
}

void TCharInputDialog::ApplyCharSet()
{
    const bool filling = std::exchange(fFilling, true);
    // Index 0 and 1 are sets 1 and 2, and index 2 is CharInputAll; the flag keeps these writes
    // from firing CharSetChanged and SchemeChanged back.
    cboRomCharSet->setCurrentIndex(fState.CharSet() == CharInputAll ? 2 : fState.CharSet() - 1);
    cboRomScheme->setCurrentText(RomSchemeName(fState.Scheme()));
    fFilling = filling;
    lblSimplified->setVisible(fState.ShowSetLabels());
    lblTraditional->setVisible(fState.ShowSetLabels());
    // Every page follows the set and the scheme, so that a page turned to later is not stale.
    SyllableSelected();
    RadicalStrokesChanged();
    TotalStrokesChanged();
}

void TCharInputDialog::CharSetChanged()
{
    if (fFilling)
        return;
    const int index = cboRomCharSet->currentIndex();
    // Reverses the mapping in ApplyCharSet: index 2 gives CharInputAll, index 0 gives 1 and index
    // 1 gives 2.
    fState.ChooseCharSet(index == 2 ? CharInputAll : index + 1);
    ApplyCharSet();
}

void TCharInputDialog::SchemeChanged()
{
    if (fFilling)
        return;
    // The row is read before FillSyllables replaces the list; ChooseScheme decides whether it
    // still applies, and otherwise the first syllable is selected.
    const int row = sgRomSyllables->currentRow();
    const bool keepRow = fState.ChooseScheme(RomSchemeFromName(cboRomScheme->currentText()));
    FillSyllables();
    SelectSyllable(keepRow ? row : 0);
    ApplyCharSet();
}

// The list is drawn under the flag so RadicalSelected stays quiet during the rebuild, then runs
// once for the chosen cell. An empty list empties the character grid and skips that call. With
// index 0 the cursor goes to column 1 of row 0, otherwise to column 0.
void TCharInputDialog::RadicalStrokesChanged()
{
    const int strokes = cboRadStrokes->currentIndex();
    TCharGrid grid;
    FillRadicalList(fData, strokes, fState.CharSet(), fState.Scheme(), grid);
    const bool filling = std::exchange(fFilling, true);
    ShowGrid(sgRadicalList, grid, fState.CharSet());
    fFilling = filling;
    if (grid.IsEmpty()) {
        sgRadChars->setRowCount(0);
        return;
    }
    sgRadicalList->setCurrentCell(0, strokes == 0 ? 1 : 0);
    RadicalSelected();
}

// Items that IsRadicalPageChar rejects leave the character grid as it is. Otherwise the
// further-stroke count is reset to "*" silently so the grid is refilled once, not twice.
void TCharInputDialog::RadicalSelected()
{
    if (fFilling)
        return;
    const QTableWidgetItem* item = sgRadicalList->currentItem();
    if (item == nullptr || !IsRadicalPageChar(item->text()))
        return;
    const bool filling = std::exchange(fFilling, true);
    cboFurtherStrokes->setCurrentIndex(0);
    fFilling = filling;
    FurtherStrokesChanged();
}

// With no usable radical, an empty grid is shown.
void TCharInputDialog::FurtherStrokesChanged()
{
    if (fFilling)
        return;
    const QTableWidgetItem* radical = sgRadicalList->currentItem();
    TCharGrid grid;
    if (radical != nullptr && IsRadicalPageChar(radical->text()))
        FillRadicalChars(fData, radical->text()[0], cboFurtherStrokes->currentIndex() - 1, fState.CharSet(),
                         grid, fState.Scheme());
    ShowGrid(sgRadChars, grid, fState.CharSet());
    SelectFirstChar(sgRadChars);
}

void TCharInputDialog::TotalStrokesChanged()
{
    TCharGrid grid;
    // Index 0 means 1 stroke.
    FillStrokeChars(fData, cboTotalStrokes->currentIndex() + 1, fState.CharSet(), fState.Scheme(), grid);
    ShowGrid(sgStrokeChars, grid, fState.CharSet());
    SelectFirstChar(sgStrokeChars);
}

void TCharInputDialog::PageChanged()
{
    // The choice is cleared first and re-read from the new page's grid; if that grid has nothing
    // selected, OK will hand back nothing.
    fSelectedCharacter = QChar();
    switch (tbcCharInput->currentIndex()) {
    case 0:
        if (sgRomSyllables->currentRow() < 0)
            SelectSyllable(0);
        CellSelected(sgRomChars);
        sgRomSyllables->setFocus();
        break;
    case 1:
        CellSelected(sgRadChars);
        sgRadicalList->setFocus();
        break;
    default:
        CellSelected(sgStrokeChars);
        cboTotalStrokes->setFocus();
        break;
    }
}

void TCharInputDialog::CellSelected(QTableWidget* view)
{
    // Only the grid of the page in front chooses the character OK hands back.
    const QTableWidget* front[] = {sgRomChars, sgRadChars, sgStrokeChars};
    // The clamp keeps the index inside the three-entry table.
    if (view != front[std::clamp(tbcCharInput->currentIndex(), 0, 2)])
        return;
    const QList<QTableWidgetItem*> selected = view->selectedItems();
    if (!selected.isEmpty() && Selectable(view, selected.front()->text()))
        fSelectedCharacter = selected.front()->text()[0];
}

// Accepts at once on a double-click of a single character; the syllable and radical lists never
// accept, and Radicals-page characters must also pass IsRadicalPageChar.
void TCharInputDialog::CellActivated(QTableWidget* view, int row, int column)
{
    const QTableWidgetItem* item = view->item(row, column);
    if (view == sgRomSyllables || view == sgRadicalList || item == nullptr || !IsSingleChar(item->text()))
        return;
    if (view == sgRadChars && !IsRadicalPageChar(item->text()))
        return;
    fSelectedCharacter = item->text()[0];
    accept();
}

void TCharInputDialog::TypeIntoSyllables(QChar key)
{
    // FindSyllableRow returning -1 leaves the selection where it is; EndKey is called whether or
    // not a row matched.
    const QString text = fState.TypeKey(key, fClock.elapsed());
    const int row = FindSyllableRow(fSyllables, fState.Scheme(), text);
    if (row >= 0)
        SelectSyllable(row);
    fState.EndKey(key);
}

void TCharInputDialog::CopyCell(QTableWidget* view, const QPoint& at)
{
    // Copies the whole cell text; with no item under the cursor or an empty cell, the menu still
    // opens with Copy disabled.
    const QTableWidgetItem* item = view->itemAt(at);
    const QString text = item != nullptr ? item->text() : QString();
    QMenu menu(this);
    QAction* copy = menu.addAction(u"Copy"_s);
    copy->setEnabled(!text.isEmpty());
    if (menu.exec(view->viewport()->mapToGlobal(at)) == copy)
        QApplication::clipboard()->setText(text);
}

bool TCharInputDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sgRomSyllables && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Only printable, non-space keys are consumed; arrows, space and the rest go to the
        // default handling.
        if (!text.isEmpty() && text[0].isPrint() && !text[0].isSpace()) {
            TypeIntoSyllables(text[0]);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TCharInputDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fixes the width of the first showing as the minimum, so later showings cannot shrink the
    // window below it.
    if (!fFirstShown) {
        fFirstShown = true;
        setMinimumWidth(width());
    }
}

bool TCharInputDialog::PickCharacter(QChar& ch, int charSet, int scheme)
{
    // `ch` is a space from the start, so every false return leaves a space; a space chosen in a
    // grid also counts as no choice.
    ch = u' ';
    fSelectedCharacter = QChar();
    const bool filling = std::exchange(fFilling, true);
    // The tab switch runs under the flag while the state still holds the previous set and scheme.
    tbcCharInput->setCurrentIndex(0);
    fFilling = filling;
    fState.Open(charSet, scheme);
    FillSyllables();
    ApplyCharSet();
    SelectSyllable(0);
    sgRomSyllables->scrollToTop();
    sgRomSyllables->setFocus();
    const bool ok = exec() == QDialog::Accepted;
    if (!ok || fSelectedCharacter.isNull() || fSelectedCharacter == u' ')
        return false;
    ch = fSelectedCharacter;
    return true;
}

bool PickCharacter(QChar& ch, int charSet, int scheme, QWidget* owner)
{
    // The QPointer turns null if the dialog is destroyed, and a new one is then built. The parent
    // is fixed at creation, so later calls with another owner reuse the first window.
    static QPointer<TCharInputDialog> dialog;
    if (dialog == nullptr)
        dialog = new TCharInputDialog(dmCharData(), owner != nullptr ? owner->window() : nullptr);
    return dialog->PickCharacter(ch, charSet, scheme);
}

} // namespace qv
