// The paragraph style dialog: choose a style of the document, edit it or make a new one from it,
// and give it to the selected paragraphs.

#include "gui/documents/editor_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace qv {

// The widgets are built and laid out first. The style list is filled and the first style shown
// only after FinishLayout, and the combo and button connections come last, so filling them does
// not trigger ShowStyle.
TParStyleDialog::TParStyleDialog(TQVDocument& Doc, int StyleID, QWidget* Parent)
    : TEditorDialog(u"Paragraph Style"_s, Parent), fDoc(Doc)
{
    cbStyle = new QComboBox;
    btnNew = new QPushButton(u"New Style"_s);
    auto* choose = new QHBoxLayout;
    choose->addWidget(cbStyle, 1);
    choose->addWidget(btnNew);
    edName = new QLineEdit;
    // The name box is capped at 30 characters; ParStyleNameProblem checks the rest when OK is
    // pressed.
    edName->setMaxLength(30);
    cbAlignment = new QComboBox;
    for (int alignment = cpaLeft; alignment <= cpaJustified; ++alignment)
        cbAlignment->addItem(ParAlignmentName(alignment));
    cbParType = new QComboBox;
    for (int type = cptMainText; type <= cptFootnote; ++type)
        cbParType->addItem(ParTypeName(type));
    // The order matches edIndents (left, right, first line), which ShowStyle and Style() index as
    // 0, 1 and 2.
    const char16_t* indentNames[] = {u"Left indent:", u"Right indent:", u"First line:"};
    auto* form = new QFormLayout;
    form->addRow(u"Style:"_s, choose);
    form->addRow(u"Name:"_s, edName);
    form->addRow(u"Alignment:"_s, cbAlignment);
    form->addRow(u"Paragraph type:"_s, cbParType);
    for (std::size_t i = 0; i < edIndents.size(); ++i) {
        // Indents may be negative, down to -1000 points.
        edIndents[i] = LengthBox(-1000, 1000);
        form->addRow(QString::fromUtf16(indentNames[i]), edIndents[i]);
    }
    // The minimum -1 shows as "Automatic" through the special value text. So a stored SpaceAbove
    // of -1 appears as Automatic, and any value from 0 is a length.
    edSpaceAbove = LengthBox(-1, 1000);
    edSpaceAbove->setSpecialValueText(u"Automatic"_s);
    edSpaceBelow = LengthBox(0, 1000);
    // Line spacing is counted in lines, from half a line to ten, in half-line steps.
    edLineSpacing = LengthBox(0.5, 10, u" lines"_s);
    edLineSpacing->setSingleStep(0.5);
    form->addRow(u"Space above:"_s, edSpaceAbove);
    form->addRow(u"Space below:"_s, edSpaceBelow);
    form->addRow(u"Line spacing:"_s, edLineSpacing);
    cbKeepWithNext = new QCheckBox(u"Keep with next"_s);
    cbKeepTogether = new QCheckBox(u"Keep lines together"_s);
    cbPageBreakBefore = new QCheckBox(u"Page break before"_s);
    form->addRow(cbKeepWithNext);
    form->addRow(cbKeepTogether);
    form->addRow(cbPageBreakBefore);
    edBorder = new QSpinBox;
    // 0 shows as "No border"; Style() spreads the value back over the four sides.
    edBorder->setRange(0, 6);
    edBorder->setSuffix(u" pt"_s);
    edBorder->setSpecialValueText(u"No border"_s);
    form->addRow(u"Border:"_s, edBorder);
    cbFontStyle = new QComboBox;
    cbFontStyle->addItems({u"Normal"_s, u"Bold"_s, u"Italic"_s});
    form->addRow(u"Font style:"_s, cbFontStyle);
    cbCaps = new QComboBox;
    for (int mode = 0; mode < kCapitalizationModes; ++mode)
        cbCaps->addItem(CapitalizationCaption(mode));
    form->addRow(u"Capitalization:"_s, cbCaps);
    for (int line = 0; line < kDocFontLines; ++line) {
        auto* button = new QPushButton;
        btnFonts[std::size_t(line)] = button;
        form->addRow(DocFontLineName(line) + u':', button);
        // The picker starts from the font StyleFont resolves for that line against the document.
        // The choice goes into the working copy fStyle through SetFont.
        connect(button, &QPushButton::clicked, this, [this, line] {
            const TDocFontLine which = TDocFontLine(line);
            if (const std::optional<TDocFontFace> face =
                    PickFont(StyleFont(fDoc, fStyle, which), DocFontLineName(line)))
                SetFont(which, *face);
        });
    }
    cbApply = new QCheckBox(u"Apply to the selected paragraphs"_s);
    // With no valid selection the box is off and cannot be turned on; ApplyToSelection checks the
    // selection again when asked.
    cbApply->setChecked(Doc.SelIsValid());
    cbApply->setEnabled(Doc.SelIsValid());
    form->addRow(cbApply);
    FinishLayout(form);

    // Each item carries its style id as data, which ShowStyle and the activated handler use to
    // find and read styles.
    for (int id = 0; id < Doc.ParagraphStyleCount(); ++id)
        cbStyle->addItem(Doc.GetParStyle(id).StyleName, id);
    // An out-of-range StyleID, negative or past the last style, falls back to style 0.
    ShowStyle(StyleID >= 0 && StyleID < Doc.ParagraphStyleCount() ? StyleID : 0);
    // activated fires only on a user choice, so the setCurrentIndex in ShowStyle does not loop
    // back here.
    connect(cbStyle, &QComboBox::activated, this, [this] { ShowStyle(cbStyle->currentData().toInt()); });
    connect(btnNew, &QPushButton::clicked, this, [this] { NewStyle(); });
}

void TParStyleDialog::ShowStyle(int StyleID)
{
    // fStyle becomes a fresh copy of the document's style. Widget edits and font picks made for
    // the style shown before are dropped, since only Style() turns them into a record.
    fStyleID = StyleID;
    fStyle = fDoc.GetParStyle(StyleID);
    cbStyle->setCurrentIndex(cbStyle->findData(StyleID));
    edName->setText(fStyle.StyleName);
    cbAlignment->setCurrentIndex(fStyle.Alignment);
    cbParType->setCurrentIndex(fStyle.ParType);
    edIndents[0]->setValue(fStyle.IndentLeft);
    edIndents[1]->setValue(fStyle.IndentRight);
    edIndents[2]->setValue(fStyle.IndentFirst);
    edSpaceAbove->setValue(fStyle.SpaceAbove);
    edSpaceBelow->setValue(fStyle.SpaceBelow);
    edLineSpacing->setValue(fStyle.LineSpacing);
    cbKeepWithNext->setChecked(fStyle.KeepWithNext);
    cbKeepTogether->setChecked(fStyle.KeepLinesTogether);
    cbPageBreakBefore->setChecked(fStyle.PageBreakBefore);
    // A style may have a different width on each side, but the box shows one number, the widest;
    // for example, top 2 and left 4 show 4.
    edBorder->setValue(std::max({fStyle.BorderTopThickness, fStyle.BorderBottomThickness,
                                 fStyle.BorderLeftThickness, fStyle.BorderRightThickness}));
    // Stored values outside the combos' rows are clamped, so font style 5 shows as Italic (row 2)
    // and a caps mode past the last shows the last mode.
    cbFontStyle->setCurrentIndex(std::clamp(fStyle.DefaultFontStyle, 0, 2));
    cbCaps->setCurrentIndex(std::clamp(int(fStyle.DefaultCaps), 0, kCapitalizationModes - 1));
    for (int line = 0; line < kDocFontLines; ++line)
        btnFonts[std::size_t(line)]->setText(FaceText(StyleFont(fDoc, fStyle, TDocFontLine(line))));
}

void TParStyleDialog::SetFont(TDocFontLine Line, const TDocFontFace& Face)
{
    (void)SetStyleFont(fStyle, Line, Face);
    // SetStyleFont's result is discarded. The button is labelled from StyleFont, the same
    // resolution the picker starts from, rather than from Face directly.
    btnFonts[Line]->setText(FaceText(StyleFont(fDoc, fStyle, Line)));
}

void TParStyleDialog::NewStyle()
{
    // The new style starts as a copy of the one shown, with a free name; it is the document's at
    // once, as its own list of styles is what the dialog chooses from.
    const int id = CreateParStyleFrom(fDoc, fDoc.GetNewStyleName(), fStyleID);
    if (id < 0) {
        lblProblem->setText(u"No more paragraph styles can be made."_s);
        lblProblem->show();
        return;
    }
    // The new id is appended with its name from the document, so the combo keeps matching the
    // document's list of styles.
    cbStyle->addItem(fDoc.GetParStyle(id).StyleName, id);
    ShowStyle(id);
}

TQVParStyle TParStyleDialog::Style() const
{
    // Starting from fStyle keeps every field the dialog has no widget for, along with the font
    // picks SetFont has already written into fStyle.
    TQVParStyle style = fStyle;
    style.StyleName = edName->text().trimmed();
    // Alignment and paragraph type are taken from the combo row, which follows the order the
    // constructor added them in.
    style.Alignment = TQVParAlignment(cbAlignment->currentIndex());
    style.ParType = TQVParType(cbParType->currentIndex());
    style.IndentLeft = float(edIndents[0]->value());
    style.IndentRight = float(edIndents[1]->value());
    style.IndentFirst = float(edIndents[2]->value());
    style.SpaceAbove = float(edSpaceAbove->value());
    style.SpaceBelow = float(edSpaceBelow->value());
    style.LineSpacing = float(edLineSpacing->value());
    style.KeepWithNext = cbKeepWithNext->isChecked();
    style.KeepLinesTogether = cbKeepTogether->isChecked();
    style.PageBreakBefore = cbPageBreakBefore->isChecked();
    // The border box gives every side that has a border the width; with no border before, all four.
    const int width = edBorder->value();
    const bool any = fStyle.BorderTopThickness > 0 || fStyle.BorderBottomThickness > 0 ||
                     fStyle.BorderLeftThickness > 0 || fStyle.BorderRightThickness > 0;
    for (std::int32_t* side : {&style.BorderTopThickness, &style.BorderBottomThickness,
                               &style.BorderLeftThickness, &style.BorderRightThickness})
        *side = (!any || *side > 0) ? width : 0;
    // The font-style row (0, 1 or 2) and the caps row are stored as they are, matching the clamps
    // in ShowStyle.
    style.DefaultFontStyle = cbFontStyle->currentIndex();
    style.DefaultCaps = std::uint8_t(cbCaps->currentIndex());
    return style;
}

bool TParStyleDialog::ApplyToSelection() const
{
    // Both conditions must hold: the box is checked, and the document still has a valid selection
    // when asked.
    return cbApply->isChecked() && fDoc.SelIsValid();
}

QString TParStyleDialog::Problem() const
{
    // The name is checked against the document's styles together with the shown style's id, as
    // typed and untrimmed, while Style() returns it trimmed.
    return ParStyleNameProblem(fDoc, fStyleID, edName->text());
}

} // namespace qv
