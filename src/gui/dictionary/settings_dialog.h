#pragma once

#include "core/dictionary/name_list_editor.h"

#include <QDialog>
#include <array>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace qv {

class TDictionary;

// "Dictionary Settings": the definition languages, parts of speech, categories and user flags of
// the dictionary, edited through TNameListEditor. OK stays disabled until something changes.
class TfrmDictSettings final : public QDialog {
    Q_OBJECT
public:
    TfrmDictSettings(TDictionary& Dict, QWidget* parent = nullptr);

    TNameListEditor& Editor() { return fEditor; }
    // Reads the rows into the grids again and enables OK when something changed.
    void ShowRows();

    QComboBox* cbLanguageCount = nullptr;
    QTableWidget* grdLanguages = nullptr;
    std::array<QTableWidget*, 2> grdNames{}; // parts of speech, categories
    std::array<QComboBox*, 2> cbCountLanguage{};
    QTableWidget* grdUserFlags = nullptr;
    QPushButton* btnOK = nullptr;

private:
    QWidget* BuildLanguagesTab();
    QWidget* BuildNamesTab(TNameListKind Kind);
    QWidget* BuildUserFlagsTab();
    void ShowNames(TNameListKind Kind);
    void RemoveLanguage();
    void RemoveName(TNameListKind Kind);
    void ReassignName(TNameListKind Kind);
    void ClearUserFlag();
    void CellEdited(QTableWidget* Grid, int Row);
    void Accept();

    TNameListEditor fEditor;
    bool fShowing = false;
};

} // namespace qv
