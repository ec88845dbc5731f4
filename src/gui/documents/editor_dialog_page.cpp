// The editor dialogs' common base and the page setup dialog.

#include "core/documents/page_setup.h"
#include "gui/documents/editor_dialogs.h"
#include "render/qt_font_conversion.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// A single answer is created on first use and shared by every editor dialog.
TEditorDialogAnswer& Answer()
{
    static TEditorDialogAnswer answer;
    return answer;
}

} // namespace

// Replaces the shared answer; an empty answer brings back normal modal runs.
void SetEditorDialogAnswer(TEditorDialogAnswer Answer_)
{
    Answer() = std::move(Answer_);
}

// With no answer set, the dialog runs modally. Otherwise the result is preset to Rejected and the
// answer gets the dialog. When the answer returns true, the dialog's own accept runs, and a
// TEditorDialog can still refuse it there, leaving the result Rejected.
bool RunEditorDialog(QDialog& Dialog)
{
    if (!Answer())
        return Dialog.exec() == QDialog::Accepted;
    Dialog.setResult(QDialog::Rejected);
    if (Answer()(Dialog))
        Dialog.accept();
    return Dialog.result() == QDialog::Accepted;
}

TEditorDialog::TEditorDialog(const QString& Title, QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(Title);
    // The red problem label stays hidden until accept finds a problem; FinishLayout places it
    // above the buttons.
    lblProblem = new QLabel(this);
    lblProblem->setObjectName(u"lblProblem"_s);
    lblProblem->setStyleSheet(u"color: #b00020"_s);
    lblProblem->setWordWrap(true);
    lblProblem->hide();
}

// The dialog closes only when Problem returns empty text. Otherwise the text is shown and the
// dialog stays open, so every OK press checks again.
void TEditorDialog::accept()
{
    const QString problem = Problem();
    lblProblem->setText(problem);
    lblProblem->setVisible(!problem.isEmpty());
    if (problem.isEmpty())
        QDialog::accept();
}

// The spin box is created without a parent; it is owned by whatever layout or form it is added to.
// It shows one decimal and the given suffix.
QDoubleSpinBox* TEditorDialog::LengthBox(double Minimum, double Maximum, const QString& Suffix)
{
    auto* box = new QDoubleSpinBox;
    box->setRange(Minimum, Maximum);
    box->setDecimals(1);
    box->setSuffix(Suffix);
    return box;
}

std::optional<TColor> TEditorDialog::PickColor(TColor Current)
{
    // Cancelling returns an invalid colour, which gives no value.
    const QColor chosen = QColorDialog::getColor(ToQColor(Current), this);
    if (!chosen.isValid())
        return std::nullopt;
    // Red fills the low byte, then green and blue: (255, 128, 0) becomes 0x0080FF.
    return TColor(chosen.red()) | (TColor(chosen.green()) << 8) | (TColor(chosen.blue()) << 16);
}

std::optional<TDocFontFace> TEditorDialog::PickFont(const TDocFontFace& Current, const QString& Title)
{
    // Only the current face's name and size go into the font dialog; the result keeps only the
    // chosen family and point size.
    TQVFont font;
    font.Name = Current.Name;
    font.Size = Current.Size;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, ToQFont(font), this, Title);
    if (!ok)
        return std::nullopt;
    return TDocFontFace{chosen.family(), float(chosen.pointSizeF())};
}

QString TEditorDialog::FaceText(const TDocFontFace& Face)
{
    // A face named "Serif" at size 12.5 reads "Serif, 12.5 pt".
    return u"%1, %2 pt"_s.arg(Face.Name).arg(double(Face.Size));
}

// OK is routed to the overridden accept so the Problem check applies. The dialog's layout stacks
// the content, the problem label and the buttons, in that order.
void TEditorDialog::FinishLayout(QLayout* Content)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TEditorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TEditorDialog::reject);
    auto* main = new QVBoxLayout(this);
    main->addLayout(Content);
    main->addWidget(lblProblem);
    main->addWidget(buttons);
}

// ---- Page setup ----

TPageSetupDialog::TPageSetupDialog(const TPageSetupValues& Values, QWidget* Parent)
    : TEditorDialog(u"Page Setup"_s, Parent), fValues(Values)
{
    // Each paper-size item stores its enum value as item data, so controls are found with findData
    // rather than by row. Width and height may range from 1 to 5000.
    auto* paper = new QGroupBox(u"Paper"_s);
    auto* paperForm = new QFormLayout(paper);
    cbPaperSize = new QComboBox;
    for (int size = pgsCustom; size <= pgsLargeTab; ++size)
        cbPaperSize->addItem(PaperSizeName(TQVPaperSizes(size)), size);
    edWidth = LengthBox(1, 5000);
    edHeight = LengthBox(1, 5000);
    rbPortrait = new QRadioButton(u"Portrait"_s);
    rbLandscape = new QRadioButton(u"Landscape"_s);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(rbPortrait);
    orientation->addWidget(rbLandscape);
    paperForm->addRow(u"Paper size:"_s, cbPaperSize);
    paperForm->addRow(u"Width:"_s, edWidth);
    paperForm->addRow(u"Height:"_s, edHeight);
    paperForm->addRow(u"Orientation:"_s, orientation);

    auto* margins = new QGroupBox(u"Margins"_s);
    auto* marginForm = new QFormLayout(margins);
    const char16_t* marginNames[] = {u"Top:", u"Bottom:", u"Left:", u"Right:"};
    for (std::size_t i = 0; i < edMargins.size(); ++i) {
        edMargins[i] = LengthBox(0, 2000);
        marginForm->addRow(QString::fromUtf16(marginNames[i]), edMargins[i]);
    }
    cbMirror = new QCheckBox(u"Mirror margins on facing pages"_s);
    marginForm->addRow(cbMirror);

    auto* headers = new QGroupBox(u"Headers and footers"_s);
    auto* hfForm = new QFormLayout(headers);
    edHeaderFromEdge = LengthBox(0, 2000);
    edFooterFromEdge = LengthBox(0, 2000);
    hfForm->addRow(u"Header from edge:"_s, edHeaderFromEdge);
    hfForm->addRow(u"Footer from edge:"_s, edFooterFromEdge);
    cbDiffFirst = new QCheckBox(u"Different first page"_s);
    cbDiffSecond = new QCheckBox(u"Different second page"_s);
    cbDiffOddEven = new QCheckBox(u"Different odd and even pages"_s);
    hfForm->addRow(cbDiffFirst);
    hfForm->addRow(cbDiffSecond);
    hfForm->addRow(cbDiffOddEven);
    // The four header and footer pairs are for the first, second, other and even pages;
    // kPageTypeCount must not exceed these four names.
    const char16_t* pageNames[] = {u"first page", u"second page", u"other pages", u"even pages"};
    for (std::size_t i = 0; i < kPageTypeCount; ++i) {
        edHeader[i] = new QLineEdit;
        edFooter[i] = new QLineEdit;
        hfForm->addRow(u"Header, "_s + QString::fromUtf16(pageNames[i]) + u':', edHeader[i]);
        hfForm->addRow(u"Footer, "_s + QString::fromUtf16(pageNames[i]) + u':', edFooter[i]);
    }
    auto* codes = new QLabel(u"Left|Centre|Right parts; codes {DocTitle} {PageNum} {PageCount} {ChinLang} "
                             "{RomScheme} {DefLang}; %| for a bar"_s);
    codes->setWordWrap(true);
    hfForm->addRow(codes);
    cbNotesAtBottom = new QCheckBox(u"Notes at bottom of page"_s);

    auto* left = new QVBoxLayout;
    left->addWidget(paper);
    left->addWidget(margins);
    left->addWidget(cbNotesAtBottom);
    left->addStretch();
    auto* content = new QHBoxLayout;
    content->addLayout(left);
    content->addWidget(headers, 1);
    FinishLayout(content);

    ShowLayout(fValues);
    connect(cbPaperSize, &QComboBox::activated, this, [this] { PaperChosen(); });
    // Each check box enables its page type's pair: first to index 0, second to 1, odd and even to
    // 3. The pair for other pages, index 2, stays enabled.
    const auto enableHF = [this] {
        edHeader[0]->setEnabled(cbDiffFirst->isChecked());
        edFooter[0]->setEnabled(cbDiffFirst->isChecked());
        edHeader[1]->setEnabled(cbDiffSecond->isChecked());
        edFooter[1]->setEnabled(cbDiffSecond->isChecked());
        edHeader[3]->setEnabled(cbDiffOddEven->isChecked());
        edFooter[3]->setEnabled(cbDiffOddEven->isChecked());
    };
    for (QCheckBox* box : {cbDiffFirst, cbDiffSecond, cbDiffOddEven})
        connect(box, &QCheckBox::toggled, this, enableHF);
    // Run once so the enabled state matches the initial check marks before any toggle.
    enableHF();
}

void TPageSetupDialog::ShowLayout(const TPageSetupValues& Values)
{
    const TQVPageLayout& layout = Values.Layout;
    // Width and height can be edited only for a custom size; named sizes show their dimensions but
    // lock them.
    cbPaperSize->setCurrentIndex(cbPaperSize->findData(int(layout.PaperSize)));
    const bool custom = layout.PaperSize == pgsCustom;
    edWidth->setEnabled(custom);
    edHeight->setEnabled(custom);
    edWidth->setValue(layout.PageWidth());
    edHeight->setValue(layout.PageHeight());
    rbPortrait->setChecked(layout.Portrait);
    rbLandscape->setChecked(!layout.Portrait);
    const float margins[] = {layout.MarginTop, layout.MarginBottom, layout.MarginLeft, layout.MarginRight};
    for (std::size_t i = 0; i < edMargins.size(); ++i)
        edMargins[i]->setValue(margins[i]);
    cbMirror->setChecked(layout.MirrorMargins);
    edHeaderFromEdge->setValue(layout.HeaderFromEdge);
    edFooterFromEdge->setValue(layout.FooterFromEdge);
    cbDiffFirst->setChecked(layout.HeadFootDiffFirst);
    cbDiffSecond->setChecked(layout.HeadFootDiffSecond);
    cbDiffOddEven->setChecked(layout.HeadFootDiffOddEven);
    for (std::size_t i = 0; i < kPageTypeCount; ++i) {
        edHeader[i]->setText(layout.HeaderText[i]);
        edFooter[i]->setText(layout.FooterText[i]);
    }
    cbNotesAtBottom->setChecked(Values.NotesAtPageBottom);
}

void TPageSetupDialog::PaperChosen()
{
    // A named size brings its own margins; what else was typed so far stays.
    TPageSetupValues values = Values();
    values.Layout.PaperSize = fValues.Layout.PaperSize;
    ChoosePaperSize(values, TQVPaperSizes(cbPaperSize->currentData().toInt()));
    // The result becomes the dialog's base values and is shown again, bringing in the new size's
    // margins.
    fValues = values;
    ShowLayout(values);
}

TPageSetupValues TPageSetupDialog::Values() const
{
    // Starting from fValues carries through any fields that have no control in this dialog.
    TPageSetupValues values = fValues;
    TQVPageLayout& layout = values.Layout;
    layout.PaperSize = TQVPaperSizes(cbPaperSize->currentData().toInt());
    layout.Portrait = rbPortrait->isChecked();
    if (layout.PaperSize == pgsCustom) {
        // The stored dimensions are the portrait ones: the smaller is the width.
        layout.CustomWidth = float(std::min(edWidth->value(), edHeight->value()));
        layout.CustomHeight = float(std::max(edWidth->value(), edHeight->value()));
    } else {
        // A named size overwrites the custom fields with that size's own dimensions.
        PaperSizeDimensions(layout.PaperSize, layout.CustomWidth, layout.CustomHeight);
    }
    layout.MarginTop = float(edMargins[0]->value());
    layout.MarginBottom = float(edMargins[1]->value());
    layout.MarginLeft = float(edMargins[2]->value());
    layout.MarginRight = float(edMargins[3]->value());
    layout.MirrorMargins = cbMirror->isChecked();
    layout.HeaderFromEdge = float(edHeaderFromEdge->value());
    layout.FooterFromEdge = float(edFooterFromEdge->value());
    layout.HeadFootDiffFirst = cbDiffFirst->isChecked();
    layout.HeadFootDiffSecond = cbDiffSecond->isChecked();
    layout.HeadFootDiffOddEven = cbDiffOddEven->isChecked();
    for (std::size_t i = 0; i < kPageTypeCount; ++i) {
        layout.HeaderText[i] = edHeader[i]->text();
        layout.FooterText[i] = edFooter[i]->text();
    }
    values.NotesAtPageBottom = cbNotesAtBottom->isChecked();
    return values;
}

// Checks the values the controls currently hold; any text returned keeps the dialog open through
// accept.
QString TPageSetupDialog::Problem() const
{
    return PageSetupProblem(Values());
}

} // namespace qv
