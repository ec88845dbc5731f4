// The editor's context menus (page view and grid cells), the segmentation menu, the exports and
// the verbal-suffix tool.

#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/doc_analysis.h"
#include "core/documents/export/export_common.h"
#include "core/documents/qv_document.h"
#include "core/editor/export_naming.h"
#include "core/editor/grid_filter.h"
#include "core/patterns/chinese_patterns.h"
#include "core/services/clipboard_service.h"
#include "core/services/file_dialog_service.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "gui/documents/editor_page_view.h"
#include "gui/documents/editor_window.h"

#include <QFileInfo>
#include <QMenu>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Pairs a dialog filter in the "caption|pattern" form with the bare suffix that becomes the save
// dialog's default suffix and the proposed file name's extension.
struct TExportChoice {
    const char16_t* Filter;
    const char16_t* Extension;
};

// PDF and MultiplePDF break out of the switch and share the fallback return, so both get the PDF
// filter and "pdf"; any kind not named in the switch would fall through to PDF as well.
TExportChoice ExportChoice(TEditorExportKind Kind)
{
    switch (Kind) {
    case TEditorExportKind::HTML:
        return {u"Web Page (*.html)|*.html", u"html"};
    case TEditorExportKind::WordDocument:
        return {u"Word Document (*.docx)|*.docx", u"docx"};
    case TEditorExportKind::TextDocument:
        return {u"Text Document (*.txt)|*.txt", u"txt"};
    case TEditorExportKind::PDF:
    case TEditorExportKind::MultiplePDF:
        break;
    }
    return {u"PDF (*.pdf)|*.pdf", u"pdf"};
}

} // namespace

// Runs an export end to end: the source documents (MultiplePDF only), the target file, a
// confirmation (MultiplePDF only), the export hook, then an offer to open the result. Each
// cancelled dialog returns before the hook is called.
void TfrmDocViewer::ExportCommand(TEditorExportKind Kind)
{
    // With no export function installed the command does nothing at all, not even opening a
    // dialog.
    if (!EditorExportHook().Export)
        return;
    TEditorExportRequest request;
    request.Kind = Kind;
    // For MultiplePDF the sources are picked first, in the .qvdoc filter from the last document
    // folder; cancelling or choosing no files ends the command before the target dialog appears.
    if (Kind == TEditorExportKind::MultiplePDF) {
        TFileDialogRequest sources;
        sources.Title = u"Open"_s;
        sources.Folder = Options().LastQVDocFolder();
        sources.Filter = u"Quorvel Documents (*.qvdoc)|*.qvdoc"_s;
        request.SourceFiles = FileDialogs().OpenFiles(sources);
        if (request.SourceFiles.isEmpty())
            return;
    }
    const TExportChoice choice = ExportChoice(Kind);
    TFileDialogRequest target;
    target.Title = u"Export"_s;
    target.Folder = Options().LastExportFolder();
    target.Filter = QString::fromUtf16(choice.Filter);
    target.DefaultSuffix = QString::fromUtf16(choice.Extension);
    // The proposed name is built from the last export path, the document's own path, its languages
    // suffix, its mono-colour flag and the suffix; only the file-name part is kept, because the
    // dialog's folder is already set from the last export folder.
    target.FileName =
        QFileInfo(ProposedExportName(fLastExportPath, fDoc.FilePath(), ExportLanguagesSuffix(fDoc),
                                     fDoc.fOutputMonoColor, target.DefaultSuffix))
            .fileName();
    request.TargetPath = FileDialogs().SaveFile(target);
    if (request.TargetPath.isEmpty())
        return;
    // The multiple-PDF confirmation comes after the target is chosen; any answer but OK ends the
    // command with nothing exported.
    if (Kind == TEditorExportKind::MultiplePDF &&
        AskPrompt(u"Export To PDF"_s, u"The selected documents will be exported to pdf"_s,
                  TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
        return;
    const bool exported = EditorExportHook().Export(fDoc, request, this);
    // The laid-out width is set to -1 and the views are redrawn at the selection start before the
    // result is checked, so this happens after a failed export as well as a successful one.
    fLaidOutWidth = -1;
    RefreshViews(fDoc.SelStart());
    if (!exported) {
        ShowPromptMessage(u"Export"_s, u"The document could not be exported:\n%1"_s.arg(request.TargetPath),
                          TPromptIcon::Warning);
        return;
    }
    // Only a successful export updates the remembered path, which the next proposed name is built
    // from, and the stored export folder.
    fLastExportPath = request.TargetPath;
    Options().SetLastExportFolder(QFileInfo(request.TargetPath).absolutePath());
    // A No answer skips opening; a Yes answer for which no program starts shows a warning naming
    // the exported path.
    if (AskPrompt(u"Open Exported Document?"_s, u"Do you wish to open the exported document?"_s,
                  TPromptButton::Yes | TPromptButton::No) == TPromptButton::Yes &&
        !FileDialogs().OpenWithDefaultProgram(request.TargetPath))
        ShowPromptMessage(u"Open Exported Document?"_s,
                          u"No program could be started for the file:\n%1"_s.arg(request.TargetPath),
                          TPromptIcon::Warning);
}

// Builds the Segment submenu from the selection's current segmentation state: one checkable item
// per behaviour and a verbal-suffix toggle, each applying to the selection through the shared
// confirmation.
void TfrmDocViewer::AddSegmentMenu(QMenu* Menu)
{
    QMenu* segment = Menu->addMenu(u"Segment"_s);
    const TSegBehaviourState state = SelectionSegBehaviour(fDoc);
    // When the state reports no entry the whole submenu is disabled, so neither the behaviours nor
    // the suffix toggle can be chosen.
    segment->setEnabled(state.AnyEntry);
    const std::pair<const char16_t*, TSegBehaviour> items[] = {
        {u"Never", TSegBehaviour::Never},          {u"Rare", TSegBehaviour::Rare},
        {u"Normal", TSegBehaviour::Normal},        {u"Often", TSegBehaviour::Often},
        {u"Very often", TSegBehaviour::VeryOften}, {u"Always", TSegBehaviour::Always}};
    // Shared by every item: a selection of zero or one word goes straight through, while several
    // words need OK in a prompt first.
    auto confirmed = [this] {
        return fDoc.SelWordCount() <= 1 ||
               AskPrompt(
                   u"Segment"_s,
                   u"Segmentation frequency will be amended for all selected words. Press <OK> to continue."_s,
                   TPromptButton::OK | TPromptButton::Cancel) == TPromptButton::OK;
    };
    for (const auto& [caption, behaviour] : items) {
        QAction* action = segment->addAction(QString::fromUtf16(caption), this, [this, behaviour, confirmed] {
            // The status message shows for five seconds, and only when the prompt passed and the
            // setter reports more than zero changed entries.
            if (confirmed() && SetSelectionSegBehaviour(fDoc, behaviour) > 0)
                SetStatusMessage(u"Segmentation details amended."_s, 5000);
        });
        action->setCheckable(true);
        // state.Behaviour is an int compared with each enum value, so only the item whose value
        // matches is checked, and none when the state matches no item.
        action->setChecked(state.Behaviour == int(behaviour));
    }
    segment->addSeparator();
    // This action has no triggered slot; it works through toggled, which fires after its check
    // mark flips and passes the new state.
    QAction* suffix = segment->addAction(u"Can have verbal suffix"_s);
    suffix->setCheckable(true);
    suffix->setChecked(state.CanHaveSuffix);
    // on is the new check state; a cancelled prompt or zero changes leaves the dictionary as it
    // was and shows no message.
    connect(suffix, &QAction::toggled, this, [this, confirmed](bool on) {
        if (confirmed() && SetSelectionCanHaveSuffix(fDoc, on) > 0)
            SetStatusMessage(u"Segmentation details amended."_s, 5000);
    });
}

// The page view's context menu: the shared ribbon actions for editing, split, merge and known,
// then the word commands, with the segment menu under Advanced.
void TfrmDocViewer::ShowPageViewMenu(const QPoint& GlobalPos)
{
    QMenu menu(this);
    for (QAction* action : {actCut, actCopy, actPaste, actDelete, actInsert})
        menu.addAction(action);
    menu.addSeparator();
    menu.addAction(actSplit);
    menu.addAction(actMerge);
    menu.addSeparator();
    menu.addAction(actKnown);
    menu.addAction(u"Word Locked"_s, this, [this] { LockCommand(true); });
    menu.addAction(u"Word Checked"_s, this, [this] { CheckCommand(true); });
    menu.addAction(u"Word Format..."_s, this, [this] { WordFormatCommand(); });
    QMenu* advanced = menu.addMenu(u"Advanced"_s);
    AddSegmentMenu(advanced);
    // RefreshRibbon runs before exec so that the shared actions (cut, copy, delete, split, merge,
    // known) carry the current enabled and checked state into this menu.
    RefreshRibbon();
    // exec blocks until the menu closes; the menu lives on the stack, so it and its own actions
    // are destroyed when the method returns.
    menu.exec(GlobalPos);
}

// The grid's cell menu: three copy modes, paste, blank, filters for the clicked column and the
// word commands.
void TfrmDocViewer::ShowGridCellMenu(const QPoint& Pos)
{
    const QModelIndex at = grdDoc->indexAt(Pos);
    QMenu menu(this);
    // Walks every row of the filtered model and the columns from 1 onward, so column 0 is never
    // copied; a cell is taken when both its row and its column are chosen, cells join with tabs
    // and rows with CR LF. Example: copy(true, false) with only the current cell in column 3
    // selected copies column 3 of every row, one value per line.
    const auto copy = [this](bool allRows, bool allColumns) {
        QStringList lines;
        const QModelIndexList selected = grdDoc->selectionModel()->selectedIndexes();
        for (int row = 0; row < fGridFilter->rowCount(); ++row) {
            QStringList cells;
            for (int column = 1; column < fGridFilter->columnCount(); ++column) {
                const QModelIndex index = fGridFilter->index(row, column);
                const bool rowChosen = allRows || grdDoc->selectionModel()->isRowSelected(row, {});
                const bool columnChosen =
                    allColumns || grdDoc->selectionModel()->isColumnSelected(column, {}) ||
                    selected.contains(index) || column == grdDoc->currentIndex().column();
                // A column counts when it is wholly selected, holds a selected cell in this row,
                // or is the current cell's column.
                if (rowChosen && columnChosen)
                    cells << index.data().toString();
            }
            // Rows where no cell was chosen add no line, so unselected rows leave no empty lines
            // in the text.
            if (!cells.isEmpty())
                lines << cells.join(u'\t');
        }
        (void)Clipboard().PutText(lines.join(u"\r\n"_s));
    };
    menu.addAction(u"Copy All"_s, this, [copy] { copy(true, true); });
    menu.addAction(u"Copy Column(s)"_s, this, [copy] { copy(true, false); });
    menu.addAction(u"Copy"_s, this, [copy] { copy(false, false); });
    // Paste writes the trimmed clipboard text into the current cell only, through the filter
    // model's setData; an invalid current index does nothing.
    menu.addAction(u"Paste"_s, this, [this] {
        const QModelIndex current = grdDoc->currentIndex();
        if (current.isValid())
            fGridFilter->setData(current, Clipboard().Text().trimmed(), Qt::EditRole);
    });
    // Blank empties each selected cell whose flags include ItemIsEditable and skips the rest.
    menu.addAction(u"Blank"_s, this, [this] {
        for (const QModelIndex& index : grdDoc->selectionModel()->selectedIndexes())
            if (index.flags().testFlag(Qt::ItemIsEditable))
                fGridFilter->setData(index, QString(), Qt::EditRole);
    });
    menu.addSeparator();
    // The filter items appear only when the right-click hit a cell; the column and the cell's text
    // are captured by value when the menu is built.
    if (at.isValid()) {
        const int column = at.column();
        menu.addAction(u"Clear Column Filter"_s, this,
                       [this, column] { fGridFilter->SetColumnFilter(column, {}); });
        const QString text = at.data().toString();
        menu.addAction(u"Filter Column By Selection"_s, this, [this, column, text] {
            // The cell's text stands for itself: wildcard characters in it are not patterns.
            QString condition = text;
            condition.replace(u'*', u'?');
            // An empty cell filters by kBlankFilter rather than by the empty string, which the
            // Clear item passes to remove the column's filter.
            fGridFilter->SetColumnFilter(column,
                                         condition.isEmpty() ? QString::fromUtf16(kBlankFilter) : condition);
        });
    }
    menu.addSeparator();
    menu.addAction(u"Word Format..."_s, this, [this] { WordFormatCommand(); });
    menu.addAction(u"Word Locked"_s, this, [this] { LockCommand(true); });
    menu.addAction(u"Word Checked"_s, this, [this] { CheckCommand(true); });
    // Pos is in viewport coordinates, so it is mapped through the viewport to place the menu on
    // screen.
    menu.exec(grdDoc->viewport()->mapToGlobal(Pos));
}

// Runs the dictionary's verbal-suffix pass over the document, letting the word-analysis patterns
// judge each candidate, then reports how many entries changed, how many were already present and
// the dictionary's can-suffix total.
void TfrmDocViewer::AddVerbalSuffixes()
{
    const TdmChinesePatterns& patterns = WordAnalysis().Patterns();
    const TSuffixReport report =
        AddVerbalSuffixesToDict(fDoc, [&patterns](QStringView lead, QStringView whole, QStringView trail,
                                                  int length, bool simplified) {
            return patterns.IsValidSuffixPattern(lead, whole, trail, length, simplified);
        });
    // With no dictionary the total shown is 0; the report's own counts are shown either way.
    const int total = fDoc.Dict() ? fDoc.Dict()->GetChinWordCanSuffixCount() : 0;
    ShowPromptMessage(u"Done"_s, u"%1 dictionary entries changed\r%2 already present\r%3 in dictionary"_s
                                     .arg(report.Changed)
                                     .arg(report.Present)
                                     .arg(total));
}

} // namespace qv
