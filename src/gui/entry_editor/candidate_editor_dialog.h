#pragma once

#include "core/char_lookup/char_candidates.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTableWidget;

namespace qv {

class TdmCharData;

// The "Character Editor" and the "Pinyin Editor" of the entry editor: one column per character,
// the characters above and a drop-down of the position's candidates below. OK is offered once a
// drop-down was used.
class TCandidateEditorDialog final : public QDialog {
    Q_OBJECT
public:
    // The character forms of `chars` with their candidates.
    TCandidateEditorDialog(const TdmCharData& data, QStringView chars, const TChinCharInfo& forms,
                           QWidget* parent = nullptr);
    // The readings of `chars` in `scheme` (Mandarin or Cantonese, the choice of display schemes
    // of that language).
    TCandidateEditorDialog(const TdmCharData& data, QStringView chars, const TRomInfo& readings, int scheme,
                           QWidget* parent = nullptr);

    // The edited records (meaningful after OK).
    TCharArray Chars() const;
    const TRomInfo& Readings() const { return fReadings; }
    int Scheme() const { return fScheme; }

    QTableWidget* sgCandidates = nullptr;
    QComboBox* cboScheme = nullptr; // the Pinyin Editor's "Romanization:"
    QLabel* lblPreview = nullptr;
    QComboBox* Candidates(int column) const;

private:
    void Build(QStringView chars, int count);
    void FillReadingChoices();
    void ReadingEdited(int column);
    void UpdatePreview();
    void ColumnMenu(const QPoint& at);
    void EnableOK();

    const TdmCharData& fData;
    bool fReadingMode = false;
    int fCount = 0;
    int fScheme = 0;
    TChinCharInfo fForms;
    TRomInfo fReadings;
    QPushButton* fOK = nullptr;
};

} // namespace qv
