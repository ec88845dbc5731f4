// The main window's display: results rows and their layout, the Display menu, the status text,
// the window size and tiling.

#include "core/dictionary/dictionary.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"
#include "core/shell/readable_colors.h"
#include "core/shell/results_geometry.h"
#include "core/shell/window_texts.h"
#include "core/targets/target_app.h"
#include "gui/shell/html_item_delegate.h"
#include "gui/shell/main_window.h"
#include "gui/shell/results_model.h"
#include "gui/shell/window_placement.h"
#include "gui/shell/word_list_model.h"
#include "render/qt_font_conversion.h"
#include "render/qt_text_measuring.h"

#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Packs red into the low byte, green into the next byte and blue into bits 16 to 23, dropping
// alpha; for example, QColor(255, 128, 0) gives 0x0080FF.
TColor PlainColor(const QColor& color)
{
    return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}

} // namespace

TResultTextSettings TMainForm::ResultTextSettings() const
{
    // The third argument is true only when the target application's ID is kAppQVDoc.
    // OverrideFinalTone is passed through as it stands.
    return TResultTextSettings::FromOptions(Options(), Dictionary().LanguageList,
                                            TargetApp->ApplicationID() == kAppQVDoc, OverrideFinalTone);
}

TResultRowStyle TMainForm::ResultRowStyle() const
{
    TResultRowStyle style = TResultRowStyle::FromOptions(Options(), fResultsLayout == 2, ScreenDPI);
    // The settings' colours, wherever they stand out from the palette's rows.
    const QPalette& palette = sgChinWords->palette();
    const TColor base = PlainColor(palette.color(QPalette::Base));
    const TColor alternate = PlainColor(palette.color(QPalette::AlternateBase));
    // Rows alternate between the Base and AlternateBase colours. Each of the five fonts' fore
    // colours and every Mandarin and Cantonese tone colour is therefore checked against both, and
    // replaced by ReadableColor where needed.
    for (TQVFont* font :
         {&style.ChinFont, &style.OtherChinFont, &style.RomFont, &style.Def1Font, &style.Def2Font})
        font->ForeColor = ReadableColor(font->ForeColor, {base, alternate});
    for (TToneColorArray* colors : {&style.MandToneColors, &style.CantToneColors})
        for (TColor& color : *colors)
            color = ReadableColor(color, {base, alternate});
    return style;
}

void TMainForm::ApplyResultsLayout()
{
    const TQVOptions& options = Options();
    // The layout depends on the grid's current viewport width as well as on the option, so it is
    // chosen again here and in ResultsGridResized.
    fResultsLayout = ChooseResultsLayout(options.DictionaryLayout(), sgChinWords->viewport()->width());
    const TQtTextMeasuring measuring;
    TQVFont chars = options.DisplayFontChin1();
    // With both character sets shown, the larger of the two Chinese fonts sets the character line
    // height; with sizes 14 and 18, the 18 one is measured.
    if (options.DisplaySimpAndTrad() && options.DisplayFontChin2().Size > chars.Size)
        chars = options.DisplayFontChin2();
    TResultLineHeights heights;
    heights.Chars = measuring.Metrics(chars.Face()).Height;
    heights.Rom = measuring.Metrics(options.DisplayFontRom().Face()).Height;
    heights.Def1 = measuring.Metrics(options.DisplayFontDef1().Face()).Height;
    // Def2 is measured only when more than one language is shown. Otherwise it keeps its default
    // in TResultLineHeights.
    if (options.DisplayLanguageCount() > 1)
        heights.Def2 = measuring.Metrics(options.DisplayFontDef2().Face()).Height;
    // The computed row height is padded by 8 pixels, 2 * 3 + 2, before it becomes the default
    // section size.
    const int padding = 2 * 3 + 2;
    sgChinWords->verticalHeader()->setDefaultSectionSize(ResultRowHeight(heights, fResultsLayout, ScreenDPI) +
                                                         padding);
    // Links take the first definition font's colour after the readability adjustment, so they stay
    // visible on the palette's rows.
    fDelegate->SetLinkColor(ToQColor(ResultRowStyle().Def1Font.ForeColor));
    // The selected row in the settings' selection colour, so that the coloured texts stay readable.
    // A selection colour that the text would not stand out from (a pale one on a dark palette)
    // gives way to the palette's own.
    QPalette palette = sgChinWords->palette();
    const QColor selection = ToQColor(options.MainGridSelColor());
    const QColor text = palette.color(QPalette::Text);
    // Returning here keeps the palette's own highlight. The row heights and link colour above are
    // already applied either way.
    if (ContrastRatio(PlainColor(selection), PlainColor(text)) < kReadableContrast)
        return;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, selection);
        // Selected rows draw their text in the normal text colour, which the check above has just
        // found readable on the selection colour.
        palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
    }
    sgChinWords->setPalette(palette);
}

QStyleOptionViewItem TMainForm::ResultsItemOption(const QModelIndex& index) const
{
    QStyleOptionViewItem option;
    option.initFrom(sgChinWords);
    option.font = sgChinWords->font();
    option.widget = sgChinWords;
    // The rect is the cell's current place in the viewport, so the delegate measures against the
    // width the column has now.
    option.rect = sgChinWords->visualRect(index);
    return option;
}

void TMainForm::FitVisibleRows()
{
    // Rows keep the measured height and grow to show their wrapped text; only the rows in view
    // are measured, so a long list costs nothing until it is scrolled.
    const int rows = fResults->rowCount();
    if (rows == 0 || !sgChinWords->isVisible())
        return;
    // rowAt(0) returns -1 when no row is at the top, and that is clamped to 0.
    const int top = std::max(0, sgChinWords->rowAt(0));
    const int viewHeight = sgChinWords->viewport()->height();
    // The loop stops at the last row, or at the first row whose top lies at or below the
    // viewport's bottom edge.
    for (int row = top; row < rows && sgChinWords->rowViewportPosition(row) < viewHeight; ++row) {
        const QModelIndex index = fResults->index(row, TResultsModel::colHtml);
        const int wanted = fDelegate->sizeHint(ResultsItemOption(index), index).height();
        // Rows only grow here. A row already taller than its text is left as it is.
        if (wanted > sgChinWords->rowHeight(row))
            sgChinWords->setRowHeight(row, wanted);
    }
}

void TMainForm::ResultsGridResized()
{
    // Resizes that happen before start-up has completed are ignored.
    if (!Options().StartupComplete())
        return;
    const int layout = ChooseResultsLayout(Options().DictionaryLayout(), sgChinWords->viewport()->width());
    // Layout and row heights are rebuilt only when the width crosses into another layout. In every
    // case the fit timer is restarted.
    if (layout != fResultsLayout) {
        ApplyResultsLayout();
        fResults->RefreshAll();
    }
    fFitRowsTimer->start();
}

void TMainForm::UpdateDisplay()
{
    const TQVOptions& options = Options();
    ApplyResultsLayout();
    fResults->RefreshAll();
    // The new character set, scheme and main language are compared with DisplayState, and the
    // result reports which lists and indexes are now stale.
    const TDisplayChange change = UpdateListBuildState(DisplayState, options.CharacterSet(),
                                                       options.RomScheme(), options.DefsMainLanguage());
    if (change.RomList)
        WordList(TLookupPage::Romanization).List().Disable();
    if (change.CharList)
        WordList(TLookupPage::Characters).List().Disable();
    if (change.DefList)
        WordList(TLookupPage::Definitions).List().Disable();
    if (change.InvalidateCantoneseIndex)
        Dictionary().InvalidateIndex(cdxCantonese);
    // Only the active page's list is rebuilt now. The disabled lists wait until EnsureListBuilt is
    // called for their page.
    EnsureListBuilt(ActivePage());
    UpdatePageCaptions();
    UpdateDisplayMenu();
    fFitRowsTimer->start();
}

void TMainForm::RefreshSGLists()
{
    // Every page is disabled, but only the active one is rebuilt at once.
    for (int page = 0; page < kLookupPageCount; ++page)
        WordList(TLookupPage(page)).List().Disable();
    EnsureListBuilt(ActivePage());
}

void TMainForm::RefreshRow(int RowID)
{
    // Every row with a matching ID is refreshed, not only the first.
    for (int row = 0; row < fResults->rowCount(); ++row)
        if (fResults->RowID(row) == RowID)
            fResults->RefreshRow(row);
}

void TMainForm::DisplaySelField()
{
    // The lookup is cleared before connecting, so a failed connection still leaves an empty
    // result.
    ClearLookup();
    // The selected word of the target: with no target connected there is nothing to show.
    if (!TargetApp->Connect(false))
        return;
    TWordInfo info;
    // Only the first item's text is searched. An empty one leaves the lookup cleared.
    if (TargetApp->GetFieldContents(info) && !info.Items[0].Text.isEmpty()) {
        SetSearchText(info.Items[0].Text);
        Search();
    }
}

void TMainForm::UpdatePageCaptions()
{
    const TQVOptions& options = Options();
    pgcWordLists->setTabText(int(TLookupPage::Romanization), RomSchemeShortName(options.RomScheme()));
    const QString language = LanguageName(Dictionary().LanguageList, options.DefsMainLanguage());
    // With no name for the main language, the tab and the search box placeholder both fall back to
    // English.
    const QString definitions = language.isEmpty() ? u"English"_s : language;
    pgcWordLists->setTabText(int(TLookupPage::Definitions), definitions);
    edtSearchText->setPlaceholderText(
        SearchBoxPlaceholder(RomSchemeShortName(options.RomScheme()), definitions));
}

void TMainForm::UpdateDisplayMenu()
{
    const TQVOptions& options = Options();
    actSimplified->setChecked(SimplifiedChecked(options));
    actSimplified->setEnabled(SimplifiedEnabled(options));
    actTraditional->setChecked(TraditionalChecked(options));
    actMandarin->setChecked(IsMandRomScheme(options.RomScheme()));
    actCantonese->setChecked(IsCantRomScheme(options.RomScheme()));
    actShowBothReadings->setChecked(options.ShowBothReadings());
    actTraditionalToggle->setChecked(options.CharacterSet() == 2);
    for (QAction* action : fSchemeGroup->actions())
        action->setChecked(action->data().toInt() == options.RomScheme());
    const QStringList& languages = Dictionary().LanguageList;
    // There are four language slots. With two languages, slots 1 and 2 carry their names and slots
    // 3 and 4 are hidden; with none, slot 1 stays visible but disabled as "Language 1".
    for (int n = 1; n <= 4; ++n) {
        QAction* action = fLanguageActions[std::size_t(n - 1)];
        const bool present = n <= languages.size();
        action->setVisible(present || n == 1);
        action->setEnabled(present);
        action->setText(present ? LanguageLineName(languages.at(n - 1)) : u"Language %1"_s.arg(n));
    }
}

void TMainForm::ChooseScheme(int scheme)
{
    Options().SetRomScheme(scheme);
    UpdateDisplay();
}

void TMainForm::ChooseLanguage(int n)
{
    // The display is rebuilt only when ChooseDefinitionLanguage returns true.
    if (ChooseDefinitionLanguage(Options(), Dictionary().LanguageList, n))
        UpdateDisplay();
}

void TMainForm::SetStatusText(const QString& StatusText, int Milliseconds)
{
    // The timer is stopped first, so a countdown from an earlier message cannot run on against the
    // new text.
    tmStatBar->stop();
    fStatusText = CleanStatusText(StatusText);
    stbMainPanel->setText(fStatusText);
    // A zero or negative time, or text that cleans to empty, leaves the text standing until the
    // next call.
    if (Milliseconds > 0 && !fStatusText.isEmpty()) {
        tmStatBar->setInterval(Milliseconds);
        tmStatBar->start();
    }
}

QString TMainForm::StatusText() const
{
    return fStatusText;
}

void TMainForm::RestoreDefaultSize()
{
    const TDefaultWindowSize size = DefaultWindowSize(MiniViewMode, ScreenDPI);
    if (isMaximized())
        showNormal();
    resize(size.Size);
    // The bottom pane gets the default split and the top pane the rest, at least 1 pixel; with a
    // 500-pixel splitter and a split of 200, the sizes are 300 and 200.
    fSplitter->setSizes({std::max(1, fSplitter->height() - size.BottomSplit), size.BottomSplit});
}

void TMainForm::TileWindows(int QuorvelPos)
{
    // The target's window takes the other half; a target that does not connect leaves the
    // window where it is.
    if (!TargetApp->Connect(true))
        return;
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    // Qt places windows by their frames, which already include what the window manager adds.
    const auto [own, target] = TileRects(screen->availableGeometry(), QuorvelPos, QMargins());
    // A null rectangle from TileRects leaves both windows where they are.
    if (own.isNull())
        return;
    PlaceWindowFrame(*this, own);
    TargetApp->SetAppWindowPos(target.left(), target.top(), target.width(), target.height(), true);
}

} // namespace qv
