// The main window's look-up: the search box, the searches of the three pages, the word lists and
// the results.

#include "core/dictionary/dictionary.h"
#include "core/romanization/char_classes.h"
#include "core/services/clipboard_service.h"
#include "core/settings/options.h"
#include "core/shell/lookup_sources.h"
#include "core/shell/lookup_speech.h"
#include "core/shell/phrase_lookup.h"
#include "core/shell/speech_engine.h"
#include "core/shell/typed_characters.h"
#include "core/shell/typed_word_page.h"
#include "core/shell/window_texts.h"
#include "core/targets/target_app.h"
#include "gui/shell/html_item_delegate.h"
#include "gui/shell/main_window.h"
#include "gui/shell/results_model.h"
#include "gui/shell/word_list_model.h"
#include "render/qt_font_conversion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Passed as SetStatusText's duration for passing notes: truncated results, the other page's
// matches, and clipboard failures.
constexpr int kTruncatedMs = 10000;
// The minimum passed to PhraseWordIDs when a phrase is split into words.
constexpr int kPhraseMinWords = 2;

// A list shows many rows in little room: the display font's face at no more than a few points
// above the window's own size.
QFont ListFont(const TQVFont& display)
{
    // For example, with a 9 pt window font the limit is 12 pt, so a 16 pt display font is shown at
    // 12 pt and a 10 pt one is left as it is.
    QFont font = ToQFont(display);
    const double limit = QApplication::font().pointSizeF() + 3;
    if (font.pointSizeF() > limit)
        font.setPointSizeF(limit);
    return font;
}

bool IsMandarinScheme()
{
    return !IsCantRomScheme(Options().RomScheme());
}

} // namespace

// fSettingText lets SearchTextChanged treat the change as not typed; this depends on the change
// notification running inside setText.
void TMainForm::SetSearchText(const QString& text)
{
    fSettingText = true;
    edtSearchText->setText(text);
    fSettingText = false;
}

void TMainForm::SetWildcardMode(bool wildcard)
{
    fWildcardMode = wildcard;
    // The search button appears only in wildcard mode, where searches run on the button or on
    // Enter rather than while typing.
    btnSearch->setVisible(wildcard);
}

// Changes made before startup completes are ignored. An empty box clears the lookup right away
// instead of waiting for the timer.
void TMainForm::SearchTextChanged()
{
    const bool typed = !fSettingText;
    if (!Options().StartupComplete())
        return;
    const QString text = edtSearchText->text();
    if (text.isEmpty()) {
        ClearLookup();
        return;
    }
    SetWildcardMode(IsWildcardSearchText(text));
    // Typing coalesces: the search runs once the keys already typed have been taken.
    fPendingTyped = fPendingTyped || typed;
    QuickSearchRequested = true;
    fQuickSearchTimer->start();
}

// Runs at most once for each batch of changes and reads the box's current text, not the text as it
// was when the timer started.
void TMainForm::RunQuickSearch()
{
    if (!QuickSearchRequested)
        return;
    QuickSearchRequested = false;
    const bool typed = std::exchange(fPendingTyped, false);
    const QString text = edtSearchText->text();
    if (text.isEmpty())
        return;
    if (typed) {
        if (const std::optional<TLookupPage> page = PageForTypedText(text, ActivePage());
            page && *page != ActivePage()) {
            SkipWordListChange = true;
            SetActivePage(*page);
            SkipWordListChange = false;
            // Switching page can move the cursor, so it is put back at the end of the text.
            edtSearchText->setCursorPosition(int(text.size()));
        }
        if (!fWildcardMode)
            FollowTypedWord(text);
    }
    // A punctuation mark typed into the empty box goes into a target that is open; with no target
    // connected it is searched like any text.
    const bool punctuation = InitialTextLength == 0 && text.size() == 1 && IsShortcutPunctuation(text[0]);
    if (punctuation && TargetApp->Connect(false)) {
        InsertPunctuation(text[0]);
        SetSearchText(QString());
    } else if (!fWildcardMode) {
        Search();
    }
    // Recorded for the punctuation test on the next run.
    InitialTextLength = int(edtSearchText->text().size());
}

// Returns at once on the Characters page, and on a Definitions page that the user chose. Both
// lists are built first, because ChooseTypedWordPage compares the text against both.
// fAutoDefinitionsPage records an automatic switch, so ClearLookupKeepingClipText can return to
// Romanization. fOtherPageNote is later shown by Search in the status bar.
void TMainForm::FollowTypedWord(const QString& text)
{
    // Letters typed on the romanization page (or on the definitions page it switched to) go to
    // the page where they mean something.
    fOtherPageNote.clear();
    const TLookupPage page = ActivePage();
    if (page == TLookupPage::Characters || (page == TLookupPage::Definitions && !fAutoDefinitionsPage))
        return;
    EnsureListBuilt(TLookupPage::Romanization);
    EnsureListBuilt(TLookupPage::Definitions);
    const TWordListModel& rom = WordList(TLookupPage::Romanization);
    const TWordListModel& defs = WordList(TLookupPage::Definitions);
    const TTypedWordPage choice = qv::ChooseTypedWordPage(
        text, {&rom.List(), rom.Source(), IsMandarinScheme(), &defs.List(), defs.Source()});
    if (choice == TTypedWordPage::Neither)
        return;
    const TLookupPage wanted =
        choice == TTypedWordPage::Definitions ? TLookupPage::Definitions : TLookupPage::Romanization;
    if (wanted != page) {
        SkipWordListChange = true;
        SetActivePage(wanted);
        SkipWordListChange = false;
    }
    fAutoDefinitionsPage = wanted == TLookupPage::Definitions;
    fOtherPageNote = choice == TTypedWordPage::RomanizationAndDefinitions
                         ? OtherPageMatchesText(text, pgcWordLists->tabText(int(TLookupPage::Definitions)))
                         : QString();
}

void TMainForm::InsertPunctuation(QChar ch)
{
    // As Chinese text when characters are inserted or the target is the own editor, else as
    // romanization; in the fonts of the insert style in force.
    const TQVOptions& options = Options();
    // The style is clamped to 0–2 before it indexes the font arrays.
    const std::size_t style = std::size_t(std::clamp(options.InsertStyle(), 0, 2));
    const TQVToneProfile noTones{};
    if (options.InsertChin() || TargetApp->ApplicationID() == kAppQVDoc)
        TargetApp->InsertChinOnly(QString(ChinesePunctuation(ch)), options.ChinFonts()[style], noTones);
    else
        TargetApp->InsertRomOnly(QString(ch), options.RomFonts()[style], noTones, true);
}

// Also makes the clipboard monitor forget its last text, which ClearLookupKeepingClipText leaves
// as it is.
void TMainForm::ClearLookup()
{
    ClearLookupKeepingClipText();
    if (fClipMonitor)
        fClipMonitor->ForgetLastText();
}

void TMainForm::ClearLookupKeepingClipText()
{
    // A timer that is already running is stopped, so the cleared box is not searched afterwards.
    fQuickSearchTimer->stop();
    QuickSearchRequested = false;
    fPendingTyped = false;
    if (!edtSearchText->text().isEmpty())
        SetSearchText(QString());
    InitialTextLength = 0;
    SetWildcardMode(false);
    ClearResults();
    fOtherPageNote.clear();
    // The page returns to Romanization only if Definitions was chosen automatically; a page the
    // user chose stays.
    if (std::exchange(fAutoDefinitionsPage, false)) {
        SkipWordListChange = true;
        SetActivePage(TLookupPage::Romanization);
        SkipWordListChange = false;
    }
    setWindowTitle(MainWindowTitle(QString()));
    // The flag keeps ListSelectionChanged from showing rows while the lists are being cleared.
    SelectedByQuickSearch = true;
    for (int page = 0; page < kLookupPageCount; ++page)
        ListView(TLookupPage(page))->clearSelection();
    SelectedByQuickSearch = false;
}

void TMainForm::ClearResults()
{
    fResults->Clear();
    // A new search starts with no final-tone override and no copied word.
    OverrideFinalTone = 255;
    ForgetCopiedWord();
    SetStatusText(QString(), 0);
    lblSearchResults->setText(u"Dictionary search results will be shown here"_s);
    UpdateResultsVisibility();
    MiniPopDown();
}

void TMainForm::UpdateResultsVisibility()
{
    const bool any = fResults->rowCount() > 0;
    // The label replaces the grid while there are no results; any results also bring up the
    // compact view.
    fResultsStack->setCurrentWidget(any ? static_cast<QWidget*>(sgChinWords) : lblSearchResults);
    if (any)
        MiniPopUp();
}

// Clears the old results before the empty-search test, so a search that finds nothing leaves
// nothing from the last one. List rows are shown when the list matched; otherwise, characters
// typed on the Characters page are split as a phrase. No matches puts the message in both the
// label and the status bar. The other page's note is shown only when nothing else, such as a
// truncation note, is already in the status bar.
void TMainForm::Search()
{
    SetStatusText(QString(), 0);
    ClearResults();
    QString text = NormalizeSearchText(edtSearchText->text());
    setWindowTitle(MainWindowTitle(text));
    if (SearchesNothing(text))
        return;
    const TLookupPage page = ActivePage();
    const bool characters = page == TLookupPage::Characters && !fWildcardMode && HasCJKChars(text);
    // Characters are searched in the script shown, whichever script they were typed in.
    if (characters)
        text = CharactersInDisplaySet(Dictionary(), text, Options().CharacterSet());
    EnsureListBuilt(page);
    const std::vector<int> rows = SearchRows(page, text);
    if (page == TLookupPage::Romanization && !fWildcardMode)
        InitialCapitals = BeginsWithCapital(text);
    // The results follow the search even when the list's selection stays the same.
    SelectListRows(page, rows);
    if (!rows.empty() && WordList(page).Source())
        ShowListRows(page, rows);
    else if (characters)
        ShowPhrase(text);
    if (fResults->rowCount() == 0) {
        lblSearchResults->setText(NoMatchesText(text));
        SetStatusText(NoMatchesText(text), 0);
    } else if (!fOtherPageNote.isEmpty() && StatusText().isEmpty()) {
        SetStatusText(fOtherPageNote, kTruncatedMs);
    }
}

// A list with no source yields no rows.
std::vector<int> TMainForm::SearchRows(TLookupPage page, const QString& text)
{
    const TWordListModel& model = WordList(page);
    if (!model.Source())
        return {};
    return SearchPageRows(page, model.List(), *model.Source(), text, fWildcardMode, IsMandarinScheme());
}

void TMainForm::ShowPhrase(const QString& phrase)
{
    // The phrase's first character decides which character set the words are looked up in.
    const int firstCharSet = PhraseFirstCharSet(phrase, Options().CharacterSet());
    const std::vector<int> ids =
        PhraseWordIDs(Dictionary(), phrase, firstCharSet, kPhraseMinWords, ProgramPhraseSegmenter());
    for (int id : ids)
        fResults->AppendRow(id);
    if (fResults->rowCount() > 0)
        sgChinWords->selectRow(0);
    UpdateResultsVisibility();
    fFitRowsTimer->start();
}

// Consecutive rows become one range: rows 4, 5, 6 and 9 give the ranges 4–6 and 9–9. Unsorted rows
// still work but give more ranges. The current index is set with NoUpdate so the selection stays
// as set, and the first row is scrolled to the top.
void TMainForm::SelectListRows(TLookupPage page, const std::vector<int>& rows)
{
    QListView* view = ListView(page);
    QAbstractItemModel* model = view->model();
    QItemSelection selection;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1)
            ++end;
        selection.select(model->index(rows[i], 0), model->index(rows[end - 1], 0));
        i = end;
    }
    SelectedByQuickSearch = true;
    view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    SelectedByQuickSearch = false;
    if (!rows.empty()) {
        const QModelIndex first = model->index(rows.front(), 0);
        view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        view->scrollTo(first, QAbstractItemView::PositionAtTop);
    }
}

// selectedIndexes has no set order, so the rows are sorted before they are shown.
void TMainForm::ListSelectionChanged(TLookupPage page)
{
    // A search shows its own results; only the user's choice of rows is followed here.
    if (page != ActivePage() || SelectedByQuickSearch)
        return;
    const TWordListModel& model = WordList(page);
    if (!model.Source())
        return;
    std::vector<int> rows;
    for (const QModelIndex& index : ListView(page)->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    ShowListRows(page, rows);
}

void TMainForm::ShowListRows(TLookupPage page, const std::vector<int>& rows)
{
    // Rows of the definitions page keep the definition that found them: their rank orders them.
    const TWordListModel& model = WordList(page);
    std::vector<int> defIDs;
    const std::vector<int> ids = WordIDsOfRows(model.List(), *model.Source(), rows, &defIDs);
    // Definition IDs are passed only for the Definitions page; the other pages pass an empty list.
    ShowResults(ids, page == TLookupPage::Definitions ? defIDs : std::vector<int>{});
}

void TMainForm::ShowResults(const std::vector<int>& ids, const std::vector<int>& defIDs)
{
    fResults->Clear();
    OverrideFinalTone = 255;
    ForgetCopiedWord();
    const int found = fResults->SetWordIDs(ids, defIDs);
    if (fResults->rowCount() > 0)
        sgChinWords->selectRow(0);
    sgChinWords->scrollToTop();
    UpdateResultsVisibility();
    // found counts every match, so it can exceed the rows kept; for example, 1200 found with 500
    // rows kept shows the truncation note.
    if (found > fResults->rowCount())
        SetStatusText(TruncatedResultsText(fResults->rowCount(), found), kTruncatedMs);
    fFitRowsTimer->start();
}

// The list is built even when the change is programmatic. A change made by the user clears the
// automatic-page flag and searches the box's text on the new page.
void TMainForm::PageChanged(int /*index*/)
{
    const TLookupPage page = ActivePage();
    EnsureListBuilt(page);
    if (SkipWordListChange || !Options().StartupComplete())
        return;
    fAutoDefinitionsPage = false; // the user chose the page
    if (!edtSearchText->text().isEmpty())
        Search();
}

void TMainForm::EnsureListBuilt(TLookupPage page)
{
    const TWordListModel& model = WordList(page);
    // Rebuilt when the list is disabled or empty.
    if (!model.List().Enabled() || model.List().RowCount() == 0)
        BuildList(page);
}

void TMainForm::BuildList(TLookupPage page)
{
    TDictionary& dict = Dictionary();
    const TQVOptions& options = Options();
    TWordListModel& model = WordList(page);
    switch (page) {
    case TLookupPage::Romanization:
        model.SetFont(ListFont(options.DisplayFontRom()));
        model.Rebuild(std::make_unique<TRomListSource>(dict, options.RomScheme(), options.YiBuTones()), true);
        break;
    case TLookupPage::Characters:
        model.SetFont(ListFont(options.DisplayFontChin1()));
        // A character-set option of 2 is passed as 2, and any other value is passed as 1.
        model.Rebuild(std::make_unique<TCharListSource>(dict, options.CharacterSet() == 2 ? 2 : 1), false);
        break;
    case TLookupPage::Definitions:
        model.SetFont(ListFont(options.DisplayFontDef1()));
        model.Rebuild(std::make_unique<TDefListSource>(dict, options.DefsMainLanguage()), false);
        break;
    }
}

// The two speaker links speak the row. A link that parses as a number of 1 or more chooses that
// definition, so "3" chooses definition 3, while "0" or any other text is ignored.
void TMainForm::ResultLinkActivated(const QModelIndex& index, const QString& link)
{
    if (link == u"speakMand" || link == u"speakCant") {
        SpeakResultRow(index.row(), link == u"speakMand");
        return;
    }
    // Definition link n: chosen for insertion (Ctrl keeps the others).
    bool number = false;
    const int n = link.toInt(&number);
    if (number && n >= 1 && DefinitionsSelectable())
        ClickDefinition(index.row(), n, QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
}

void TMainForm::UpdateLinkCursor(const QPoint& point)
{
    // A pointing hand over the speaker and definition links of a row.
    const QModelIndex index = sgChinWords->indexAt(point);
    const bool link =
        index.isValid() && !fDelegate->AnchorAt(ResultsItemOption(index), index, point).isEmpty();
    if (link)
        sgChinWords->viewport()->setCursor(Qt::PointingHandCursor);
    else
        sgChinWords->viewport()->unsetCursor();
}

// Uses the same bounds as SelectedResultRow, and writes while the clipboard monitor is paused.
// Failure is reported only in the status bar.
void TMainForm::CopyCurrentResult()
{
    // The row as plain text, and as rich text without the speaker for editors that take it.
    const int row = sgChinWords->currentIndex().row();
    if (row < 0 || row >= fResults->rowCount())
        return;
    const TResultRowTexts& texts = fResults->RowData(row).Texts;
    TResultRowStyle style = ResultRowStyle();
    style.Speaker = false;
    bool written = false;
    ClipMonitor().Paused([&] {
        written = Clipboard().PutHtmlAndText(ResultRowHtml(texts, style), ResultRowPlainText(texts));
    });
    if (!written)
        SetStatusText(u"The clipboard could not be written."_s, kTruncatedMs);
}

// Viewport resizes refit the results, and mouse moves update the link cursor. The compact view's
// grip may consume its own events. In the search box, paging keys go to the grid, and Enter runs a
// wildcard search; any other Enter, like any other key, goes on to the base class.
bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sgChinWords->viewport()) {
        if (event->type() == QEvent::Resize)
            ResultsGridResized();
        else if (event->type() == QEvent::MouseMove)
            UpdateLinkCursor(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    if (watched == fMiniGrip && MiniGripEvent(event))
        return true;
    if (watched == edtSearchText && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The arrows move through the results while typing continues in the box; in the
            // compact view they bring the results up.
            if (fResults->rowCount() > 0)
                MiniPopUp();
            // The same event is passed on to the grid, and returning true keeps the search box
            // from handling it, so the focus and the cursor stay in the box.
            QApplication::sendEvent(sgChinWords, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (fWildcardMode) {
                Search();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace qv
