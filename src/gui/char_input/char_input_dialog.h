#pragma once

#include "core/char_lookup/char_input_state.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace qv {

class TdmCharData;

// "Character Input": finds one character by its reading, its radical or its total stroke count.
// The lists come from the character tables; the window keeps its choices between uses.
class TCharInputDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TCharInputDialog(const TdmCharData& data, QWidget* parent = nullptr);

    // Shows the window modally on the Romanization page for a set (1, 2 or 4; anything else is 1)
    // and a scheme. True, with the character in `ch`, when the user chose one with OK or a
    // double-click; false, with a space in `ch`, otherwise.
    bool PickCharacter(QChar& ch, int charSet, int scheme);
    // The character OK hands back (0 when none is chosen).
    QChar SelectedCharacter() const { return fSelectedCharacter; }

    QTabWidget* tbcCharInput = nullptr;
    QTableWidget* sgRomSyllables = nullptr;
    QTableWidget* sgRomChars = nullptr;
    QTableWidget* sgRadicalList = nullptr;
    QTableWidget* sgRadChars = nullptr;
    QTableWidget* sgStrokeChars = nullptr;
    QComboBox* cboRomCharSet = nullptr;
    QComboBox* cboRomScheme = nullptr;
    QComboBox* cboRadStrokes = nullptr;
    QComboBox* cboFurtherStrokes = nullptr;
    QComboBox* cboTotalStrokes = nullptr;
    QLabel* lblSimplified = nullptr;
    QLabel* lblTraditional = nullptr;
    // Each page's "Help" button opens its topic of the manual through this.
    std::function<void(const QString& topic)> OpenHelp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildRomanizationPage();
    QWidget* BuildRadicalsPage();
    QWidget* BuildStrokesPage();
    void AddHelpButton(QWidget* page, QGridLayout* layout, int row, const QString& topic);
    QTableWidget* BuildGrid(const QString& name, int columns, int pixels);
    void ShowGrid(QTableWidget* view, const TCharGrid& grid, int hintCharSet);
    void ApplyCharSet();
    void CharSetChanged();
    void SchemeChanged();
    void FillSyllables();
    void SelectSyllable(int row);
    void SyllableSelected();
    void RadicalStrokesChanged();
    void RadicalSelected();
    void FurtherStrokesChanged();
    void TotalStrokesChanged();
    void PageChanged();
    void CellSelected(QTableWidget* view);
    void CellActivated(QTableWidget* view, int row, int column);
    bool Selectable(const QTableWidget* view, const QString& text) const;
    void SelectFirstChar(QTableWidget* view);
    void TypeIntoSyllables(QChar key);
    void CopyCell(QTableWidget* view, const QPoint& at);

    const TdmCharData& fData;
    TCharInputState fState;
    TCharGrid fSyllables; // the syllable list as shown
    QChar fSelectedCharacter;
    QElapsedTimer fClock;
    bool fFilling = false;
    bool fFirstShown = false;
};

// The program's character input window, created on first use as a child of `owner`'s window.
bool PickCharacter(QChar& ch, int charSet, int scheme, QWidget* owner);

} // namespace qv
