// The editor's view commands and its place on the screen: "Override Colors", resetting notes,
// "Autoformat", "Mandarin Sound Analysis", auto-paste with progress, "Main Window" with the
// arrangement of the two windows, and the window's rectangle kept in the settings.

#include "core/documents/analysis/mandarin_sounds.h"
#include "core/documents/paste_text.h"
#include "core/documents/qv_document.h"
#include "core/services/clipboard_service.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "core/shell/progress_model.h"
#include "core/shell/results_geometry.h"
#include "gui/documents/editor_paste_progress.h"
#include "gui/documents/editor_sound_dialog.h"
#include "gui/documents/editor_window.h"
#include "gui/shell/progress_window.h"
#include "gui/shell/window_placement.h"

#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The editor's size when nothing else is asked for, at 96 pixels per inch.
constexpr QSize kDefaultEditorSize(800, 600);

// A drop-down of the ribbon that opens its menu at once.
QMenu* AddDropDown(QWidget* Owner, QToolBar* Bar, const QString& Caption)
{
    // The menu is owned by Owner. Its toolbar button is looked up only after the action is added,
    // and is set to open the menu on a plain click.
    auto* menu = new QMenu(Caption, Owner);
    Bar->addAction(menu->menuAction());
    if (auto* button = qobject_cast<QToolButton*>(Bar->widgetForAction(menu->menuAction())))
        button->setPopupMode(QToolButton::InstantPopup);
    return menu;
}

QRect WorkArea(const QWidget& Window)
{
    // A window that is not yet on a screen gets an empty rectangle, which RestoreWindowGeometry
    // treats as having no work area.
    const QScreen* screen = Window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

TPasteProgress::TPasteProgress(QWidget& Window, qsizetype TextLength)
{
    // Progress is shown only for texts longer than one paste block and no longer than the maximum.
    // For any other length no progress form is taken.
    if (TextLength <= kPasteBlockChars || TextLength > kMaxPasteChars)
        return;
    fProgress = &ProgressForm();
    BeginProgress(*fProgress, u"Pasting..."_s);
    fProgress->ShowOver(Window);
}

TPasteProgress::~TPasteProgress()
{
    // Only an object that took the shared progress form releases it.
    if (fProgress)
        ReleaseProgressForm();
}

TQVOnProgress* TPasteProgress::Get() const
{
    return fProgress;
}

void TfrmDocViewer::AddColorMenu(QToolBar* Bar)
{
    mnuColors = AddDropDown(this, Bar, u"Override Colors"_s);
    for (const TColorChoiceItem& item : ColorChoiceItems()) {
        // A separator goes before each of these two choices, so each starts a new group.
        if (item.Choice == TColorChoice::BlackAndWhite || item.Choice == TColorChoice::SchemeDocDefaults)
            mnuColors->addSeparator();
        QAction* action = mnuColors->addAction(item.Caption, this,
                                               [this, choice = item.Choice] { ColorChoiceCommand(choice); });
        action->setCheckable(true);
        action->setData(int(item.Choice));
    }
    // The checks show the document's colours each time the menu opens.
    connect(mnuColors, &QMenu::aboutToShow, this, [this] {
        for (QAction* action : mnuColors->actions()) {
            // Only actions that carry a choice in their data get checked; separators carry none.
            if (action->data().isValid())
                action->setChecked(ColorChoiceChecked(fDoc, Options(), TColorChoice(action->data().toInt())));
        }
    });
}

void TfrmDocViewer::ColorChoiceCommand(TColorChoice Choice)
{
    // AfterChange runs only when ApplyColorChoice reports a change, and likewise for the reset and
    // autoformat commands below.
    if (ApplyColorChoice(fDoc, Options(), Choice))
        AfterChange(fDoc.SelStart());
}

void TfrmDocViewer::AddResetNotesMenu(QToolBar* Bar)
{
    QMenu* menu = AddDropDown(this, Bar, u"Reset Notes"_s);
    const std::pair<const char16_t*, TNoteKind> items[] = {
        {u"Reset footnotes", TNoteKind::Footnotes},
        {u"Reset paragraph notes", TNoteKind::ParagraphNotes},
        {u"Reset all notes", TNoteKind::AllNotes}};
    for (const auto& [caption, kind] : items)
        menu->addAction(QString::fromUtf16(caption), this, [this, kind] { ResetNotesCommand(kind); });
}

void TfrmDocViewer::ResetNotesCommand(TNoteKind Kind)
{
    if (!fDoc.SelIsValid())
        return;
    if (AskPrompt(u"Reset Notes"_s, u"Notes in selection will be returned to main text"_s,
                  TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
        return;
    // Refreshes only when at least one note was actually reset.
    if (ResetNotes(fDoc, fDoc.SelStart(), fDoc.GetSelEnd(), Kind) > 0)
        AfterChange(fDoc.SelStart());
}

void TfrmDocViewer::AutoFormatCommand()
{
    if (AutoFormat(fDoc) > 0)
        AfterChange(fDoc.SelStart());
}

void TfrmDocViewer::MandarinSoundAnalysis()
{
    const TMandarinSoundReport report = AnalyseMandarinSounds(fDoc);
    // A negative FirstWord means no range was found. The selection is then left alone, but the
    // dialog still shows the report.
    if (report.FirstWord >= 0) {
        fDoc.SetSelection(report.FirstWord, report.LastWord, inpNone);
        SelectionMoved(report.FirstWord);
    }
    // The dialog lives on the stack, and exec blocks until it is closed.
    TfrmSoundAnalysis dialog(report, this);
    dialog.exec();
}

void TfrmDocViewer::AutoPasteCommand(int Mode)
{
    bool pasted = false;
    {
        // The enclosing block ends this object's life, releasing the progress form before the
        // views are refreshed.
        const TPasteProgress progress(*this, Clipboard().Text().size());
        pasted = fDoc.AutoPaste(Mode, progress.Get());
    }
    if (pasted)
        RefreshViews(fDoc.SelStart(), false, true);
}

void TfrmDocViewer::AddWindowMenu(QToolBar* Bar)
{
    QMenu* menu = AddDropDown(this, Bar, u"Arrange Windows"_s);
    const char16_t* captions[] = {u"Main Window At Top", u"Main Window At Left", u"Main Window At Bottom",
                                  u"Main Window At Right"};
    // Positions 0 to 3 follow the caption order (top, left, bottom, right) and are passed on to
    // TileRects.
    for (int position = 0; position < 4; ++position)
        menu->addAction(QString::fromUtf16(captions[position]), this,
                        [this, position] { ArrangeWindows(position); });
    menu->addSeparator();
    menu->addAction(u"Restore Default Size"_s, this, [this] { RestoreDefaultSize(); });
}

void TfrmDocViewer::ShowMainWindow()
{
    if (fMainWindow) {
        if (fMainWindow->isMinimized())
            fMainWindow->showNormal();
        fMainWindow->show();
        fMainWindow->raise();
        fMainWindow->activateWindow();
    }
    emit MainWindowRequested();
}

void TfrmDocViewer::ArrangeWindows(int MainPosition)
{
    const QRect area = WorkArea(*this);
    const auto [mainRect, editorRect] = TileRects(area, MainPosition, QMargins());
    // A null main rectangle, or having no main window, stops the arrangement before either window
    // is moved.
    if (mainRect.isNull() || !fMainWindow)
        return;
    // The main window is placed and shown first, then the editor, which is raised last so it ends
    // up on top with focus.
    PlaceWindowFrame(*fMainWindow, mainRect);
    fMainWindow->show();
    PlaceWindowFrame(*this, editorRect);
    raise();
    activateWindow();
}

void TfrmDocViewer::RestoreDefaultSize()
{
    const int dpi = int(fScreenDPI);
    // The default design size is scaled to this screen's DPI. The window keeps its current
    // top-left corner before StartWindowRect fits it to the work area.
    const QSize size(ScaleFromDesignDpi(kDefaultEditorSize.width(), dpi),
                     ScaleFromDesignDpi(kDefaultEditorSize.height(), dpi));
    PlaceWindowFrame(*this, StartWindowRect(WorkArea(*this), QRect(frameGeometry().topLeft(), size), size));
}

void TfrmDocViewer::RestoreWindowGeometry()
{
    const TQVOptions& settings = Options();
    const QRect saved(settings.DocEditFormLeft(), settings.DocEditFormTop(), settings.DocEditFormWidth(),
                      settings.DocEditFormHeight());
    const QRect area = WorkArea(*this);
    // A rectangle from another screen is cut to this one's work area and moved onto it.
    setGeometry(area.isEmpty() ? saved : StartWindowRect(area, saved, kDefaultEditorSize));
}

void TfrmDocViewer::StoreWindowGeometry()
{
    // While maximized or minimized the normal geometry is stored, so the next restore gets the
    // last normal size.
    const QRect rect = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    // An empty rectangle is not stored, so the settings keep their previous values.
    if (rect.isEmpty())
        return;
    TQVOptions& settings = Options();
    settings.SetDocEditFormLeft(rect.left());
    settings.SetDocEditFormTop(rect.top());
    settings.SetDocEditFormWidth(rect.width());
    settings.SetDocEditFormHeight(rect.height());
}

} // namespace qv
