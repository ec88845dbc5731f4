/*
 * Builds a two-row grid dialog with one column per character, capped at MaxWordChars: the top row
 * shows the character and the bottom row an editable drop-down. The character-form constructor
 * fills each drop-down from the candidate list, and Chars() returns the edited characters. The
 * reading constructor adds a scheme selector and a preview above the buttons, and keeps fReadings
 * updated as cells are edited or the column menu is used. Both constructors call Build first,
 * because Candidates() reads the combos that Build places in row 1. OK stays disabled until
 * EnableOK runs.
 */
#include "gui/entry_editor/candidate_editor_dialog.h"

#include "core/char_lookup/syllable_lookup.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/rom_scheme.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <span>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The scheme numbers offered in the Romanization drop-down: the first list when the starting
// scheme is Mandarin, the second list otherwise.
const int kMandSchemes[] = {1, 2};
const int kCantSchemes[] = {21, 22, 24, 26};

// Removes every U+001F character from the preview text before it is shown.
QString WithoutMarks(QString text)
{
    return text.remove(QChar(0x1F));
}

} // namespace

TCandidateEditorDialog::TCandidateEditorDialog(const TdmCharData& data, QStringView chars,
                                               const TChinCharInfo& forms, QWidget* parent)
    : QDialog(parent), fData(data), fForms(forms)
{
    setObjectName(u"frmCharEditor"_s);
    setWindowTitle(u"Character Editor"_s);
    // Characters beyond MaxWordChars get no column; fCount, set by Build, bounds every later loop
    // over the candidate and selection arrays.
    Build(chars, int(std::min<qsizetype>(chars.size(), MaxWordChars)));
    for (int c = 0; c < fCount; ++c) {
        QComboBox* combo = Candidates(c);
        const TCandList& list = fForms.Candidates[std::size_t(c)];
        for (int i = 0; i < list.Size(); ++i)
            combo->addItem(QString(QChar(list.Items[std::size_t(i)])));
        // The selection is set before the signal is connected below, so filling the drop-down does
        // not enable OK.
        combo->setCurrentText(QString(QChar(fForms.SelectedChars[std::size_t(c)])));
        // Limits each cell to one character; Chars() ignores a cell holding any other length.
        combo->lineEdit()->setMaxLength(1);
        connect(combo, &QComboBox::currentTextChanged, this, &TCandidateEditorDialog::EnableOK);
    }
}

TCandidateEditorDialog::TCandidateEditorDialog(const TdmCharData& data, QStringView chars,
                                               const TRomInfo& readings, int scheme, QWidget* parent)
    : QDialog(parent), fData(data), fReadingMode(true), fScheme(scheme), fReadings(readings)
{
    setObjectName(u"frmPinyinEditor"_s);
    setWindowTitle(u"Pinyin Editor"_s);
    Build(chars, int(std::min<qsizetype>(chars.size(), MaxWordChars)));
    auto* row = new QHBoxLayout;
    cboScheme = new QComboBox(this);
    cboScheme->setObjectName(u"cboScheme"_s);
    const bool mandarin = IsMandRomScheme(scheme);
    // A Mandarin scheme offers the first list and any other scheme the second; each entry carries
    // its scheme number as item data.
    for (const int s : mandarin ? std::span<const int>(kMandSchemes) : std::span<const int>(kCantSchemes))
        cboScheme->addItem(RomSchemeName(s), s);
    // When `scheme` is not in the list, findData gives -1, so the first entry is shown.
    cboScheme->setCurrentIndex(std::max(0, cboScheme->findData(scheme)));
    lblPreview = new QLabel(this);
    lblPreview->setObjectName(u"lblPreview"_s);
    row->addWidget(new QLabel(u"Romanization:"_s, this));
    row->addWidget(cboScheme);
    row->addWidget(lblPreview, 1);
    // Index 1 places the scheme row between the grid (index 0) and the button box that Build
    // added.
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, row);
    // Connected after the initial index is set, so only a user's change of scheme redraws the
    // readings.
    connect(cboScheme, &QComboBox::currentIndexChanged, this, [this] {
        fScheme = cboScheme->currentData().toInt();
        FillReadingChoices();
    });
    FillReadingChoices();
}

// Row 0 holds the read-only characters, and row 1 holds an editable combo per column that accepts
// typed text but never adds it as an item.
void TCandidateEditorDialog::Build(QStringView chars, int count)
{
    fCount = count;
    auto* layout = new QVBoxLayout(this);
    sgCandidates = new QTableWidget(2, count, this);
    sgCandidates->setObjectName(u"sgCandidates"_s);
    sgCandidates->horizontalHeader()->hide();
    sgCandidates->verticalHeader()->hide();
    sgCandidates->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont big = sgCandidates->font();
    big.setPixelSize(28);
    for (int c = 0; c < count; ++c) {
        auto* item = new QTableWidgetItem(chars[c]);
        item->setFlags(Qt::ItemIsEnabled);
        item->setFont(big);
        item->setTextAlignment(Qt::AlignCenter);
        sgCandidates->setItem(0, c, item);
        auto* combo = new QComboBox(sgCandidates);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        sgCandidates->setCellWidget(1, c, combo);
        sgCandidates->setColumnWidth(c, 90);
    }
    sgCandidates->setRowHeight(0, 44);
    layout->addWidget(sgCandidates, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    fOK = buttons->button(QDialogButtonBox::Ok);
    // OK starts disabled, and EnableOK is the only place that turns it on.
    fOK->setEnabled(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(sgCandidates, &QTableWidget::customContextMenuRequested, this,
            &TCandidateEditorDialog::ColumnMenu);
    // The width grows by 100 pixels per column with a 320 floor: 3 columns give 340, while 2
    // columns give 240 and so 320.
    resize(std::max(320, 100 * count + 40), 220);
}

QComboBox* TCandidateEditorDialog::Candidates(int column) const
{
    return qobject_cast<QComboBox*>(sgCandidates->cellWidget(1, column));
}

void TCandidateEditorDialog::EnableOK()
{
    fOK->setEnabled(true);
}

// Starts from the original selections, so columns beyond fCount, and any cell that does not hold
// exactly one character, keep their value; clearing a cell leaves that position unchanged.
TCharArray TCandidateEditorDialog::Chars() const
{
    TCharArray chars = fForms.SelectedChars;
    for (int c = 0; c < fCount; ++c) {
        const QString text = Candidates(c)->currentText();
        if (text.size() == 1)
            chars[std::size_t(c)] = text[0].unicode(); // an empty cell keeps the character
    }
    return chars;
}

// Rebuilds every drop-down's texts in the current scheme from the stored reading IDs. The signal
// blocker keeps clear() and the refill from reaching ReadingEdited, which would overwrite the
// RomDef and enable OK.
void TCandidateEditorDialog::FillReadingChoices()
{
    for (int c = 0; c < fCount; ++c) {
        QComboBox* combo = Candidates(c);
        const QSignalBlocker blocker(combo);
        combo->clear();
        const TCandList& list = fReadings.Candidates[std::size_t(c)];
        for (int i = 0; i < list.Size(); ++i)
            combo->addItem(RomIDToText(fData, list.Items[std::size_t(i)], fScheme));
        const quint16 id = fReadings.RomDefs[std::size_t(c)].RomID;
        // A RomID of 0 stands for no reading and shows an empty cell, which matches ReadingEdited
        // storing 0 for empty text.
        combo->setCurrentText(id != 0 ? RomIDToText(fData, id, fScheme) : QString());
        connect(
            combo, &QComboBox::currentTextChanged, this, [this, c] { ReadingEdited(c); },
            Qt::UniqueConnection);
    }
    UpdatePreview();
}

// Turns a typed or chosen reading into an ID. Trailing hyphens and underscores are stripped first,
// so "ma-_" becomes "ma", and empty text gives ID 0. The Mandarin or Cantonese parser is picked by
// the current scheme.
void TCandidateEditorDialog::ReadingEdited(int column)
{
    QString text = Candidates(column)->currentText().trimmed();
    while (!text.isEmpty() && (text.back() == u'-' || text.back() == u'_'))
        text.chop(1);
    TRomDef& def = fReadings.RomDefs[std::size_t(column)];
    def.RomID = text.isEmpty()             ? quint16(0)
                : IsMandRomScheme(fScheme) ? MandRomTextToID(fData, text, fScheme)
                                           : CantRomTextToID(fData, text, fScheme);
    // The position is flagged as populated whatever ID resulted, including 0.
    def.IsPopulated = true;
    EnableOK();
    UpdatePreview();
}

void TCandidateEditorDialog::UpdatePreview()
{
    // Only the reading constructor creates lblPreview.
    if (lblPreview != nullptr)
        lblPreview->setText(WithoutMarks(RomDefsToDisplay(fData, fReadings.RomDefs, fScheme, fCount)));
}

// Works only in the reading editor and only on a column under the pointer; columnAt gives -1 past
// the last column.
void TCandidateEditorDialog::ColumnMenu(const QPoint& at)
{
    const int column = sgCandidates->columnAt(at.x());
    if (!fReadingMode || column < 0)
        return;
    TRomDef& def = fReadings.RomDefs[std::size_t(column)];
    QMenu menu(this);
    QAction* capital = menu.addAction(u"Initial Capital"_s);
    capital->setCheckable(true);
    capital->setChecked(def.InitialCap);
    QAction* none = nullptr;
    QAction* hyphen = nullptr;
    QAction* space = nullptr;
    // The separator submenu is left out for the last column, since no column follows it.
    if (column + 1 < fCount) {
        QMenu* separator = menu.addMenu(u"Separator"_s);
        none = separator->addAction(u"Default"_s);
        hyphen = separator->addAction(u"Always Followed by Hyphen (-)"_s);
        space = separator->addAction(u"Always Followed by Space"_s);
    }
    QAction* reset = menu.addAction(u"Reset All"_s);
    QAction* chosen = menu.exec(sgCandidates->viewport()->mapToGlobal(at));
    if (chosen == nullptr)
        return;
    if (chosen == capital) {
        // Toggling the capital also sets the preceding column's suffix: '_' while the capital is
        // on, and a space once it is turned off.
        def.InitialCap = !def.InitialCap;
        if (column > 0)
            fReadings.RomDefs[std::size_t(column - 1)].Suffix = def.InitialCap ? u'_' : u' ';
    } else if (chosen == reset) {
        // Reset clears the suffix and the capital of every entry in RomDefs.
        for (TRomDef& d : fReadings.RomDefs) {
            d.Suffix = 0;
            d.InitialCap = false;
        }
    } else {
        // Default, or any action not matched above, clears the suffix; the "space" choice is
        // stored as '_'.
        def.Suffix = chosen == hyphen ? u'-' : chosen == space ? u'_' : 0;
        (void)none;
    }
    EnableOK();
    UpdatePreview();
}

} // namespace qv
