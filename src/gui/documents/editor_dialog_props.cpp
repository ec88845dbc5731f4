// The dialogs of the document's output: the fonts of its lines, its tone colours and its
// languages.

#include "core/romanization/rom_scheme.h"
#include "gui/documents/editor_dialogs.h"
#include "render/qt_font_conversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Paints a colour button: the stylesheet fills its background with the colour, and the tooltip
// gives the same QColor name in #rrggbb form.
void ShowColorOn(QPushButton* Button, TColor Color)
{
    const QColor color = ToQColor(Color);
    Button->setStyleSheet(u"background-color: %1"_s.arg(color.name()));
    Button->setToolTip(color.name());
}

// Fills a romanization combo with "None" first and then the ten schemes, each item carrying its
// scheme constant as data. Values() reads the choice back through that data, not the row, so the
// order here only sets what the user sees.
void AddSchemes(QComboBox* Box)
{
    Box->addItem(u"None"_s, RomSchemeNone);
    for (int scheme : {RomSchemePinyinMarks, RomSchemePinyinDigits, RomSchemePinyinPlain, RomSchemeYaleMarks,
                       RomSchemeYaleDigits, RomSchemeYalePlain, RomSchemeLauDigits, RomSchemeLauPlain,
                       RomSchemeJyutpingDigits, RomSchemeJyutpingPlain})
        Box->addItem(RomSchemeName(scheme), scheme);
}

// Fills a character-set combo with item data 0 for None, 1 for Simplified and 2 for Traditional.
// The main set is built without None, so it always holds one of the two sets.
void AddSets(QComboBox* Box, bool WithNone)
{
    if (WithNone)
        Box->addItem(u"None"_s, 0);
    Box->addItem(u"Simplified"_s, 1);
    Box->addItem(u"Traditional"_s, 2);
}

void Choose(QComboBox* Box, int Value)
{
    // findData gives -1 when no item carries the value, and max with 0 then selects the first
    // item. For example, a stored set of 7 shows "None" in cbSubSet but "Simplified" in cbMainSet.
    Box->setCurrentIndex(std::max(Box->findData(Value), 0));
}

} // namespace

// ---- Fonts ----

TDocFontsDialog::TDocFontsDialog(const TQVDocument& Doc, QWidget* Parent)
    : TEditorDialog(u"Document Fonts"_s, Parent)
{
    auto* form = new QFormLayout;
    // Each line gets its face from the document and a button labelled with it. Its picker starts
    // from the line's face as last set, so a second pick opens at the first pick's result. The
    // lambda captures the line number by value, so each button edits its own slot.
    for (int line = 0; line < kDocFontLines; ++line) {
        fFaces[std::size_t(line)] = ReadDocFont(Doc, TDocFontLine(line));
        btnFonts[std::size_t(line)] = new QPushButton;
        form->addRow(DocFontLineName(line) + u':', btnFonts[std::size_t(line)]);
        // SetFace stores the face and writes the button text; calling it here, once the button
        // exists, gives the button its first label.
        SetFace(TDocFontLine(line), fFaces[std::size_t(line)]);
        connect(btnFonts[std::size_t(line)], &QPushButton::clicked, this, [this, line] {
            if (const std::optional<TDocFontFace> face =
                    PickFont(fFaces[std::size_t(line)], DocFontLineName(line)))
                SetFace(TDocFontLine(line), *face);
        });
    }
    form->addRow(new QLabel(u"Paragraph styles that use a line's font change with it."_s));
    FinishLayout(form);
}

TDocFontFace TDocFontsDialog::Face(TDocFontLine Line) const
{
    // Returns the face as last set by the constructor, a pick or SetFace; the document is not
    // written here.
    return fFaces[Line];
}

void TDocFontsDialog::SetFace(TDocFontLine Line, const TDocFontFace& Face)
{
    fFaces[Line] = Face;
    btnFonts[Line]->setText(FaceText(Face));
}

// ---- Tone colours ----

TToneColorsDialog::TToneColorsDialog(const TToneColorValues& Values, QWidget* Parent)
    : TEditorDialog(u"Tone Colors"_s, Parent), fValues(Values)
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(u"Mandarin"_s), 1, 0);
    grid->addWidget(new QLabel(u"Cantonese"_s), 2, 0);
    // Column 0 holds the row labels and row 0 the tone headings. So tone t sits in column t+1,
    // Mandarin in row 1 and Cantonese in row 2, and tone 0 is labelled "No tone".
    for (int tone = 0; tone < 7; ++tone) {
        grid->addWidget(new QLabel(tone > 0 ? u"Tone %1"_s.arg(tone) : u"No tone"_s), 0, tone + 1);
        for (const bool cantonese : {false, true}) {
            auto* button = new QPushButton;
            button->setFixedWidth(36);
            (cantonese ? btnCantonese : btnMandarin)[std::size_t(tone)] = button;
            grid->addWidget(button, cantonese ? 2 : 1, tone + 1);
            connect(button, &QPushButton::clicked, this, [this, cantonese, tone] {
                // The picker starts from the colour held in fValues for this row and tone, so it
                // reflects defaults and earlier picks. A cancelled picker leaves the colour
                // unchanged.
                const TToneColorArray& colors = cantonese ? fValues.Cantonese : fValues.Mandarin;
                if (const std::optional<TColor> chosen = PickColor(colors[std::size_t(tone)]))
                    SetToneColor(cantonese, tone, *chosen);
            });
        }
    }
    cbCharacters = new QCheckBox(u"Tone colours on the characters"_s);
    cbRomanization = new QCheckBox(u"Tone colours on the romanization"_s);
    cbDefinitions = new QCheckBox(u"Tone colours on the definitions"_s);
    // The boxes are set before the toggled connections below, so the initial checks do not pass
    // through the lambdas; fValues already holds these flags from the initializer.
    cbCharacters->setChecked(Values.Characters);
    cbRomanization->setChecked(Values.Romanization);
    cbDefinitions->setChecked(Values.Definitions);
    connect(cbCharacters, &QCheckBox::toggled, this, [this](bool on) { fValues.Characters = on; });
    connect(cbRomanization, &QCheckBox::toggled, this, [this](bool on) { fValues.Romanization = on; });
    connect(cbDefinitions, &QCheckBox::toggled, this, [this](bool on) { fValues.Definitions = on; });
    btnDefaults = new QPushButton(u"Default Colours"_s);
    // Replaces both rows' colours with DefaultToneColors() but leaves the three checkboxes as they
    // are; ShowColors then repaints every button.
    connect(btnDefaults, &QPushButton::clicked, this, [this] {
        fValues.Mandarin = DefaultToneColors();
        fValues.Cantonese = DefaultToneColors();
        ShowColors();
    });
    auto* content = new QVBoxLayout;
    content->addLayout(grid);
    content->addWidget(cbCharacters);
    content->addWidget(cbRomanization);
    content->addWidget(cbDefinitions);
    content->addWidget(btnDefaults, 0, Qt::AlignLeft);
    FinishLayout(content);
    // ShowColors dereferences every button in both arrays, so it runs only after the grid loop has
    // made all 14.
    ShowColors();
}

void TToneColorsDialog::SetToneColor(bool Cantonese, int Tone, TColor Color)
{
    // Tones outside 0..6 are ignored, so an out-of-range call neither writes past the arrays nor
    // repaints.
    if (Tone < 0 || Tone >= 7)
        return;
    (Cantonese ? fValues.Cantonese : fValues.Mandarin)[std::size_t(Tone)] = Color;
    ShowColors();
}

void TToneColorsDialog::ShowColors()
{
    // Repaints all seven tones of both rows from fValues, even when only one colour changed.
    for (std::size_t tone = 0; tone < 7; ++tone) {
        ShowColorOn(btnMandarin[tone], fValues.Mandarin[tone]);
        ShowColorOn(btnCantonese[tone], fValues.Cantonese[tone]);
    }
}

// ---- Languages ----

TDocLanguagesDialog::TDocLanguagesDialog(const TDocLanguageValues& Values, QWidget* Parent)
    : TEditorDialog(u"Document Languages"_s, Parent), fOutputDefLangID(Values.OutputDefLangID)
{
    cbMainSet = new QComboBox;
    cbSubSet = new QComboBox;
    cbOutputSet = new QComboBox;
    // The main set combo gets no None item, while the second and output sets may be None.
    AddSets(cbMainSet, false);
    AddSets(cbSubSet, true);
    AddSets(cbOutputSet, true);
    cbMainScheme = new QComboBox;
    cbSubScheme = new QComboBox;
    cbOutputScheme = new QComboBox;
    for (QComboBox* box : {cbMainScheme, cbSubScheme, cbOutputScheme})
        AddSchemes(box);
    cbOutputDefs = new QComboBox;
    auto* form = new QFormLayout;
    form->addRow(u"Main characters:"_s, cbMainSet);
    form->addRow(u"Second characters:"_s, cbSubSet);
    form->addRow(u"Main romanization:"_s, cbMainScheme);
    form->addRow(u"Second romanization:"_s, cbSubScheme);
    form->addRow(u"Output characters:"_s, cbOutputSet);
    form->addRow(u"Output romanization:"_s, cbOutputScheme);
    // Slots are numbered from 1 in the labels and in the output-definitions data, but stored from
    // index 0. Each text change rebuilds the output-definitions list, so it offers only slots that
    // have a name.
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        auto* edit = new QLineEdit(Values.DefLanguages[std::size_t(slot - 1)]);
        edDefLanguages[std::size_t(slot - 1)] = edit;
        form->addRow(u"Definition language %1:"_s.arg(slot), edit);
        connect(edit, &QLineEdit::textChanged, this, [this] { RefillOutputDefs(); });
    }
    form->addRow(u"Output definitions:"_s, cbOutputDefs);
    FinishLayout(form);
    // The choices are made after all items exist, since Choose needs the items it searches for.
    Choose(cbMainSet, Values.MainLanguage);
    Choose(cbSubSet, Values.SubLanguage);
    Choose(cbMainScheme, Values.MainRomanization);
    Choose(cbSubScheme, Values.SubRomanization);
    Choose(cbOutputSet, Values.OutputLanguage);
    Choose(cbOutputScheme, Values.OutputRomanization);
    // Runs once the edits hold their initial names, so the stored output slot can be found. The
    // activated connection comes afterwards and fires only on a user choice, so programmatic
    // refills do not go through it.
    RefillOutputDefs();
    connect(cbOutputDefs, &QComboBox::activated, this,
            [this] { fOutputDefLangID = cbOutputDefs->currentData().toInt(); });
}

void TDocLanguagesDialog::RefillOutputDefs()
{
    // Rebuilds from scratch: None with data -1, then one item per slot whose trimmed name is
    // non-empty, with the slot number as data.
    cbOutputDefs->clear();
    cbOutputDefs->addItem(u"None"_s, -1);
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        const QString name = edDefLanguages[std::size_t(slot - 1)]->text().trimmed();
        if (!name.isEmpty())
            cbOutputDefs->addItem(name, slot);
    }
    // If the remembered slot no longer has a name, Choose falls back to None and the next line
    // stores -1, so the earlier choice is dropped. For example, if slot 2 is chosen, its name
    // erased and then retyped, the list offers slot 2 again but None stays selected.
    Choose(cbOutputDefs, fOutputDefLangID);
    fOutputDefLangID = cbOutputDefs->currentData().toInt();
}

TDocLanguageValues TDocLanguagesDialog::Values() const
{
    TDocLanguageValues values;
    // Each field is read from the item data attached by AddSets and AddSchemes, so the results are
    // those constants and set numbers, not row indices.
    values.MainLanguage = cbMainSet->currentData().toInt();
    values.SubLanguage = cbSubSet->currentData().toInt();
    values.MainRomanization = cbMainScheme->currentData().toInt();
    values.SubRomanization = cbSubScheme->currentData().toInt();
    values.OutputLanguage = cbOutputSet->currentData().toInt();
    values.OutputRomanization = cbOutputScheme->currentData().toInt();
    values.OutputDefLangID = cbOutputDefs->currentData().toInt();
    // The definition names are trimmed as in RefillOutputDefs, so a name of only spaces comes back
    // empty.
    for (std::size_t i = 0; i < values.DefLanguages.size(); ++i)
        values.DefLanguages[i] = edDefLanguages[i]->text().trimmed();
    return values;
}

QString TDocLanguagesDialog::Problem() const
{
    // Checks the record exactly as Values() would return it; an empty result lets OK close the
    // dialog.
    return DocLanguagesProblem(Values());
}

} // namespace qv
