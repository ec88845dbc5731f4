// The editor's document dialogs opened from the ribbon and the menus, and the ribbon's boxes: the
// paragraph style and bookmark of "Home", the margins, indents, spacing and links of "Layout".

#include "core/editor/doc_properties.h"
#include "core/services/prompt_service.h"
#include "gui/documents/editor_dialogs.h"
#include "gui/documents/editor_window.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// A number box of the ribbon: empty when the selection has no single value.
QLineEdit* AddNumberBox(QToolBar* Bar, const QString& Caption, const QString& Name, double Minimum,
                        double Maximum)
{
    // The caption label comes first, then a fixed-width box. The validator allows one decimal in
    // standard notation within the given range.
    Bar->addWidget(new QLabel(Caption, Bar));
    auto* box = new QLineEdit(Bar);
    box->setObjectName(Name);
    box->setFixedWidth(56);
    auto* validator = new QDoubleValidator(Minimum, Maximum, 1, box);
    validator->setNotation(QDoubleValidator::StandardNotation);
    // The C locale keeps '.' as the decimal point whatever the system locale is, matching
    // ShowNumber and BoxNumber, which read and write in the C locale too.
    validator->setLocale(QLocale::c());
    box->setValidator(validator);
    Bar->addWidget(box);
    return box;
}

// Writes a value into a box, or clears it when Value is empty, unless the box has focus and
// unsaved typing.
void ShowNumber(QLineEdit* Box, std::optional<float> Value)
{
    if (Box->hasFocus() && Box->isModified())
        return; // the user is typing into it
    // Signals are blocked so that filling the box does not look like a user edit to the box's
    // handlers.
    const QSignalBlocker block(Box);
    // The 'g' format with 6 significant digits drops trailing zeros: 12.5 shows as "12.5" and 10.0
    // as "10".
    Box->setText(Value ? QLocale::c().toString(double(*Value), 'g', 6) : QString());
    // The modified flag is cleared so the editingFinished handlers, which check it, react only to
    // the user's own typing.
    Box->setModified(false);
}

// The box's number, or none when it is empty or does not read.
std::optional<float> BoxNumber(const QLineEdit* Box)
{
    // Surrounding spaces are trimmed before reading. Empty or unreadable text fails the conversion
    // and yields no value. A value that reads is narrowed from double to float.
    bool ok = false;
    const double value = QLocale::c().toDouble(Box->text().trimmed(), &ok);
    return ok ? std::optional<float>(float(value)) : std::nullopt;
}

} // namespace

// ---- Dialogs ----

void TfrmDocViewer::PageSetupCommand()
{
    // The document is marked changed only when the dialog is accepted and ApplyPageSetup reports
    // that something changed.
    TPageSetupDialog dialog(ReadPageSetup(fDoc), this);
    if (RunEditorDialog(dialog) && ApplyPageSetup(fDoc, dialog.Values()))
        AfterChange(fDoc.SelStart());
}

void TfrmDocViewer::ParStyleCommand()
{
    // The dialog opens on the selection's style, or on style 0 when ParStyleID is negative.
    const TRibbonState state = RibbonState(fDoc, !fPageViewDraft);
    const int styles = fDoc.ParagraphStyleCount();
    TParStyleDialog dialog(fDoc, state.ParStyleID >= 0 ? state.ParStyleID : 0, this);
    // The count is compared right after the dialog is built, so a style added while building it
    // already counts as a change.
    bool changed = fDoc.ParagraphStyleCount() != styles;
    if (RunEditorDialog(dialog)) {
        // The call sits left of || so that it always runs; written the other way round,
        // short-circuiting would skip it once changed was true.
        changed = UpdateParStyle(fDoc, dialog.StyleID(), dialog.Style()) || changed;
        if (dialog.ApplyToSelection())
            changed = ApplyParStyleToSelection(fDoc, dialog.StyleID()) || changed;
    }
    // A style made in the dialog stays in the document even when the dialog was cancelled.
    if (changed || fDoc.ParagraphStyleCount() != styles)
        AfterChange(fDoc.SelStart());
}

void TfrmDocViewer::DocFontsCommand()
{
    TDocFontsDialog dialog(fDoc, this);
    if (!RunEditorDialog(dialog))
        return;
    bool changed = false;
    // Every font line is applied in turn, with the call placed before || so that no line is
    // skipped after an earlier one changed.
    for (int line = 0; line < kDocFontLines; ++line)
        changed = ApplyDocFont(fDoc, TDocFontLine(line), dialog.Face(TDocFontLine(line))) || changed;
    if (changed)
        AfterChange(fDoc.SelStart());
}

void TfrmDocViewer::ToneColorsCommand()
{
    TToneColorsDialog dialog(ReadToneColors(fDoc), this);
    if (RunEditorDialog(dialog) && ApplyToneColors(fDoc, dialog.Values()))
        AfterChange(fDoc.SelStart());
}

void TfrmDocViewer::LanguagesCommand()
{
    TDocLanguagesDialog dialog(ReadDocLanguages(fDoc), this);
    if (!RunEditorDialog(dialog))
        return;
    // RemovedDefLanguages lists the definition languages that the new values drop. Any answer
    // other than OK returns with the document untouched.
    const TDocLanguageValues values = dialog.Values();
    // Emptying a definition language deletes its definitions from every word: ask first.
    const QStringList removed = RemovedDefLanguages(fDoc, values);
    if (!removed.isEmpty() &&
        AskPrompt(u"Remove Definition Languages"_s,
                  u"The definitions in %1 will be deleted from every word. Press <OK> to continue."_s.arg(
                      removed.join(u", "_s)),
                  TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
        return;
    if (ApplyDocLanguages(fDoc, values))
        AfterChange(fDoc.SelStart());
}

void TfrmDocViewer::PasteSpecialCommand()
{
    TPasteSpecialDialog dialog(DefaultPasteChoice(fDoc), this);
    if (!RunEditorDialog(dialog))
        return;
    // Before, After and Over map to PasteCommand modes 1, 2 and 3. A new-document paste uses mode
    // 0, and only after NewCommand succeeds.
    switch (dialog.Choice()) {
    case TPasteChoice::Before:
        PasteCommand(1);
        break;
    case TPasteChoice::After:
        PasteCommand(2);
        break;
    case TPasteChoice::Over:
        PasteCommand(3);
        break;
    case TPasteChoice::FormatOnly:
        // A format-only paste always calls AfterChange, without a selection position, whether or
        // not anything changed.
        fDoc.PasteFormatOnly();
        AfterChange();
        break;
    case TPasteChoice::NewDocument:
        if (NewCommand())
            PasteCommand(0);
        break;
    }
}

void TfrmDocViewer::LinkCommand()
{
    TLinkDialog dialog(fDoc, this);
    if (RunEditorDialog(dialog) && ApplyLinks(fDoc, dialog.Values()))
        AfterChange(fDoc.SelStart());
}

void TfrmDocViewer::WordFormatCommand()
{
    // Without a valid selection there is no word to format, so no dialog opens.
    if (!fDoc.SelIsValid())
        return;
    TWordFormatDialog dialog(ReadWordFormat(fDoc), this);
    if (RunEditorDialog(dialog) && ApplyWordFormat(fDoc, dialog.Values()))
        AfterChange(fDoc.SelStart());
}

// ---- Ribbon boxes ----

void TfrmDocViewer::BuildRibbonBoxes()
{
    // The ribbon must already hold toolbars named tbHome, tbLayout and tbView, because the results
    // are used without a null check.
    auto* home = ribMain->findChild<QToolBar*>(u"tbHome"_s);
    auto* layout = ribMain->findChild<QToolBar*>(u"tbLayout"_s);
    auto* view = ribMain->findChild<QToolBar*>(u"tbView"_s);

    // Only actions whose text starts with a number from 1 to 6 are kept. An action titled "3 ..."
    // lands in slot 2; a title that does not start with a number reads as 0 and is skipped.
    for (QMenu* menu : home->findChildren<QMenu*>())
        if (menu->title() == u"Line Width")
            for (QAction* action : menu->actions())
                if (const int width = action->text().section(u' ', 0, 0).toInt(); width >= 1 && width <= 6) {
                    action->setCheckable(true);
                    actLineWidths[std::size_t(width - 1)] = action;
                }
    home->addSeparator();
    home->addWidget(new QLabel(u"Style"_s, home));
    cbParStyle = new QComboBox(home);
    cbParStyle->setObjectName(u"cbParStyle"_s);
    cbParStyle->setMinimumContentsLength(12);
    home->addWidget(cbParStyle);
    // The combo's row equals the style ID, because RefreshRibbonBoxes adds the names in ID order
    // starting at 0.
    connect(cbParStyle, &QComboBox::activated, this, [this](int index) {
        if (ApplyParStyleToSelection(fDoc, index))
            AfterChange(fDoc.SelStart());
    });
    AddAction(home, u"Paragraph Style..."_s, {}, [this] { ParStyleCommand(); });
    AddAction(home, u"Word Format..."_s, {}, [this] { WordFormatCommand(); });
    home->addWidget(new QLabel(u"Bookmark"_s, home));
    edBookmark = new QLineEdit(home);
    edBookmark->setObjectName(u"edBookmark"_s);
    edBookmark->setFixedWidth(100);
    home->addWidget(edBookmark);

    // The notes action is found by its text and stays null when there is none; RefreshRibbonBoxes
    // checks for that.
    for (QAction* action : layout->actions())
        if (action->text() == u"Notes at bottom of page")
            actNotesAtBottom = action;
    layout->addSeparator();
    AddAction(layout, u"Page Setup..."_s, {}, [this] { PageSetupCommand(); });
    const char16_t* margins[] = {u"Top", u"Bottom", u"Left", u"Right"};
    // The boxes are named edMargin0 to edMargin3, in the same Top, Bottom, Left, Right order that
    // the handler uses to index values.
    for (std::size_t i = 0; i < edMargins.size(); ++i) {
        edMargins[i] =
            AddNumberBox(layout, QString::fromUtf16(margins[i]), u"edMargin"_s + QString::number(i), 0, 2000);
        // Finishing any one box reads all four. If any of them does not read as a number, the
        // boxes are refreshed to the document's margins and nothing is applied.
        connect(edMargins[i], &QLineEdit::editingFinished, this, [this] {
            std::array<float, 4> values{};
            for (std::size_t j = 0; j < values.size(); ++j) {
                const std::optional<float> value = BoxNumber(edMargins[j]);
                if (!value)
                    return RefreshRibbon();
                values[j] = *value;
            }
            TPageSetupValues page = ReadPageSetup(fDoc);
            page.Layout.SetMargins(values[0], values[1], values[2], values[3]);
            // A problem with the new page setup is only shown in the status bar; SetPageMargins
            // still receives the values and decides whether to take them.
            if (const QString problem = PageSetupProblem(page); !problem.isEmpty())
                SetStatusMessage(problem, 5000);
            if (SetPageMargins(fDoc, values[0], values[1], values[2], values[3]))
                AfterChange(fDoc.SelStart());
            else
                RefreshRibbon(); // refused or unchanged: the boxes show the margins
        });
    }
    layout->addSeparator();
    // Each entry gives a caption, the paragraph value it edits, and the box's minimum and maximum.
    // edParBoxes must not hold more entries than this table's six.
    const std::tuple<const char16_t*, TParBox, double, double> boxes[] = {
        {u"Indent left", TParBox::IndentLeft, -1000, 1000}, {u"Right", TParBox::IndentRight, -1000, 1000},
        {u"First", TParBox::IndentFirst, -1000, 1000},      {u"Space above", TParBox::SpaceAbove, -1, 1000},
        {u"Below", TParBox::SpaceBelow, 0, 1000},           {u"Line spacing", TParBox::LineSpacing, 0.5, 10}};
    for (std::size_t i = 0; i < edParBoxes.size(); ++i) {
        const auto& [caption, box, minimum, maximum] = boxes[i];
        QLineEdit* edit = AddNumberBox(layout, QString::fromUtf16(caption), u"edPar"_s + QString::number(i),
                                       minimum, maximum);
        edParBoxes[i] = edit;
        // Return followed by loss of focus can finish the same edit twice. Clearing the modified
        // flag before applying makes the second call return early.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, box] {
            if (!edit->isModified())
                return;
            edit->setModified(false);
            const std::optional<float> value = BoxNumber(edit);
            // A box that does not read, or a value SetSelectionParValue does not take, is restored
            // from the document by the refresh.
            if (value && SetSelectionParValue(fDoc, box, *value))
                AfterChange(fDoc.SelStart());
            else
                RefreshRibbon();
        });
    }
    layout->addSeparator();
    AddAction(layout, u"Link..."_s, {}, [this] { LinkCommand(); });
    layout->addWidget(new QLabel(u"Link to"_s, layout));
    edLinkTo = new QLineEdit(layout);
    edLinkTo->setObjectName(u"edLinkTo"_s);
    edLinkTo->setFixedWidth(100);
    layout->addWidget(edLinkTo);
    // The bookmark and link boxes edit the selected word's link data.
    for (QLineEdit* edit : {edBookmark, edLinkTo}) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            if (!edit->isModified() || !fDoc.SelIsValid())
                return;
            edit->setModified(false);
            TLinkValues values = ReadLinks(fDoc);
            (edit == edBookmark ? values.Bookmark : values.Destination) = edit->text();
            // A reported problem is shown in a prompt and nothing is applied. The refresh after it
            // runs in every case, so the boxes show the document's values again.
            if (const QString problem = LinkProblem(fDoc, values); !problem.isEmpty())
                ShowPromptMessage(u"Bookmark"_s, problem);
            else if (ApplyLinks(fDoc, values))
                AfterChange(fDoc.SelStart());
            RefreshRibbon();
        });
    }
    const char16_t* settings[] = {u"Auto Refresh", u"Export Links", u"Bold", u"Italic"};
    for (std::size_t i = 0; i < actLinkSettings.size(); ++i) {
        // Clicking any of the four toggles reads all four check marks into values, so each click
        // writes the full set through ApplyLinkSettings.
        QAction* action = AddAction(layout, QString::fromUtf16(settings[i]), {}, [this] {
            TLinkValues values = ReadLinks(fDoc);
            // The order of flags matches settings and actLinkSettings: auto refresh, export, bold,
            // italic.
            bool* flags[] = {&values.AutoRefresh, &values.ExportLinks, &values.Bold, &values.Italic};
            for (std::size_t j = 0; j < actLinkSettings.size(); ++j)
                *flags[j] = actLinkSettings[j]->isChecked();
            if (ApplyLinkSettings(fDoc, values))
                AfterChange(fDoc.SelStart());
        });
        action->setCheckable(true);
        action->setObjectName(u"actLinks"_s + QString::number(i));
        actLinkSettings[i] = action;
    }

    view->addSeparator();
    AddAction(view, u"Fonts..."_s, {}, [this] { DocFontsCommand(); });
    AddAction(view, u"Tone Colors..."_s, {}, [this] { ToneColorsCommand(); });
    AddAction(view, u"Languages..."_s, {}, [this] { LanguagesCommand(); });
}

// The ribbon's state is copied into the boxes without setting off their edit handlers. A box the
// user is still typing in is left alone.
void TfrmDocViewer::RefreshRibbonBoxes(const TRibbonState& State)
{
    {
        const QSignalBlocker block(cbParStyle);
        // The style list is rebuilt from the document on every refresh, with signals blocked so
        // that no style is applied. A negative ParStyleID leaves no row selected.
        cbParStyle->clear();
        for (int id = 0; id < fDoc.ParagraphStyleCount(); ++id)
            cbParStyle->addItem(fDoc.GetParStyle(id).StyleName);
        cbParStyle->setCurrentIndex(State.ParStyleID);
        cbParStyle->setEnabled(State.SelValid);
    }
    // The bookmark text comes from State, while the link target is read from the document's link
    // values.
    for (QLineEdit* edit : {edBookmark, edLinkTo}) {
        if (edit->hasFocus() && edit->isModified())
            continue;
        const QSignalBlocker block(edit);
        const TLinkValues links = ReadLinks(fDoc);
        edit->setText(edit == edBookmark ? State.Bookmark : links.Destination);
        edit->setModified(false);
        edit->setEnabled(State.SelValid);
    }
    const float margins[] = {State.MarginTop, State.MarginBottom, State.MarginLeft, State.MarginRight};
    // Margins are always numbers, so these boxes are never left empty by a refresh.
    for (std::size_t i = 0; i < edMargins.size(); ++i)
        ShowNumber(edMargins[i], margins[i]);
    const std::optional<float> values[] = {State.IndentLeft, State.IndentRight, State.IndentFirst,
                                           State.SpaceAbove, State.SpaceBelow,  State.LineSpacing};
    for (std::size_t i = 0; i < edParBoxes.size(); ++i) {
        ShowNumber(edParBoxes[i], values[i]);
        edParBoxes[i]->setEnabled(State.SelValid);
    }
    // Only the action for State.BorderWidth is checked; a width outside 1 to 6 leaves all of them
    // unchecked. Empty slots are skipped.
    for (std::size_t i = 0; i < actLineWidths.size(); ++i)
        if (actLineWidths[i])
            actLineWidths[i]->setChecked(State.BorderWidth == int(i) + 1);
    if (actNotesAtBottom) {
        // Signals are blocked so that setting the check mark does not run the action's own
        // handler.
        const QSignalBlocker block(actNotesAtBottom);
        actNotesAtBottom->setChecked(fDoc.fNotesAtPageBottom);
    }
    const bool settings[] = {State.LinksAutoRefresh, State.LinksExport, State.LinksBold, State.LinksItalic};
    for (std::size_t i = 0; i < actLinkSettings.size(); ++i)
        actLinkSettings[i]->setChecked(settings[i]);
}

} // namespace qv
