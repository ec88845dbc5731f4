/*
 * Builds and runs the dictionary entry editor window on top of a TEntryEditModel. The constructor
 * lays out the menus, a header of character and reading fields with level and frequency, the
 * definitions grid and OK/Cancel. Edit loads a word into the model, resets the per-opening state
 * and runs the window modally. Each user action goes to the model; Changed then marks the word
 * modified, and ShowFields redraws the header's text, visibility and command states from the
 * model. Only one character field, picked by the model, takes typing; the reading fields change
 * through menus, shortcuts or the candidate editor.
 */
#include "gui/entry_editor/entry_editor_dialog.h"

#include "core/chardata/char_data.h"
#include "core/dictionary/dictionary.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "gui/char_input/char_input_dialog.h"
#include "gui/entry_editor/candidate_editor_dialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Captions and object names are indexed by TField, so their order must stay simplified,
// traditional, Mandarin, Cantonese.
const char16_t* const kFieldCaptions[] = {u"Simplified:", u"Traditional:", u"Mandarin:", u"Cantonese:"};
const char16_t* const kFieldNames[] = {u"edtSimplified", u"edtTraditional", u"edtMandarin", u"edtCantonese"};
// Indexed by TSegChoice. BuildMenus makes one action per entry, and the entry's index is both the
// action's data and its position in fSegGroup.
const char16_t* const kSegNames[] = {u"Never", u"Rare", u"Normal", u"Often", u"Very Often", u"Always"};

struct TFlagItem {
    const char16_t* Caption;
    int Flag;
};
// Flags the user can toggle from the Flags menu; "Amended by User" and "Imported" are listed above
// them there, disabled.
const TFlagItem kWordFlags[] = {
    {u"Simplified Chars Need to be Checked", ChinWord_SimpNeedsCheck},
    {u"Traditional Chars Need to be Checked", ChinWord_TradNeedsCheck},
    {u"Mandarin Text Needs to be Checked", ChinWord_MandNeedsCheck},
    {u"Cantonese Text Needs to be Checked", ChinWord_CantNeedsCheck},
    {u"Mandarin Only", ChinWord_MandarinOnly},
    {u"Cantonese Only", ChinWord_CantoneseOnly},
};

// Levels above 3 are all "Advanced": 0 gives "None", 1 gives "1: Beginner", 3 gives "3:
// Intermediate" and 4 gives "4: Advanced".
QString LevelCaption(int level)
{
    if (level == 0)
        return u"None"_s;
    const QString stage = level == 1 ? u"Beginner"_s : level <= 3 ? u"Intermediate"_s : u"Advanced"_s;
    return u"%1: %2"_s.arg(level).arg(stage);
}

// The reading is taken by value, so removing every U+001F character changes only the copy that is
// shown, not the model's text.
QString Shown(QString reading)
{
    return reading.remove(QChar(0x1F));
}

} // namespace

// The window stays above other windows; the model is built from the same character data and
// dictionary that are kept as references.
TEntryEditorDialog::TEntryEditorDialog(const TdmCharData& data, TDictionary& dict, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), fModel(data, dict), fDict(dict), fData(data)
{
    setObjectName(u"frmDictionary"_s);
    setWindowTitle(u"Dictionary Editor"_s);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    BuildMenus(bar->addMenu(u"&View"_s), bar->addMenu(u"&Segmentation"_s), bar->addMenu(u"&Flags"_s),
               bar->addMenu(u"&Preferences"_s));
    auto* header = new QWidget(this);
    BuildHeader(header);
    layout->addWidget(header);
    // BuildGrid creates sgDefinitions, so it must run before the grid is added to the layout.
    BuildGrid();
    layout->addWidget(sgDefinitions, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // btnOK is kept so UpdateOK can enable it. OK goes to Accept rather than QDialog::accept, so
    // the save result decides whether the window closes.
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setObjectName(u"btnOK"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"btnCancel"_s);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TEntryEditorDialog::Accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(760, 520);
}

// Each header row holds a caption, a line edit and a "..." tool button. The rows are kept in
// fFieldRows so ArrangeFields can reorder them and ShowFields can hide them.
void TEntryEditorDialog::BuildHeader(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int f = 0; f < kFieldCount; ++f) {
        auto* row = new QWidget(parent);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(QString::fromUtf16(kFieldCaptions[f]), row);
        label->setMinimumWidth(90);
        Fields[f] = new QLineEdit(row);
        Fields[f]->setObjectName(QString::fromUtf16(kFieldNames[f]));
        FieldButtons[f] = new QToolButton(row);
        FieldButtons[f]->setText(u"..."_s);
        line->addWidget(label);
        line->addWidget(Fields[f], 1);
        line->addWidget(FieldButtons[f]);
        layout->addWidget(row);
        fFieldRows[f] = row;
        const auto field = TField(f);
        connect(FieldButtons[f], &QToolButton::clicked, this, [this, field] { FieldTool(field); });
        // Mandarin and Cantonese get a custom context menu instead of typing. The character fields
        // are capped at MaxWordChars, and only textEdited, which setText does not emit, feeds
        // CharsEdited.
        if (f >= fldMandarin) {
            Fields[f]->setReadOnly(true);
            Fields[f]->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(Fields[f], &QLineEdit::customContextMenuRequested, this,
                    [this, field](const QPoint& at) { ReadingMenu(field, at); });
        } else {
            Fields[f]->setMaxLength(MaxWordChars);
            connect(Fields[f], &QLineEdit::textEdited, this, &TEntryEditorDialog::CharsEdited);
        }
    }
    fLevelRow = new QWidget(parent);
    auto* line = new QHBoxLayout(fLevelRow);
    line->setContentsMargins(0, 0, 0, 0);
    cboLevel = new QComboBox(fLevelRow);
    cboLevel->setObjectName(u"cboLevel"_s);
    // DictMaxLevel + 1 items, so a combo index equals a level: Edit sets the index from
    // fModel.Level(), and activated passes the index back as the level.
    for (int level = 0; level <= DictMaxLevel; ++level)
        cboLevel->addItem(LevelCaption(level));
    edtFrequency = new QLineEdit(fLevelRow);
    edtFrequency->setObjectName(u"edtFrequency"_s);
    // Accepts zero to ten digits, including an empty field; the text goes to the model as typed.
    edtFrequency->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,10}"_s), edtFrequency));
    line->addWidget(new QLabel(u"Level:"_s, fLevelRow));
    line->addWidget(cboLevel);
    line->addWidget(new QLabel(u"Frequency:"_s, fLevelRow));
    line->addWidget(edtFrequency);
    line->addStretch(1);
    layout->addWidget(fLevelRow);
    // activated fires only on user choices, so Edit's setCurrentIndex does not mark the word as
    // changed.
    connect(cboLevel, &QComboBox::activated, this, [this](int level) {
        fModel.SetLevel(level);
        Changed();
    });
    connect(edtFrequency, &QLineEdit::textEdited, this, [this](const QString& text) {
        fModel.SetFrequency(text);
        Changed();
    });
}

void TEntryEditorDialog::BuildMenus(QMenu* view, QMenu* segmentation, QMenu* flags, QMenu* preferences)
{
    auto* views = new QActionGroup(this);
    const char16_t* viewNames[] = {u"Mandarin (Simplified)", u"Mandarin (Traditional)", u"Cantonese"};
    // Three exclusive view actions; the loop index is the TEntryView value, which ChooseView uses
    // to check the matching action.
    for (int v = 0; v < 3; ++v) {
        ViewActions[std::size_t(v)] = view->addAction(QString::fromUtf16(viewNames[v]));
        ViewActions[std::size_t(v)]->setCheckable(true);
        views->addAction(ViewActions[std::size_t(v)]);
        connect(ViewActions[std::size_t(v)], &QAction::triggered, this,
                [this, v] { ChooseView(TEntryView(v)); });
    }
    view->addSeparator();
    actShowAllFields = view->addAction(u"Show All Header Fields"_s);
    actShowAllFields->setCheckable(true);
    actShowAllFields->setShortcut(QKeySequence(u"Ctrl+A"_s));
    connect(actShowAllFields, &QAction::toggled, this, &TEntryEditorDialog::ShowFields);

    fSegGroup = new QActionGroup(this);
    // After a segmentation choice the verbal-suffix check is read back from the model, because the
    // choice can change it.
    for (int s = 0; s < 6; ++s) {
        QAction* action = segmentation->addAction(QString::fromUtf16(kSegNames[s]));
        action->setCheckable(true);
        action->setData(s);
        fSegGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, s] {
            fModel.ChooseSegmentation(TSegChoice(s));
            actVerbalSuffix->setChecked(fModel.VerbalSuffix());
            Changed();
        });
    }
    segmentation->addSeparator();
    actVerbalSuffix = segmentation->addAction(u"Can have verbal suffix"_s);
    actVerbalSuffix->setCheckable(true);
    connect(actVerbalSuffix, &QAction::triggered, this, [this](bool on) {
        fModel.SetVerbalSuffix(on);
        // Setting the suffix can change the segmentation, so the matching action is rechecked;
        // this relies on an action's position in fSegGroup equalling its TSegChoice value.
        fSegGroup->actions().at(int(fModel.Segmentation()))->setChecked(true);
        Changed();
    });

    fFlagsMenu = flags;
    // The Flags menu is rebuilt each time it opens, so the checks always mirror the model's
    // current flags. clear() deletes the previous actions and their connections.
    connect(flags, &QMenu::aboutToShow, this, [this] {
        fFlagsMenu->clear();
        for (const auto& [caption, flag] : {std::pair{u"Amended by User"_s, int(ChinWord_UserAmended)},
                                            std::pair{u"Imported"_s, int(ChinWord_Imported)}}) {
            QAction* action = fFlagsMenu->addAction(caption);
            action->setCheckable(true);
            action->setChecked(fModel.WordFlags() & flag);
            action->setEnabled(false);
        }
        fFlagsMenu->addSeparator();
        for (const TFlagItem& item : kWordFlags) {
            QAction* action = fFlagsMenu->addAction(QString::fromUtf16(item.Caption));
            action->setCheckable(true);
            action->setChecked(fModel.WordFlags() & item.Flag);
            // The flag is captured by value, so each action toggles its own bit.
            connect(action, &QAction::triggered, this, [this, flag = item.Flag] {
                fModel.ToggleWordFlag(flag);
                Changed();
            });
        }
    });

    // Scheme numbers below 20 go to the Mandarin group and the rest to the Cantonese group, with a
    // separator before 21. Schemes 1 and 21 start checked without the model being consulted.
    const std::pair<int, const char16_t*> schemes[] = {
        {1, u"Pinyin With Accents"}, {2, u"Pinyin With Tone Numbers"},
        {21, u"Yale With Accents"},  {22, u"Yale With Tone Numbers"},
        {24, u"Sidney Lau"},         {26, u"JyutPing (LSHK)"}};
    auto* mand = new QActionGroup(this);
    auto* cant = new QActionGroup(this);
    for (const auto& [scheme, caption] : schemes) {
        if (scheme == 21)
            preferences->addSeparator();
        QAction* action = preferences->addAction(QString::fromUtf16(caption));
        action->setCheckable(true);
        action->setChecked(scheme == 1 || scheme == 21);
        (scheme < 20 ? mand : cant)->addAction(action);
        connect(action, &QAction::triggered, this, [this, scheme] {
            if (scheme < 20)
                fModel.SetMandScheme(scheme);
            else
                fModel.SetCantScheme(scheme);
            // A scheme changes only how the readings are shown, so the fields are redrawn without
            // marking the word as changed.
            ShowFields();
        });
    }

    // The reading fields' commands work from anywhere in the window.
    const auto readingAction = [this](const QString& caption, const QString& keys, auto run) {
        auto* action = new QAction(caption, this);
        action->setShortcut(QKeySequence(keys));
        action->setShortcutContext(Qt::WindowShortcut);
        // Adding the action to the dialog makes its shortcut work without any menu; ReadingMenu
        // shows the same actions, with their enabled state.
        addAction(action);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    // Capitalisation changes the reading text, so the word is marked as changed and the fields are
    // redrawn.
    actInitialCapital = readingAction(u"Initial Capital"_s, u"Ctrl+I"_s, [this] {
        fModel.ToggleInitialCapital();
        Changed();
        ShowFields();
    });
    actInsertHyphen = readingAction(u"Insert Hyphen"_s, u"Ctrl+H"_s, [this] { ApplySeparator(u'-'); });
    // The model receives '_' for a space and '-' for a hyphen.
    actInsertSpace = readingAction(u"Insert Space"_s, u"Ctrl+S"_s, [this] { ApplySeparator(u'_'); });
}

QLineEdit* TEntryEditorDialog::EditableField() const
{
    // Only this field takes typed characters; CharsEdited ignores edits from the other one.
    return fModel.EditsTraditional() ? Fields[fldTraditional] : Fields[fldSimplified];
}

void TEntryEditorDialog::ChooseView(TEntryView view)
{
    // The model's view is set first because ArrangeFields and ShowFields both read it.
    fModel.SetView(view);
    ViewActions[std::size_t(view)]->setChecked(true);
    ArrangeFields();
    ShowFields();
}

// The fields in the order of the view: the typed set first, then the leading reading.
void TEntryEditorDialog::ArrangeFields()
{
    // Rows are indexed by TEntryView value. In the Cantonese view the order is traditional,
    // Cantonese, Mandarin, simplified.
    static constexpr std::array<std::array<int, 4>, 3> kOrders{
        {{fldSimplified, fldMandarin, fldTraditional, fldCantonese},
         {fldTraditional, fldMandarin, fldSimplified, fldCantonese},
         {fldTraditional, fldCantonese, fldMandarin, fldSimplified}}};
    // All rows are removed and added again in the new order, so the header's own layout is fetched
    // through the first row's parent.
    auto* layout = static_cast<QVBoxLayout*>(fFieldRows[0]->parentWidget()->layout());
    for (QWidget* row : fFieldRows)
        layout->removeWidget(row);
    layout->removeWidget(fLevelRow);
    for (const int f : kOrders[std::size_t(fModel.View())])
        layout->addWidget(fFieldRows[std::size_t(f)]);
    // The level row goes after the typed field and its reading (position 2), or after all four
    // rows in the Cantonese view (position 4).
    layout->insertWidget(fModel.View() == evCantonese ? 4 : 2, fLevelRow);
}

void TEntryEditorDialog::ShowFields()
{
    const bool all = actShowAllFields->isChecked();
    const bool cantonese = fModel.View() == evCantonese;
    const bool editsTrad = fModel.EditsTraditional();
    // Without "Show All Header Fields", the Mandarin (Simplified) view also shows the traditional
    // and Cantonese rows, the Cantonese view hides Mandarin and the level row, and the character
    // row not being typed is hidden otherwise.
    fFieldRows[fldSimplified]->setVisible(all || !editsTrad);
    fFieldRows[fldTraditional]->setVisible(all || editsTrad || fModel.View() == evMandarinSimplified);
    fFieldRows[fldMandarin]->setVisible(all || !cantonese);
    fFieldRows[fldCantonese]->setVisible(all || cantonese || fModel.View() == evMandarinSimplified);
    fLevelRow->setVisible(all || !cantonese);
    Fields[fldSimplified]->setReadOnly(editsTrad);
    Fields[fldTraditional]->setReadOnly(!editsTrad);
    // setText does not emit textEdited, so refreshing the fields never re-enters CharsEdited, but
    // it moves the caret to the end.
    Fields[fldSimplified]->setText(fModel.SimpText());
    Fields[fldTraditional]->setText(fModel.TradText());
    Fields[fldMandarin]->setText(Shown(fModel.MandarinDisplay()));
    Fields[fldCantonese]->setText(Shown(fModel.CantoneseDisplay()));
    // Hyphens need two or more characters and a non-Cantonese view; spaces need only the two
    // characters.
    const bool several = fModel.CharCount() >= 2;
    actInsertHyphen->setEnabled(several && !cantonese);
    actInsertSpace->setEnabled(several);
    UpdateOK();
}

void TEntryEditorDialog::CharsEdited(const QString& text)
{
    QLineEdit* field = qobject_cast<QLineEdit*>(sender());
    if (field != EditableField())
        return;
    QString message;
    // If the model rejects the text, the warning is shown and the field reverts to the model's
    // last accepted text; nothing is marked as changed.
    if (!fModel.SetEditableText(text, &message)) {
        ShowPromptMessage(u"Dictionary Editor"_s, message, TPromptIcon::Warning);
        field->setText(fModel.EditableText());
        return;
    }
    // The caret is saved before ShowFields resets the text, then clamped to the new length: a
    // caret at 5 in a field now three characters long goes to 3.
    const int caret = field->cursorPosition();
    Changed();
    ShowFields();
    field->setCursorPosition(std::min<int>(caret, int(field->text().size())));
    const bool hasChars = !text.isEmpty();
    // The definitions grid is usable once there are characters or the word already exists.
    sgDefinitions->setEnabled(hasChars || fModel.CurrentWordID() > 0);
}

void TEntryEditorDialog::FieldTool(TField field)
{
    const QString chars = fModel.EditableText();
    // The editable field's button opens the character picker, which inserts the chosen character
    // at the caret, passes the new text to CharsEdited and returns before the final redraw.
    if (Fields[field] == EditableField()) {
        QChar ch;
        const int scheme = fModel.View() == evCantonese ? fModel.CantScheme() : fModel.MandScheme();
        if (PickCharacter(ch, field == fldTraditional ? 2 : 1, scheme, this)) {
            QLineEdit* edit = Fields[field];
            edit->insert(QString(ch));
            CharsEdited(edit->text());
        }
        return;
    }
    // The other character field's button edits that set's characters from its text and candidate
    // info, through the candidate editor.
    if (field == fldSimplified || field == fldTraditional) {
        TCandidateEditorDialog editor(
            fData, fModel.EditsTraditional() ? fModel.SimpText() : fModel.TradText(),
            fModel.EditsTraditional() ? fModel.SimpInfo() : fModel.TradInfo(), this);
        if (editor.exec() == QDialog::Accepted) {
            fModel.SetOtherChars(editor.Chars());
            Changed();
        }
    } else {
        // A reading button edits that language's readings in its current scheme; on OK the
        // language's romanized definitions are replaced.
        const bool mandarin = field == fldMandarin;
        TCandidateEditorDialog editor(fData, chars, mandarin ? fModel.MandInfo() : fModel.CantInfo(),
                                      mandarin ? fModel.MandScheme() : fModel.CantScheme(), this);
        if (editor.exec() == QDialog::Accepted) {
            if (mandarin)
                fModel.SetMandDefs(editor.Readings().RomDefs);
            else
                fModel.SetCantDefs(editor.Readings().RomDefs);
            Changed();
        }
    }
    // Redraws even after a cancelled editor, so the fields always match the model.
    ShowFields();
}

void TEntryEditorDialog::ReadingMenu(TField field, const QPoint& at)
{
    // The menu lives on the stack; the shared reading actions are only borrowed and stay owned by
    // the dialog.
    QMenu menu(this);
    QAction* paste = menu.addAction(u"Paste"_s);
    paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    menu.addAction(actInitialCapital);
    if (actInsertHyphen->isEnabled())
        menu.addAction(actInsertHyphen);
    if (actInsertSpace->isEnabled())
        menu.addAction(actInsertSpace);
    // Paste inserts the clipboard into the editable character field, not into the reading field
    // that was clicked.
    if (menu.exec(Fields[field]->mapToGlobal(at)) == paste) {
        QLineEdit* editable = EditableField();
        editable->insert(QApplication::clipboard()->text());
        CharsEdited(editable->text());
    }
}

// "Insert Hyphen" and "Insert Space": at the syllable of the editable field's caret (after the
// selection), in both readings.
void TEntryEditorDialog::ApplySeparator(char16_t separator)
{
    const QLineEdit* editable = EditableField();
    // With a selection, its end is used: selecting characters 1 to 3 passes 3.
    const int caret = editable->hasSelectedText() ? editable->selectionEnd() : editable->cursorPosition();
    fModel.ToggleSeparator(caret, separator);
    Changed();
    ShowFields();
}

void TEntryEditorDialog::UpdateOK()
{
    // An existing word opens unchanged: OK waits for an edit unless definitions were pasted.
    const bool worthWriting = fModified || fPasted || fModel.CurrentWordID() <= 0;
    // A new word (ID 0 or less) can be written as soon as the model's CanSave allows it.
    btnOK->setEnabled(worthWriting && fModel.CanSave());
}

void TEntryEditorDialog::Changed()
{
    fModified = true;
    UpdateOK();
}

void TEntryEditorDialog::Accept()
{
    QString error;
    // Saved closes the window as accepted, so Edit returns true; Failed shows the error and leaves
    // the window open; Declined closes it as rejected.
    switch (fModel.Save(&error)) {
    case TEntrySaveResult::Saved:
        accept();
        break;
    case TEntrySaveResult::Failed:
        ShowPromptMessage(u"Dictionary Editor"_s, error, TPromptIcon::Error);
        break;
    case TEntrySaveResult::Declined:
        reject();
        break;
    }
}

void TEntryEditorDialog::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter never reach QDialog's default-button handling; they are consumed even when
    // OK is disabled.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter that ends the editing of a cell only commits the cell.
        const bool cellEditing = sgDefinitions->indexWidget(sgDefinitions->currentIndex()) != nullptr;
        if (!cellEditing && btnOK->isEnabled())
            Accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TEntryEditorDialog::Edit(int wordID, int pasteFromWordID, const QString& chinText,
                              const QString& romText, TEntryView view)
{
    // The dialog is reused between calls, so every per-opening flag is reset here after the model
    // is opened.
    fModel.Open(wordID, pasteFromWordID, chinText, romText, view);
    fModified = false;
    // Pasted definitions let OK start enabled only when editing an existing word and the source
    // word is valid.
    fPasted = wordID > 0 && fDict.GetChinWordIsValid(pasteFromWordID);
    fCollapsed = {};
    // The view is chosen before the segmentation, level and frequency controls are filled, and the
    // order of these calls is kept.
    ChooseView(view);
    fSegGroup->actions().at(int(fModel.Segmentation()))->setChecked(true);
    actVerbalSuffix->setChecked(fModel.VerbalSuffix());
    cboLevel->setCurrentIndex(fModel.Level());
    edtFrequency->setText(fModel.Frequency());
    ShowDefinitions(-1);
    sgDefinitions->setEnabled(wordID > 0 || fModel.CharCount() > 0);
    sgDefinitions->setFocus();
    // Blocks until the window closes; Accept's result decides the return value.
    return exec() == QDialog::Accepted;
}

bool EditDictionaryEntry(int wordID, int pasteFromWordID, const QString& chinText, const QString& romText,
                         QWidget* owner)
{
    // The QPointer becomes null if the dialog is destroyed, for instance together with its parent
    // window, and the next call then creates it again. Until then, every call reuses the first
    // dialog and its first parent.
    static QPointer<TEntryEditorDialog> dialog;
    if (dialog == nullptr)
        dialog =
            new TEntryEditorDialog(dmCharData(), Dictionary(), owner != nullptr ? owner->window() : nullptr);
    const TQVOptions& options = Options();
    return dialog->Edit(wordID, pasteFromWordID, chinText, romText,
                        EntryViewFor(options.CharacterSet(), options.RomScheme()));
}

} // namespace qv
