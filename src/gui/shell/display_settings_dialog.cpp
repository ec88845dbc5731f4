/*
 * Edits the display settings on working copies. The constructor copies the five fonts, both tone
 * colour sets and the selection colour from TQVOptions, and the buttons change only those copies.
 * Apply, connected to accepted, writes everything back and sets the dictionary-display-changed
 * flag, so Cancel leaves the options untouched. ShowFont and ShowColor keep each button's label
 * and swatch in step with its copy.
 */
#include "gui/shell/display_settings_dialog.h"

#include "core/settings/default_fonts.h"
#include "core/settings/options.h"
#include "render/qt_font_conversion.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qv {

TfrmDisplaySettings::TfrmDisplaySettings(TQVOptions& options, QWidget* parent)
    : QDialog(parent), fOptions(options)
{
    setWindowTitle(u"Display Settings"_s);
    // The order must match the TFontKind values, because captions, buttons and Apply all index
    // fFonts by kind.
    fFonts = {options.DisplayFontSimp(), options.DisplayFontTrad(), options.DisplayFontRom(),
              options.DisplayFontDef1(), options.DisplayFontDef2()};
    fMandTones = options.ToneColorsMand();
    fCantTones = options.ToneColorsCant();
    fSelColor = options.MainGridSelColor();

    auto* fonts = new QGroupBox(u"Fonts"_s);
    auto* fontGrid = new QGridLayout(fonts);
    const QString captions[kFontKinds] = {u"&Simplified characters:"_s, u"&Traditional characters:"_s,
                                          u"&Romanization:"_s, u"&Definitions:"_s,
                                          u"Second &language definitions:"_s};
    for (int kind = 0; kind < kFontKinds; ++kind) {
        auto* font = new QPushButton;
        auto* color = new QPushButton;
        color->setAccessibleName(u"Colour"_s);
        btnFont[std::size_t(kind)] = font;
        btnColor[std::size_t(kind)] = color;
        auto* label = new QLabel(captions[kind]);
        label->setBuddy(font);
        fontGrid->addWidget(label, kind, 0);
        fontGrid->addWidget(font, kind, 1);
        fontGrid->addWidget(color, kind, 2);
        connect(font, &QPushButton::clicked, this, [this, kind] { ChooseFont(TFontKind(kind)); });
        connect(color, &QPushButton::clicked, this, [this, kind] {
            ChooseColor(fFonts[std::size_t(kind)].ForeColor, btnColor[std::size_t(kind)]);
        });
        ShowFont(TFontKind(kind));
    }
    auto* defaults = new QPushButton(u"Default &Fonts"_s);
    connect(defaults, &QPushButton::clicked, this, &TfrmDisplaySettings::ResetFonts);
    fontGrid->addWidget(defaults, kFontKinds, 1);

    cbLayout = new QComboBox;
    cbLayout->addItems(
        {u"Fit to the window's width"_s, u"One line per word"_s, u"Definitions below the word"_s});
    // A stored layout outside 0 to 2 is clamped: 5 selects the third item and -1 the first.
    cbLayout->setCurrentIndex(std::clamp(options.DictionaryLayout(), 0, 2));
    chkSimpAndTrad = new QCheckBox(u"Show simplified and traditional &characters"_s);
    chkSimpAndTrad->setChecked(options.DisplaySimpAndTrad());
    chkBothReadings = new QCheckBox(u"Show &both readings (Mandarin and Cantonese)"_s);
    chkBothReadings->setChecked(options.ShowBothReadings());
    btnSelColor = new QPushButton;
    ShowColor(btnSelColor, fSelColor);
    connect(btnSelColor, &QPushButton::clicked, this, [this] { ChooseColor(fSelColor, btnSelColor); });
    auto* form = new QFormLayout;
    form->addRow(u"La&yout:"_s, cbLayout);
    form->addRow(chkSimpAndTrad);
    form->addRow(chkBothReadings);
    form->addRow(u"Word list &selection:"_s, btnSelColor);

    auto* tones = new QGroupBox(u"Tone colours"_s);
    auto* toneGrid = new QGridLayout(tones);
    chkToneColors = new QCheckBox(u"Colour romanization by &tone"_s);
    // The checkbox mirrors the romanization font's UseToneColors flag, and only Apply copies it
    // back.
    chkToneColors->setChecked(fFonts[fkRom].UseToneColors);
    toneGrid->addWidget(chkToneColors, 0, 0, 1, 8);
    // Every row gets seven buttons for tones 0 to 6, with those above lastTone hidden. The click
    // lambda holds a reference to a member colour array.
    const auto toneRow = [this, toneGrid](int gridRow, const QString& caption, TToneColorArray& colors,
                                          std::array<QPushButton*, 7>& buttons, int lastTone) {
        toneGrid->addWidget(new QLabel(caption), gridRow, 0);
        for (int tone = 0; tone <= 6; ++tone) {
            auto* button = new QPushButton(QString::number(tone));
            button->setVisible(tone <= lastTone);
            buttons[std::size_t(tone)] = button;
            ShowColor(button, colors[std::size_t(tone)]);
            toneGrid->addWidget(button, gridRow, tone + 1);
            connect(button, &QPushButton::clicked, this,
                    [this, &colors, button, tone] { ChooseColor(colors[std::size_t(tone)], button); });
        }
    };
    toneRow(1, u"Mandarin:"_s, fMandTones, btnMandTone, 5);
    toneRow(2, u"Cantonese:"_s, fCantTones, btnCantTone, 6);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Apply runs only when the dialog is accepted, after the buttons have closed it.
    connect(this, &QDialog::accepted, this, &TfrmDisplaySettings::Apply);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts);
    layout->addLayout(form);
    layout->addWidget(tones);
    layout->addWidget(buttons);
}

void TfrmDisplaySettings::SetFont(TFontKind kind, const TQVFont& font)
{
    fFonts[std::size_t(kind)] = font;
    ShowFont(kind);
}

void TfrmDisplaySettings::ShowFont(TFontKind kind)
{
    const TQVFont& font = fFonts[std::size_t(kind)];
    // Sizes use at most four significant digits: 12.0 shows as "12" and 10.25 as "10.25". The
    // style is appended only when bold or italic is set.
    QString text = font.Name + u", "_s + QString::number(double(font.Size), 'g', 4);
    if (font.HasStyle(cfsBold) || font.HasStyle(cfsItalic))
        text += u", "_s + FontStyleName(font.Style & (cfsBold | cfsItalic));
    btnFont[std::size_t(kind)]->setText(text);
    ShowColor(btnColor[std::size_t(kind)], font.ForeColor);
}

void TfrmDisplaySettings::ShowColor(QPushButton* button, TColor color)
{
    // A swatch of the colour; its name for screen readers.
    const QColor shown = ToQColor(color);
    QPixmap swatch(16, 16);
    swatch.fill(shown);
    button->setIcon(QIcon(swatch));
    button->setToolTip(shown.name());
    // The text is replaced only when it is empty or already a colour name, so the font colour
    // buttons show the name while the tone buttons keep their digit.
    if (button->text().isEmpty() || button->text().startsWith(u'#'))
        button->setText(shown.name());
}

void TfrmDisplaySettings::ChooseFont(TFontKind kind)
{
    TQVFont& font = fFonts[std::size_t(kind)];
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, ToQFont(font), this, u"Display Font"_s);
    if (!ok)
        return;
    font.Name = chosen.family();
    // pointSizeF is not positive for a pixel-sized font, and the previous size is kept then.
    font.Size = float(chosen.pointSizeF() > 0 ? chosen.pointSizeF() : font.Size);
    // Only bold and italic survive; any other style bits in the stored font are cleared.
    font.Style = TQVFontStyleSet((chosen.bold() ? cfsBold : 0) | (chosen.italic() ? cfsItalic : 0));
    ShowFont(kind);
}

void TfrmDisplaySettings::ChooseColor(TColor& color, QPushButton* button)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(color), this, u"Colour"_s);
    if (!chosen.isValid())
        return;
    // Packs red into the low byte and drops alpha: red 255, green 128, blue 0 gives 0x0080FF.
    color = TColor(chosen.red()) | TColor(chosen.green()) << 8 | TColor(chosen.blue()) << 16;
    ShowColor(button, color);
}

void TfrmDisplaySettings::ResetFonts()
{
    // Only the five fonts and the tone checkbox go back to their defaults; the colours, layout and
    // other choices stay as they are.
    const TDisplayFonts defaults = DefaultDisplayFonts();
    fFonts = {defaults.Simp, defaults.Trad, defaults.Rom, defaults.Def1, defaults.Def2};
    for (int kind = 0; kind < kFontKinds; ++kind)
        ShowFont(TFontKind(kind));
    chkToneColors->setChecked(fFonts[fkRom].UseToneColors);
}

void TfrmDisplaySettings::Apply()
{
    // The checkbox is copied into the romanization font before that font is stored.
    fFonts[fkRom].UseToneColors = chkToneColors->isChecked();
    fOptions.SetDisplayFontSimp(fFonts[fkSimp]);
    fOptions.SetDisplayFontTrad(fFonts[fkTrad]);
    fOptions.SetDisplayFontRom(fFonts[fkRom]);
    fOptions.SetDisplayFontDef1(fFonts[fkDef1]);
    fOptions.SetDisplayFontDef2(fFonts[fkDef2]);
    fOptions.SetDictionaryLayout(cbLayout->currentIndex());
    fOptions.SetDisplaySimpAndTrad(chkSimpAndTrad->isChecked());
    fOptions.SetShowBothReadings(chkBothReadings->isChecked());
    fOptions.SetToneColorsMand(fMandTones);
    fOptions.SetToneColorsCant(fCantTones);
    fOptions.SetMainGridSelColor(fSelColor);
    fOptions.SetDictDisplayChanged(true);
}

} // namespace qv
