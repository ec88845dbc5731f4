#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QSlider;

namespace qv {

class TSpeechEngine;
struct TSpeechSettings;

// The speech settings: the voice for each language, rate and volume, and a button that speaks a
// sample with the choices made. OK writes them into the engine's settings.
class TfrmSpeechSettings final : public QDialog {
    Q_OBJECT
public:
    TfrmSpeechSettings(TSpeechEngine& engine, TSpeechSettings& settings, QWidget* parent = nullptr);

    QComboBox* cbMandVoice = nullptr;
    QComboBox* cbCantVoice = nullptr;
    QSlider* tbSpeed = nullptr;
    QSlider* tbVolume = nullptr;
    QLabel* lblResult = nullptr; // says when the tested voice could not be used

private:
    QComboBox* VoiceBox(const QList<struct TSpeechVoice>& voices, const QString& configured);
    void TestVoice(bool mandarin);
    void Apply();

    TSpeechEngine& fEngine;
    TSpeechSettings& fSettings;
};

} // namespace qv
