#pragma once

// The document dialogs of the editor: page setup, paragraph styles, the output lines' fonts, tone
// colours, languages, Paste Special, links and word format. Each is a thin binding over a record
// of core/editor/doc_properties.h: it shows the record, gives back the edited one and refuses to
// close on values the document cannot take (the reason shown in the dialog).

#include "core/editor/doc_properties.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace qv {

// Runs a dialog modally; a test installs an answer that fills the dialog in and says whether to
// press OK (which still checks the values), so that no dialog blocks a headless run.
using TEditorDialogAnswer = std::function<bool(QDialog& Dialog)>;
void SetEditorDialogAnswer(TEditorDialogAnswer Answer);
[[nodiscard]] bool RunEditorDialog(QDialog& Dialog);

// The base of the dialogs: OK and Cancel, and a line that says why OK was refused.
class TEditorDialog : public QDialog {
    Q_OBJECT
public:
    TEditorDialog(const QString& Title, QWidget* Parent);
    void accept() override;
    QLabel* lblProblem = nullptr;

protected:
    // A length box: one decimal, the suffix (points unless told otherwise).
    static QDoubleSpinBox* LengthBox(double Minimum, double Maximum,
                                     const QString& Suffix = QStringLiteral(" pt"));
    // The colour dialog starting at `Current`; none when cancelled.
    std::optional<TColor> PickColor(TColor Current);
    // The font dialog starting at `Current`; none when cancelled.
    std::optional<TDocFontFace> PickFont(const TDocFontFace& Current, const QString& Title);
    // "Name, size pt".
    static QString FaceText(const TDocFontFace& Face);
    // What is wrong with the values; empty when OK may close the dialog.
    virtual QString Problem() const { return {}; }
    // Adds the OK and Cancel buttons under the dialog's content.
    void FinishLayout(QLayout* Content);
};

class TPageSetupDialog final : public TEditorDialog {
    Q_OBJECT
public:
    TPageSetupDialog(const TPageSetupValues& Values, QWidget* Parent);
    TPageSetupValues Values() const;

    QComboBox* cbPaperSize = nullptr;
    QDoubleSpinBox* edWidth = nullptr;
    QDoubleSpinBox* edHeight = nullptr;
    QRadioButton* rbPortrait = nullptr;
    QRadioButton* rbLandscape = nullptr;
    std::array<QDoubleSpinBox*, 4> edMargins{}; // top, bottom, left, right
    QCheckBox* cbMirror = nullptr;
    QDoubleSpinBox* edHeaderFromEdge = nullptr;
    QDoubleSpinBox* edFooterFromEdge = nullptr;
    QCheckBox* cbDiffFirst = nullptr;
    QCheckBox* cbDiffSecond = nullptr;
    QCheckBox* cbDiffOddEven = nullptr;
    std::array<QLineEdit*, kPageTypeCount> edHeader{}; // first, second, odd (all), even
    std::array<QLineEdit*, kPageTypeCount> edFooter{};
    QCheckBox* cbNotesAtBottom = nullptr;

protected:
    QString Problem() const override;

private:
    void ShowLayout(const TPageSetupValues& Values);
    void PaperChosen();
    TPageSetupValues fValues;
};

class TParStyleDialog final : public TEditorDialog {
    Q_OBJECT
public:
    // Edits the document's styles; `StyleID` is the one shown first.
    TParStyleDialog(TQVDocument& Doc, int StyleID, QWidget* Parent);
    // The style shown and its edited form.
    int StyleID() const { return fStyleID; }
    TQVParStyle Style() const;
    // Whether OK also gives the selected paragraphs the style.
    bool ApplyToSelection() const;

    QComboBox* cbStyle = nullptr;
    QPushButton* btnNew = nullptr;
    QLineEdit* edName = nullptr;
    QComboBox* cbAlignment = nullptr;
    QComboBox* cbParType = nullptr;
    std::array<QDoubleSpinBox*, 3> edIndents{}; // left, right, first line
    QDoubleSpinBox* edSpaceAbove = nullptr;
    QDoubleSpinBox* edSpaceBelow = nullptr;
    QDoubleSpinBox* edLineSpacing = nullptr;
    QCheckBox* cbKeepWithNext = nullptr;
    QCheckBox* cbKeepTogether = nullptr;
    QCheckBox* cbPageBreakBefore = nullptr;
    QSpinBox* edBorder = nullptr; // 0..6 points on all four sides
    std::array<QPushButton*, kDocFontLines> btnFonts{};
    // A line's font as if chosen in the font dialog.
    void SetFont(TDocFontLine Line, const TDocFontFace& Face);
    QComboBox* cbFontStyle = nullptr;
    QComboBox* cbCaps = nullptr;
    QCheckBox* cbApply = nullptr;

protected:
    QString Problem() const override;

private:
    void ShowStyle(int StyleID);
    void NewStyle();
    TQVDocument& fDoc;
    int fStyleID = 0;
    TQVParStyle fStyle;
};

class TDocFontsDialog final : public TEditorDialog {
    Q_OBJECT
public:
    explicit TDocFontsDialog(const TQVDocument& Doc, QWidget* Parent);
    TDocFontFace Face(TDocFontLine Line) const;
    // The font of a line as if chosen in the font dialog.
    void SetFace(TDocFontLine Line, const TDocFontFace& Face);

    std::array<QPushButton*, kDocFontLines> btnFonts{};

private:
    std::array<TDocFontFace, kDocFontLines> fFaces;
};

class TToneColorsDialog final : public TEditorDialog {
    Q_OBJECT
public:
    TToneColorsDialog(const TToneColorValues& Values, QWidget* Parent);
    TToneColorValues Values() const { return fValues; }
    // A tone's colour as if chosen in the colour dialog; `Cantonese` picks the row.
    void SetToneColor(bool Cantonese, int Tone, TColor Color);

    std::array<QPushButton*, 7> btnMandarin{};
    std::array<QPushButton*, 7> btnCantonese{};
    QCheckBox* cbCharacters = nullptr;
    QCheckBox* cbRomanization = nullptr;
    QCheckBox* cbDefinitions = nullptr;
    QPushButton* btnDefaults = nullptr;

private:
    void ShowColors();
    TToneColorValues fValues;
};

class TDocLanguagesDialog final : public TEditorDialog {
    Q_OBJECT
public:
    TDocLanguagesDialog(const TDocLanguageValues& Values, QWidget* Parent);
    TDocLanguageValues Values() const;

    QComboBox* cbMainSet = nullptr;
    QComboBox* cbSubSet = nullptr;
    QComboBox* cbMainScheme = nullptr;
    QComboBox* cbSubScheme = nullptr;
    QComboBox* cbOutputSet = nullptr;
    QComboBox* cbOutputScheme = nullptr;
    QComboBox* cbOutputDefs = nullptr;
    std::array<QLineEdit*, kDefSlotCount> edDefLanguages{};

protected:
    QString Problem() const override;

private:
    void RefillOutputDefs();
    int fOutputDefLangID = -1;
};

class TPasteSpecialDialog final : public TEditorDialog {
    Q_OBJECT
public:
    TPasteSpecialDialog(TPasteChoice Proposed, QWidget* Parent);
    TPasteChoice Choice() const;
    QListWidget* lstChoices = nullptr;
};

class TLinkDialog final : public TEditorDialog {
    Q_OBJECT
public:
    TLinkDialog(const TQVDocument& Doc, QWidget* Parent);
    TLinkValues Values() const;

    QLineEdit* edBookmark = nullptr;
    QCheckBox* cbGlobal = nullptr;
    QCheckBox* cbOutline = nullptr;
    QSpinBox* edOutlineLevel = nullptr;
    QComboBox* cbDestination = nullptr; // editable: a bookmark of the document or an address
    QCheckBox* cbAutoRefresh = nullptr;
    QCheckBox* cbExport = nullptr;
    QCheckBox* cbBold = nullptr;
    QCheckBox* cbItalic = nullptr;
    QCheckBox* cbBorders = nullptr;

protected:
    QString Problem() const override;

private:
    const TQVDocument& fDoc;
    bool fHasWord = false;
};

class TWordFormatDialog final : public TEditorDialog {
    Q_OBJECT
public:
    TWordFormatDialog(const TWordFormatValues& Values, QWidget* Parent);
    TWordFormatValues Values() const;
    // The characters' colour as if chosen in the colour dialog (kColorNone: the style's).
    void SetCharacterColor(TColor Color);

    QComboBox* cbFontStyle = nullptr;   // (mixed), Normal, Bold, Italic
    QCheckBox* cbSuperscript = nullptr; // tristate when the words differ
    QComboBox* cbCaps = nullptr;        // (mixed) and the six modes
    QSpinBox* edSize = nullptr;         // percent; the special value is "mixed"
    QPushButton* btnColor = nullptr;
    QPushButton* btnNoColor = nullptr;

private:
    void ShowColor();
    TWordFormatValues fOriginal;
    std::optional<TColor> fColor;
};

} // namespace qv
