// The dialogs of the selected words: Paste Special, the link dialog and "Word Format...".

#include "gui/documents/editor_dialogs.h"
#include "render/qt_font_conversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The order here is the order of the list rows, and Choice maps a row back to its choice through
// this same array.
constexpr TPasteChoice kPasteChoices[] = {TPasteChoice::Before, TPasteChoice::After, TPasteChoice::Over,
                                          TPasteChoice::FormatOnly, TPasteChoice::NewDocument};

} // namespace

// ---- Paste Special ----

TPasteSpecialDialog::TPasteSpecialDialog(TPasteChoice Proposed, QWidget* Parent)
    : TEditorDialog(u"Paste Special"_s, Parent)
{
    lstChoices = new QListWidget;
    // The row of Proposed becomes current. If Proposed is not one of these five, no row is current
    // and Choice falls back to the first.
    for (const TPasteChoice choice : kPasteChoices) {
        lstChoices->addItem(PasteChoiceCaption(choice));
        if (choice == Proposed)
            lstChoices->setCurrentRow(lstChoices->count() - 1);
    }
    // A double-click acts as OK, going through accept just as the OK button does.
    connect(lstChoices, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    auto* content = new QVBoxLayout;
    content->addWidget(lstChoices);
    FinishLayout(content);
}

TPasteChoice TPasteSpecialDialog::Choice() const
{
    // currentRow is -1 when no row is current, and the clamp then picks row 0, Before.
    const int row = std::clamp(lstChoices->currentRow(), 0, int(std::size(kPasteChoices)) - 1);
    return kPasteChoices[row];
}

// ---- Links ----

TLinkDialog::TLinkDialog(const TQVDocument& Doc, QWidget* Parent)
    : TEditorDialog(u"Link"_s, Parent), fDoc(Doc), fHasWord(Doc.SelIsValid())
{
    // This record fills every widget. The per-word fields (bookmark, scope, outline and
    // destination) can be edited only when the document has a valid selection.
    const TLinkValues values = ReadLinks(Doc);
    edBookmark = new QLineEdit(values.Bookmark);
    cbGlobal = new QCheckBox(u"Valid across documents"_s);
    cbGlobal->setChecked(values.GlobalScope);
    cbOutline = new QCheckBox(u"Show in PDF outline, level"_s);
    cbOutline->setChecked(values.ShowInPDFOutline);
    edOutlineLevel = new QSpinBox;
    edOutlineLevel->setRange(0, 5);
    edOutlineLevel->setValue(values.PDFOutlineLevel);
    auto* outline = new QHBoxLayout;
    outline->addWidget(cbOutline);
    outline->addWidget(edOutlineLevel);
    cbDestination = new QComboBox;
    cbDestination->setEditable(true);
    // The empty first item lets the destination be left blank; because the box is editable, text
    // that matches no item can also be typed.
    cbDestination->addItem(QString());
    // Offers the valid named-range names of all words except the one at SelStart as destinations.
    for (int i = 0; i < Doc.WordCount(); ++i)
        if (const TDocRange& range = Doc.Word(i)->NamedRange(); range.HasValidName() && i != Doc.SelStart())
            cbDestination->addItem(range.Name);
    // On an editable combo, setCurrentText puts the stored destination into the edit even when it
    // matches no item.
    cbDestination->setCurrentText(values.Destination);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{edBookmark, cbGlobal, cbOutline, edOutlineLevel, cbDestination})
        widget->setEnabled(fHasWord);
    cbAutoRefresh = new QCheckBox(u"Automatically refresh links (for export)"_s);
    cbExport = new QCheckBox(u"Export links"_s);
    cbBold = new QCheckBox(u"Links in bold"_s);
    cbItalic = new QCheckBox(u"Links in italics"_s);
    cbBorders = new QCheckBox(u"Outline link areas"_s);
    cbAutoRefresh->setChecked(values.AutoRefresh);
    cbExport->setChecked(values.ExportLinks);
    cbBold->setChecked(values.Bold);
    cbItalic->setChecked(values.Italic);
    cbBorders->setChecked(values.ShowBorders);
    auto* form = new QFormLayout;
    form->addRow(u"Bookmark:"_s, edBookmark);
    form->addRow(cbGlobal);
    form->addRow(outline);
    form->addRow(u"Link to:"_s, cbDestination);
    for (QCheckBox* box : {cbAutoRefresh, cbExport, cbBold, cbItalic, cbBorders})
        form->addRow(box);
    FinishLayout(form);
}

TLinkValues TLinkDialog::Values() const
{
    // Starts from the document's record, so with no selected word the per-word fields come back
    // unchanged and only the five document-wide boxes are taken from the dialog.
    TLinkValues values = ReadLinks(fDoc);
    if (fHasWord) {
        values.Bookmark = edBookmark->text();
        values.GlobalScope = cbGlobal->isChecked();
        values.ShowInPDFOutline = cbOutline->isChecked();
        values.PDFOutlineLevel = edOutlineLevel->value();
        values.Destination = cbDestination->currentText();
    }
    values.AutoRefresh = cbAutoRefresh->isChecked();
    values.ExportLinks = cbExport->isChecked();
    values.Bold = cbBold->isChecked();
    values.Italic = cbItalic->isChecked();
    values.ShowBorders = cbBorders->isChecked();
    return values;
}

QString TLinkDialog::Problem() const
{
    // Validates the same record Values() returns, against the document.
    return LinkProblem(fDoc, Values());
}

// ---- Word format ----

TWordFormatDialog::TWordFormatDialog(const TWordFormatValues& Values, QWidget* Parent)
    : TEditorDialog(u"Word Format"_s, Parent), fOriginal(Values), fColor(Values.CharacterColor)
{
    cbFontStyle = new QComboBox;
    cbFontStyle->addItems({u"(as they are)"_s, u"Normal"_s, u"Bold"_s, u"Italic"_s});
    // Both values must be known to pick a row: Bold wins over Italic, and neither gives Normal. If
    // either is unknown, the box stays on "(as they are)".
    if (Values.Bold && Values.Italic)
        cbFontStyle->setCurrentIndex(*Values.Bold ? 2 : *Values.Italic ? 3 : 1);
    cbSuperscript = new QCheckBox(u"Superscript"_s);
    // Tristate is allowed only when the words differ, so a box that starts definite cannot be put
    // into the mixed state.
    cbSuperscript->setTristate(!Values.Superscript.has_value());
    cbSuperscript->setCheckState(!Values.Superscript   ? Qt::PartiallyChecked
                                 : *Values.Superscript ? Qt::Checked
                                                       : Qt::Unchecked);
    cbCaps = new QComboBox;
    cbCaps->addItem(u"(as they are)"_s);
    for (int mode = 0; mode < kCapitalizationModes; ++mode)
        cbCaps->addItem(CapitalizationCaption(mode));
    // Row 0 is "(as they are)", so mode m sits at row m+1; for example, mode 2 selects row 3.
    cbCaps->setCurrentIndex(Values.Capitalization ? *Values.Capitalization + 1 : 0);
    edSize = new QSpinBox;
    // The minimum 9 is the special value shown as "(as they are)", so a mixed size starts at 9 and
    // only 10% and above count as sizes in Values().
    edSize->setRange(9, 1000);
    edSize->setSuffix(u" %"_s);
    edSize->setSpecialValueText(u"(as they are)"_s);
    edSize->setValue(Values.FontSizePercent ? *Values.FontSizePercent : 9);
    btnColor = new QPushButton;
    btnNoColor = new QPushButton(u"Style's Colour"_s);
    auto* color = new QHBoxLayout;
    color->addWidget(btnColor, 1);
    color->addWidget(btnNoColor);
    connect(btnColor, &QPushButton::clicked, this, [this] {
        // fColor is unset for mixed colours and kColorNone for the style's colour; in both cases
        // the picker starts at black. A cancelled pick leaves fColor unchanged.
        if (const std::optional<TColor> chosen =
                PickColor(fColor && *fColor != kColorNone ? *fColor : kColorBlack))
            SetCharacterColor(*chosen);
    });
    // Sets kColorNone, which ShowColor labels as the style's colour; once a colour is set there is
    // no way back to the unset, mixed state.
    connect(btnNoColor, &QPushButton::clicked, this, [this] { SetCharacterColor(kColorNone); });
    auto* form = new QFormLayout;
    form->addRow(u"Font style:"_s, cbFontStyle);
    form->addRow(cbSuperscript);
    form->addRow(u"Capitalization:"_s, cbCaps);
    form->addRow(u"Font size:"_s, edSize);
    form->addRow(u"Character colour:"_s, color);
    FinishLayout(form);
    ShowColor();
}

void TWordFormatDialog::SetCharacterColor(TColor Color)
{
    fColor = Color;
    ShowColor();
}

void TWordFormatDialog::ShowColor()
{
    // Three states: unset shows "(as they are)" with no fill, kColorNone shows the style's colour
    // with no fill, and a real colour shows its name on its own background.
    if (!fColor) {
        btnColor->setText(u"(as they are)"_s);
        btnColor->setStyleSheet({});
    } else if (*fColor == kColorNone) {
        btnColor->setText(u"The style's colour"_s);
        btnColor->setStyleSheet({});
    } else {
        btnColor->setText(ToQColor(*fColor).name());
        btnColor->setStyleSheet(u"background-color: %1"_s.arg(ToQColor(*fColor).name()));
    }
}

TWordFormatValues TWordFormatDialog::Values() const
{
    TWordFormatValues values;
    // Bold and italic exclude each other: the font style sets both or leaves both alone.
    if (const int style = cbFontStyle->currentIndex(); style > 0) {
        values.Bold = style == 2;
        values.Italic = style == 3;
    } else {
        values.Bold = fOriginal.Bold;
        values.Italic = fOriginal.Italic;
        // With row 0, the originals pass through only when both were known; if either was unknown,
        // both come back unknown. For example, Bold known false with Italic unknown returns
        // neither.
        if (!fOriginal.Bold || !fOriginal.Italic)
            values.Bold = values.Italic = std::nullopt;
    }
    // A partial check leaves Superscript unset, so each word keeps its own.
    if (cbSuperscript->checkState() != Qt::PartiallyChecked)
        values.Superscript = cbSuperscript->checkState() == Qt::Checked;
    // Row 0 leaves Capitalization unset; row r gives mode r-1.
    if (cbCaps->currentIndex() > 0)
        values.Capitalization = cbCaps->currentIndex() - 1;
    // The special value 9 leaves FontSizePercent unset; for example, 9 shows "(as they are)" and
    // returns nothing, while 100 returns 100.
    if (edSize->value() >= 10)
        values.FontSizePercent = edSize->value();
    // The colour is returned in whichever of the three states ShowColor displays.
    values.CharacterColor = fColor;
    return values;
}

} // namespace qv
