#pragma once

#include "core/entry_editor/entry_edit_model.h"

#include <QDialog>
#include <array>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace qv {

class TdmCharData;
class TDictionary;

// "Dictionary Editor": adds a word to the dictionary or changes one, with its characters in both
// sets, both readings, level, frequency, segmentation, flags and the definitions of every
// language. The logic is TEntryEditModel's; the window shows it and passes the user's edits on.
class TEntryEditorDialog final : public QDialog {
    Q_OBJECT
public:
    TEntryEditorDialog(const TdmCharData& data, TDictionary& dict, QWidget* parent = nullptr);

    // Opens the window modally on a word (0: a new word with the proposed characters and stored
    // reading) in `view`; true when the word was written.
    bool Edit(int wordID, int pasteFromWordID, const QString& chinText, const QString& romText,
              TEntryView view);
    TEntryEditModel& Model() { return fModel; }

    // The header fields, in the order simplified, traditional, Mandarin, Cantonese.
    enum TField { fldSimplified, fldTraditional, fldMandarin, fldCantonese, kFieldCount };
    std::array<QLineEdit*, kFieldCount> Fields{};
    std::array<QToolButton*, kFieldCount> FieldButtons{};
    QComboBox* cboLevel = nullptr;
    QLineEdit* edtFrequency = nullptr;
    QTableWidget* sgDefinitions = nullptr;
    QPushButton* btnOK = nullptr;
    QAction* actShowAllFields = nullptr;
    // The reading fields' commands (Ctrl+I, Ctrl+H, Ctrl+S).
    QAction* actInitialCapital = nullptr;
    QAction* actInsertHyphen = nullptr;
    QAction* actInsertSpace = nullptr;
    std::array<QAction*, 3> ViewActions{};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The window (entry_editor_dialog.cpp).
    void BuildHeader(QWidget* parent);
    void BuildMenus(QMenu* view, QMenu* segmentation, QMenu* flags, QMenu* preferences);
    void ChooseView(TEntryView view);
    void ArrangeFields();
    void ShowFields();
    void CharsEdited(const QString& text);
    void FieldTool(TField field);
    void ReadingMenu(TField field, const QPoint& at);
    void ApplySeparator(char16_t separator);
    void UpdateOK();
    // Something the user did changed the word: OK can write it.
    void Changed();
    void Accept();
    QLineEdit* EditableField() const;

    // The definitions grid (entry_defs_grid.cpp).
    void BuildGrid();
    void ShowDefinitions(int selectRow);
    void ShowDefinitionRow(int row);
    void DefinitionEdited(int row, int column);
    void GridMenu(const QPoint& at);
    void AddDefinition();
    void ToggleLanguage(int row);
    bool TabAddsDefinition(const QModelIndex& current);
    void ShowColumns();
    QString FlagsText(int flags) const;

    TEntryEditModel fModel;
    TDictionary& fDict;
    const TdmCharData& fData;
    std::array<QWidget*, kFieldCount> fFieldRows{};
    QWidget* fLevelRow = nullptr;
    QActionGroup* fSegGroup = nullptr;
    QAction* actVerbalSuffix = nullptr;
    QMenu* fFlagsMenu = nullptr;
    std::array<bool, 9> fColumnShown{};
    std::array<bool, DictLanguageCount + 1> fCollapsed{}; // language groups folded away
    bool fShowingGrid = false;
    bool fModified = false;
    bool fPasted = false;
};

// The program's entry editor, created on first use as a child of `owner`'s window, in the view
// the settings choose. `wordID` 0 adds a word (with the proposed characters and stored reading);
// `pasteFromWordID` (-1 for none) appends that word's definitions. True when the word was written.
bool EditDictionaryEntry(int wordID, int pasteFromWordID, const QString& chinText, const QString& romText,
                         QWidget* owner);

} // namespace qv
