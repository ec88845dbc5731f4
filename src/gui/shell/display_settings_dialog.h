#pragma once

#include "core/settings/colors.h"
#include "core/settings/qv_font.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace qv {

class TQVOptions;

// "Display Settings": how the look-up results show words. The five display fonts (face, size,
// style and colour), the row layout, the simplified and traditional forms side by side, both
// readings, tone colours and the selection colour. OK writes them into the settings.
class TfrmDisplaySettings final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDisplaySettings(TQVOptions& options, QWidget* parent = nullptr);

    enum TFontKind { fkSimp, fkTrad, fkRom, fkDef1, fkDef2, kFontKinds };

    std::array<QPushButton*, kFontKinds> btnFont{};
    std::array<QPushButton*, kFontKinds> btnColor{};
    QComboBox* cbLayout = nullptr;
    QCheckBox* chkSimpAndTrad = nullptr;
    QCheckBox* chkBothReadings = nullptr;
    QCheckBox* chkToneColors = nullptr;
    std::array<QPushButton*, 7> btnMandTone{};
    std::array<QPushButton*, 7> btnCantTone{};
    QPushButton* btnSelColor = nullptr;

    // The fonts as the dialog holds them (the tests read them instead of opening a font dialog).
    const TQVFont& Font(TFontKind kind) const { return fFonts[std::size_t(kind)]; }
    void SetFont(TFontKind kind, const TQVFont& font);

private:
    void ChooseFont(TFontKind kind);
    void ChooseColor(TColor& color, QPushButton* button);
    void ShowFont(TFontKind kind);
    static void ShowColor(QPushButton* button, TColor color);
    void ResetFonts();
    void Apply();

    TQVOptions& fOptions;
    std::array<TQVFont, kFontKinds> fFonts;
    TToneColorArray fMandTones{};
    TToneColorArray fCantTones{};
    TColor fSelColor = 0;
};

} // namespace qv
