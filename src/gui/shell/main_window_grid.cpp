// The results grid's context menu, shortcuts and double click: copying and appending entries,
// related searches, rank moves, and adding, editing and deleting dictionary entries.

#include "core/dictionary/dictionary.h"
#include "core/romanization/rom_scheme.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "core/shell/definition_choice.h"
#include "core/targets/target_app.h"
#include "gui/entry_editor/entry_editor_dialog.h"
#include "gui/shell/display_settings_dialog.h"
#include "gui/shell/main_window.h"
#include "gui/shell/results_model.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Removes every U+001F character from the romanization before it is copied; the string is taken by
// value, so the row's own text is left unchanged.
QString WithoutSyllableMarks(QString text)
{
    return text.remove(QChar(0x1F));
}

} // namespace

// Builds the grid's context menu and stores its actions in members that UpdateGridActions later
// enables, shows and checks. actSpeakSelected and actDisplaySettings must already exist, because
// they are only added here. sgChinWords and fResults must also exist, since their signals are
// connected at the end. The closing UpdateGridActions call gives the actions their state before
// any signal has fired.
void TMainForm::BuildGridMenu()
{
    // The menu is parented to the grid, so it is destroyed with the grid.
    pmDictTable = new QMenu(sgChinWords);
    pmDictTable->setObjectName(u"pmDictTable"_s);
    // The shortcuts work while the grid has the focus.
    const auto add = [this](QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                            const std::function<void()>& handler) {
        QAction* action = AddAction(menu, caption, shortcut, handler);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Adding the action to the grid as well as to the menu is what lets its shortcut fire
        // while the menu is closed.
        sgChinWords->addAction(action);
        return action;
    };
    actAddWord =
        add(pmDictTable, u"Add New Word..."_s, QKeySequence(u"Ctrl+Ins"_s), [this] { AddNewWord(); });
    actEditWord = add(pmDictTable, u"Edit Selected Word..."_s, QKeySequence(u"Ctrl+F2"_s),
                      [this] { EditSelectedWord(false); });
    actDeleteWord = add(pmDictTable, u"Delete Selected Word"_s, QKeySequence(u"Ctrl+Del"_s),
                        [this] { DeleteSelectedWord(); });
    // Opens the same editor as Edit, asking it to paste the definitions of the word copied last;
    // UpdateGridActions decides when it is shown.
    actPasteDefs = add(pmDictTable, u"Paste Definitions..."_s, {}, [this] { EditSelectedWord(true); });
    pmDictTable->addSeparator();
    // The row as text and as rich text without its speaker, for editors that take rich text.
    actCopyAll = add(pmDictTable, u"Copy All"_s, {}, [this] { CopyCurrentResult(); });
    QMenu* copy = pmDictTable->addMenu(u"Copy"_s);
    actCopyEntry =
        add(copy, u"Copy Entry to Clipboard"_s, QKeySequence(u"Ctrl+C"_s), [this] { CopyEntry(false); });
    actAppendEntry = add(copy, u"Append Entry to Clipboard"_s, QKeySequence(u"Ctrl+Shift+C"_s),
                         [this] { CopyEntry(true); });
    copy->addSeparator();
    actCopyChinese = add(copy, u"Copy Chinese"_s, {}, [this] { CopyRowText(true); });
    actCopyPinyin = add(copy, u"Copy Pinyin"_s, {}, [this] { CopyRowText(false); });
    actCopyDefinitions = add(copy, u"Copy Definitions"_s, {}, [this] { CopyDefinitions(); });
    pmDictTable->addSeparator();
    // actSpeakSelected is shared with other menus, so it is added as it is and keeps its own
    // shortcut context.
    pmDictTable->addAction(actSpeakSelected);
    // Kept in a member so that UpdateGridActions can hide it together with the two tone actions.
    fFinalToneSeparator = pmDictTable->addSeparator();
    // The tone numbers 2 and 4 are passed to ToggledFinalToneOverride; UpdateGridActions checks
    // index 0 when OverrideFinalTone is 2 and index 1 when it is 4.
    actFinalTone[0] = add(pmDictTable, u"Amend Final Tone to Rising Tone"_s, QKeySequence(u"Alt+Up"_s),
                          [this] { AmendFinalTone(2); });
    actFinalTone[1] = add(pmDictTable, u"Amend Final Tone to Falling Tone"_s, QKeySequence(u"Alt+Down"_s),
                          [this] { AmendFinalTone(4); });
    for (QAction* action : actFinalTone) {
        action->setCheckable(true);
        // This replaces the grid-only context that add set, so Alt+Up and Alt+Down also work from
        // the search box. AmendFinalTone still ignores them unless FinalToneApplies holds for the
        // selected row.
        action->setShortcutContext(Qt::WindowShortcut); // from the search box too
    }
    pmDictTable->addSeparator();
    QMenu* search = pmDictTable->addMenu(u"Search"_s);
    // The order of kinds must match the indexes of actRelatedSearch, and the fixed count 3 must
    // match both arrays.
    const TRelatedSearch kinds[] = {TRelatedSearch::Starting, TRelatedSearch::Ending,
                                    TRelatedSearch::Containing};
    for (std::size_t i = 0; i < 3; ++i)
        actRelatedSearch[i] = add(search, RelatedSearchCaption(kinds[i], QString()), {},
                                  [this, kind = kinds[i]] { RelatedSearch(kind); });
    // The captions include the selected row's characters, so they are rebuilt each time the
    // submenu opens; kinds is captured by value because the array is local.
    connect(search, &QMenu::aboutToShow, this, [this, kinds] {
        const int row = SelectedResultRow();
        const QString chars = row >= 0 ? fResults->RowData(row).Chars : QString();
        for (std::size_t i = 0; i < 3; ++i)
            actRelatedSearch[i]->setText(RelatedSearchCaption(kinds[i], chars));
    });
    pmDictTable->addSeparator();
    QMenu* rank = pmDictTable->addMenu(u"Rank"_s);
    // The indexes 0 to 3 of actRank must match the order of the moves array in UpdateGridActions.
    actRank[0] = add(rank, u"Move Up"_s, {}, [this] { MoveRank(TRankMove::Up); });
    actRank[1] = add(rank, u"Move Down"_s, {}, [this] { MoveRank(TRankMove::Down); });
    rank->addSeparator();
    actRank[2] = add(rank, u"Move To Top"_s, {}, [this] { MoveRank(TRankMove::ToTop); });
    actRank[3] = add(rank, u"Move To Bottom"_s, {}, [this] { MoveRank(TRankMove::ToBottom); });
    pmDefinitions = pmDictTable->addMenu(u"Definitions..."_s);
    // The items depend on the selected row, so FillDefinitionsMenu rebuilds them each time the
    // submenu opens.
    connect(pmDefinitions, &QMenu::aboutToShow, this, &TMainForm::FillDefinitionsMenu);
    pmDictTable->addSeparator();
    fDisplaySubmenu = pmDictTable->addMenu(u"Display"_s);
    fDisplaySubmenu->addAction(actDisplaySettings);
    // The definitions to insert, moved with the arrows while the grid has the focus.
    const std::pair<const char16_t*, std::pair<bool, bool>> moves[] = {{u"Right", {true, false}},
                                                                       {u"Shift+Right", {true, true}},
                                                                       {u"Left", {false, false}},
                                                                       {u"Shift+Left", {false, true}}};
    // The loop runs over actDefChoice.size(), so moves needs at least that many entries. Each pair
    // gives MoveDefinitionChoice its next and extend flags; for example, Shift+Left gives next
    // false and extend true. These actions belong to no menu, so they act only as shortcuts.
    for (std::size_t i = 0; i < actDefChoice.size(); ++i) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QString::fromUtf16(moves[i].first)));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        const auto [next, extend] = moves[i].second;
        connect(action, &QAction::triggered, this,
                [this, next, extend] { MoveDefinitionChoice(next, extend); });
        sgChinWords->addAction(action);
        actDefChoice[i] = action;
    }
    // Enabled states are refreshed just before the menu appears, so they match the selection at
    // that moment.
    connect(pmDictTable, &QMenu::aboutToShow, this, &TMainForm::UpdateGridActions);

    sgChinWords->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right-click selects the row under the pointer before the menu opens, so the actions apply
    // to that row; a click below the last row keeps the current selection. The point is in
    // viewport coordinates, so it is mapped from the viewport.
    connect(sgChinWords, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        const QModelIndex index = sgChinWords->indexAt(point);
        if (index.isValid())
            sgChinWords->selectRow(index.row());
        pmDictTable->popup(sgChinWords->viewport()->mapToGlobal(point));
    });
    connect(sgChinWords, &QAbstractItemView::doubleClicked, this, &TMainForm::ResultDoubleClicked);
    connect(sgChinWords->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TMainForm::UpdateGridActions);
    // After a reset, row numbers no longer refer to the rows that had a definition choice, so the
    // tracked row is dropped.
    connect(fResults, &QAbstractItemModel::modelReset, this, [this] {
        fDefMaskRow = -1;
        UpdateGridActions();
    });
    connect(fResults, &QAbstractItemModel::rowsInserted, this, &TMainForm::UpdateGridActions);
    UpdateGridActions();
}

// Returns -1 when there is no current index or when that index is at or past the model's row
// count; callers test for a negative result before reading any row.
int TMainForm::SelectedResultRow() const
{
    const QModelIndex index = sgChinWords->currentIndex();
    return index.isValid() && index.row() < fResults->rowCount() ? index.row() : -1;
}

// Only IDs from 1 to the dictionary's word count count as words. The 0 that callers use for "no
// row" and the -1 of a forgotten copy both fail, and rows whose IDs fall outside the range are
// treated as words not in the dictionary.
bool TMainForm::IsDictWord(int id) const
{
    return id >= 1 && id <= Dictionary().GetChinWordCount();
}

// Derives every grid action's state from the selected row. Add is always enabled but is visible
// only when the row is not a dictionary word. Paste Definitions is visible only when a different
// word was copied: with word 12 copied, it is hidden on row 12 and shown on row 15, where it is
// enabled only if 12 is still a dictionary ID.
void TMainForm::UpdateGridActions()
{
    const int row = SelectedResultRow();
    const bool selected = row >= 0;
    const int id = selected ? fResults->RowID(row) : 0;
    const bool word = IsDictWord(id);
    actAddWord->setEnabled(true);
    actAddWord->setVisible(!word);
    actEditWord->setEnabled(word);
    actDeleteWord->setEnabled(word);
    actPasteDefs->setEnabled(IsDictWord(CopiedRecordID));
    actPasteDefs->setVisible(selected && CopiedRecordID > 0 && id != CopiedRecordID);
    for (QAction* action : {actCopyAll, actCopyEntry, actAppendEntry, actCopyChinese, actCopyPinyin})
        action->setEnabled(selected);
    // The caption follows the romanization scheme, while the action is the same for both schemes.
    actCopyPinyin->setText(IsCantRomScheme(Options().RomScheme()) ? u"Copy Romanization"_s
                                                                  : u"Copy Pinyin"_s);
    // This tests the same text that CopyDefinitions copies, so the action is enabled only when
    // that copy would put something on the clipboard.
    actCopyDefinitions->setEnabled(word &&
                                   !Dictionary().GetCWDefsText(id, Options().DefsMainLanguage()).isEmpty());
    for (QAction* action : actRelatedSearch)
        action->setEnabled(selected);
    const TRankMove moves[] = {TRankMove::Up, TRankMove::Down, TRankMove::ToTop, TRankMove::ToBottom};
    // RankMoveTargetRow receives -1 when nothing is selected; a negative target disables the move,
    // just as MoveRank then does nothing.
    for (std::size_t i = 0; i < actRank.size(); ++i)
        actRank[i]->setEnabled(RankMoveTargetRow(fResults->Rows(), row, moves[i]) >= 0);
    // With no selection, each direct submenu is disabled as a whole. Display is enabled again
    // afterwards, because that line runs after this loop.
    for (QMenu* menu : pmDictTable->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        menu->setEnabled(selected);
    const bool finalTone = FinalToneApplies(row);
    fFinalToneSeparator->setVisible(finalTone);
    for (std::size_t i = 0; i < actFinalTone.size(); ++i) {
        actFinalTone[i]->setVisible(finalTone);
        // The check mark shows which override is in force, so choosing the same action again lets
        // AmendFinalTone toggle it.
        actFinalTone[i]->setChecked(OverrideFinalTone == (i == 0 ? 2 : 4));
    }
    const bool selectable = selected && DefinitionsSelectable();
    // The Definitions submenu is shown whenever definitions can be chosen, but it is enabled only
    // when the word has link texts to list.
    pmDefinitions->menuAction()->setVisible(selectable);
    pmDefinitions->setEnabled(selectable && word &&
                              !DefinitionLinkTexts(Dictionary(), id, Options().DefsMainLanguage()).isEmpty());
    for (QAction* action : actDefChoice)
        action->setEnabled(selectable);
    fDisplaySubmenu->setEnabled(true);
}

// Definitions can be chosen when the options insert definition 1, or when the target is the
// program's own document editor.
bool TMainForm::DefinitionsSelectable() const
{
    return Options().InsertDef1() || TargetApp->ApplicationID() == kAppQVDoc;
}

// Rows out of range are ignored, which covers a tracked row of -1. An unchanged mask is also
// skipped, so the model is not asked to change.
void TMainForm::SetRowDefMask(int row, const QString& mask)
{
    if (row < 0 || row >= fResults->rowCount() || fResults->Rows().RowDefMask(row) == mask)
        return;
    fResults->ChangeRowDefMask(row, mask);
}

void TMainForm::ClickDefinition(int row, int n, bool ctrl)
{
    // A choice starts afresh on another row, and the row chosen on before loses its choice.
    QString mask = fResults->Rows().RowDefMask(row);
    if (row != fDefMaskRow) {
        SetRowDefMask(fDefMaskRow, QString());
        mask.clear();
    }
    // The row is selected first, so the grid's current row is the one whose definition link was
    // clicked.
    SelectResultRow(row);
    fDefMaskRow = row;
    SetRowDefMask(row, ClickDefLink(mask, n, ctrl));
}

// When the row is not a dictionary word, the count of definitions passed on is 0. The mask is read
// before SetRowDefMask runs, because the new mask is worked out as its argument.
void TMainForm::MoveDefinitionChoice(bool next, bool extend)
{
    const int row = SelectedResultRow();
    if (row < 0 || !DefinitionsSelectable())
        return;
    const int id = fResults->RowID(row);
    const int count =
        IsDictWord(id) ? int(DefinitionLinkTexts(Dictionary(), id, Options().DefsMainLanguage()).size()) : 0;
    const QString& mask = fResults->Rows().RowDefMask(row);
    fDefMaskRow = row;
    SetRowDefMask(row, next ? SelectNextDef(mask, count, extend) : SelectPrevDef(mask, count, extend));
}

// Items are numbered from 1, matching the numbers of the definition links, and each starts checked
// if the row's mask has that number chosen.
void TMainForm::FillDefinitionsMenu()
{
    pmDefinitions->clear();
    const int row = SelectedResultRow();
    const int id = row >= 0 ? fResults->RowID(row) : 0;
    if (!IsDictWord(id))
        return;
    const QStringList texts = DefinitionLinkTexts(Dictionary(), id, Options().DefsMainLanguage());
    const QString mask = fResults->Rows().RowDefMask(row);
    for (int n = 1; n <= int(texts.size()); ++n) {
        QAction* item = pmDefinitions->addAction(texts[n - 1]);
        item->setObjectName(u"pmiDef%1"_s.arg(n));
        item->setCheckable(true);
        // The item is checked before toggled is connected, so setting its first state does not
        // change the mask.
        item->setChecked(IsDefChosen(mask, n));
        // The row is captured when the menu is built, and the mask is read again at each toggle,
        // so several toggles build on each other.
        connect(item, &QAction::toggled, this, [this, row, n](bool checked) {
            fDefMaskRow = row;
            SetRowDefMask(row, SetDefChosen(fResults->Rows().RowDefMask(row), n, checked));
        });
    }
}

// Applies only to a valid row, only when the target is not the program's own editor, and only when
// the row's characters end in a character that EndsInYiOrBu accepts.
bool TMainForm::FinalToneApplies(int row) const
{
    return row >= 0 && row < fResults->rowCount() && TargetApp->ApplicationID() != kAppQVDoc &&
           EndsInYiOrBu(fResults->RowData(row).Chars);
}

void TMainForm::AmendFinalTone(int tone)
{
    const int row = SelectedResultRow();
    if (!FinalToneApplies(row))
        return;
    // The third argument is true for Mandarin schemes and false for Cantonese ones.
    OverrideFinalTone =
        ToggledFinalToneOverride(OverrideFinalTone, tone, !IsCantRomScheme(Options().RomScheme()));
    // Every row ending in 一 or 不 shows the override; the choices of definitions start again.
    const bool selectable = DefinitionsSelectable();
    // Every row's mask is reset; the selected row gets the mask "1" when definitions can be
    // chosen, and all other rows get an empty mask.
    for (int r = 0; r < fResults->rowCount(); ++r)
        fResults->ChangeRowDefMask(r, r == row && selectable ? u"1"_s : QString());
    fDefMaskRow = row;
    // The override affects every row that qualifies, not just the selected one, so the whole model
    // is redrawn.
    fResults->RefreshAll();
    UpdateGridActions();
}

void TMainForm::ShowDisplaySettings()
{
    TfrmDisplaySettings dialog(Options(), this);
    // The display is updated only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted)
        UpdateDisplay();
}

void TMainForm::ForgetCopiedWord()
{
    // -1 fails both IsDictWord and the CopiedRecordID > 0 tests, so Paste Definitions is hidden
    // and later edits do not look for the word.
    CopiedRecordID = -1;
    CopiedWord = {};
}

// Definitions are included only for dictionary words, filtered by the row's definition mask. The
// fields come from the options and differ when the target is the own editor. Nothing is copied or
// remembered when the line is empty. The word is remembered by its texts as well as its ID, so
// Paste Definitions can find it again after renumbering.
void TMainForm::CopyEntry(bool append)
{
    const int row = SelectedResultRow();
    if (row < 0)
        return;
    const int id = fResults->RowID(row);
    const TResultRowData& data = fResults->RowData(row);
    const QString defs = IsDictWord(id) ? EntryLineDefinitions(Dictionary(), id, Options().DefsMainLanguage(),
                                                               fResults->Rows().RowDefMask(row))
                                        : QString();
    const QString line =
        EntryLine(data.Chars, WithoutSyllableMarks(data.Romanization), defs,
                  TEntryLineFields::FromOptions(Options(), TargetApp->ApplicationID() == kAppQVDoc));
    if (line.isEmpty())
        return;
    PutOnClipboard(append ? EntryAppendBuffer().Append(line) : EntryAppendBuffer().Copy(line));
    CopiedRecordID = id;
    CopiedWord = TRememberedWord::Of(Dictionary(), id);
}

void TMainForm::CopyRowText(bool chinese)
{
    const int row = SelectedResultRow();
    if (row < 0)
        return;
    const TResultRowData& data = fResults->RowData(row);
    // The romanization loses its U+001F characters here too, as in CopyEntry.
    const QString text = chinese ? data.Chars : WithoutSyllableMarks(data.Romanization);
    if (text.isEmpty())
        return;
    PutOnClipboard(text);
    CopiedRecordID = fResults->RowID(row);
    CopiedWord = TRememberedWord::Of(Dictionary(), CopiedRecordID);
}

// Copies the full main-language definitions and ignores the row's mask, unlike CopyEntry.
void TMainForm::CopyDefinitions()
{
    const int row = SelectedResultRow();
    const int id = row >= 0 ? fResults->RowID(row) : 0;
    if (!IsDictWord(id))
        return;
    const QString defs = Dictionary().GetCWDefsText(id, Options().DefsMainLanguage());
    if (defs.isEmpty())
        return;
    CopiedRecordID = id;
    CopiedWord = TRememberedWord::Of(Dictionary(), id);
    PutOnClipboard(defs);
}

// Rows with no characters that RelatedSearchChars accepts start no search.
void TMainForm::RelatedSearch(TRelatedSearch kind)
{
    const int row = SelectedResultRow();
    if (row < 0)
        return;
    const QString chars = fResults->RowData(row).Chars;
    if (RelatedSearchChars(chars).isEmpty())
        return;
    ClearLookup();
    // With SkipWordListChange set, PageChanged only builds the list and does not start a search
    // with the old text.
    SkipWordListChange = true;
    SetActivePage(TLookupPage::Characters);
    SkipWordListChange = false;
    SetSearchText(RelatedSearchText(kind, chars));
    // Wildcard mode is set after the text, so it holds for the Search that follows.
    SetWildcardMode(true);
    Search();
}

// Out-of-range rows are ignored, so callers may pass -1, or rowCount - 1 when the results are
// empty.
void TMainForm::SelectResultRow(int row)
{
    if (row < 0 || row >= fResults->rowCount())
        return;
    sgChinWords->selectRow(row);
    sgChinWords->scrollTo(fResults->index(row, TResultsModel::colHtml));
}

// moved stays -1 if ChangeRows does not run the callback, and SelectResultRow then does nothing.
void TMainForm::MoveRank(TRankMove move)
{
    const int row = SelectedResultRow();
    if (RankMoveTargetRow(fResults->Rows(), row, move) < 0)
        return;
    int moved = -1;
    fResults->ChangeRows(
        [&](TResultList& rows, TDictionary& dict) { moved = MoveRowRank(dict, rows, row, move); });
    // The lists are ordered by rank too.
    RefreshSGLists();
    SelectResultRow(moved);
    // The timer is restarted here, as after the other changes to the results.
    fFitRowsTimer->start();
}

// The dialog runs with the clipboard monitor paused. Each row's word is remembered by its texts
// beforehand, so RemapRowsAfterEdit can find the rows again under any new IDs. The selection keeps
// its index, clamped to the new count: with row 4 selected and 4 rows left, row 3 is selected. The
// definition choice then restarts.
void TMainForm::EditSelectedWord(bool pasteDefinitions)
{
    const int row = SelectedResultRow();
    const int id = row >= 0 ? fResults->RowID(row) : 0;
    if (!IsDictWord(id))
        return;
    TDictionary& dict = Dictionary();
    // The copied word is found by its texts: an earlier edit may have renumbered it.
    const int pasteFrom = pasteDefinitions ? CopiedWord.CurrentID(dict) : -1;
    // Pasting a word onto itself, or pasting a copied word that no longer exists, does nothing.
    if (pasteDefinitions && (!IsDictWord(pasteFrom) || pasteFrom == id))
        return;
    std::vector<TRememberedWord> before;
    for (int r = 0; r < fResults->rowCount(); ++r)
        before.push_back(TRememberedWord::Of(dict, fResults->RowID(r)));
    bool saved = false;
    ClipMonitor().Paused([&] { saved = EditDictionaryEntry(id, pasteFrom, QString(), QString(), this); });
    if (!saved)
        return;
    RefreshSGLists();
    fResults->ChangeRows([&](TResultList& rows, TDictionary& d) { RemapRowsAfterEdit(d, rows, before, id); });
    // The copied word's ID is looked up again by its texts, because the edit may have renumbered
    // it.
    CopiedRecordID = CopiedRecordID > 0 ? CopiedWord.CurrentID(dict) : -1;
    CopiedWord.ID = CopiedRecordID;
    UpdateResultsVisibility();
    SelectResultRow(std::min(row, fResults->rowCount() - 1));
    MoveDefinitionChoice(true, false);
    fFitRowsTimer->start();
}

// The characters and reading are prefilled only from a selected row that is not a dictionary word;
// otherwise the editor starts empty.
void TMainForm::AddNewWord()
{
    const int row = SelectedResultRow();
    QString chars;
    QString rom;
    if (row >= 0 && !IsDictWord(fResults->RowID(row))) {
        const TResultRowData& data = fResults->RowData(row);
        chars = data.Chars;
        // The reading shown is offered in the form the dictionary stores, when it can be read.
        rom = StoredRomOfDisplayed(data.Romanization, Options().RomScheme());
    }
    bool saved = false;
    ClipMonitor().Paused([&] { saved = EditDictionaryEntry(0, -1, chars, rom, this); });
    if (!saved)
        return;
    RefreshSGLists();
    // After saving, the results show only the entry written last.
    ShowResults({Dictionary().GetChinWordLastIDWritten()});
}

// Asks for confirmation first and then rebuilds the main indexes from the new counts. With one row
// or fewer left, the lookup is cleared. Otherwise the rows are remapped without the deleted ID,
// the lookup is cleared if that empties them, and the selection is kept as in EditSelectedWord.
void TMainForm::DeleteSelectedWord()
{
    const int row = SelectedResultRow();
    const int id = row >= 0 ? fResults->RowID(row) : 0;
    if (!IsDictWord(id))
        return;
    if (AskPrompt(u"Delete Entry"_s, u"The selected entry will be permanently deleted from the dictionary."_s,
                  TPromptButton::OK | TPromptButton::Cancel, TPromptIcon::Warning) != TPromptButton::OK)
        return;
    TDictionary& dict = Dictionary();
    dict.DeleteEntry(id);
    dict.CreateMainIndexes(dict.GetChinWordCount(), dict.GetDefCount(0));
    RefreshSGLists();
    if (fResults->rowCount() <= 1) {
        ClearLookup();
        return;
    }
    fResults->ChangeRows([id](TResultList& rows, TDictionary&) { RemapRowsAfterDelete(rows, id); });
    CopiedRecordID = CopiedRecordID > 0 ? CopiedWord.CurrentID(dict) : -1;
    CopiedWord.ID = CopiedRecordID;
    if (fResults->rowCount() == 0) {
        ClearLookup();
        return;
    }
    UpdateResultsVisibility();
    SelectResultRow(std::min(row, fResults->rowCount() - 1));
    MoveDefinitionChoice(true, false);
    fFitRowsTimer->start();
}

// EditSelectedWord acts on the current row rather than on index. Any other index, including an
// invalid one from below the last row, opens Add New Word.
void TMainForm::ResultDoubleClicked(const QModelIndex& index)
{
    if (index.isValid() && IsDictWord(fResults->RowID(index.row())))
        EditSelectedWord(false);
    else
        AddNewWord();
}

} // namespace qv
