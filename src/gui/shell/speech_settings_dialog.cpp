/*
 * Builds the speech settings dialog from the engine's voice lists and the stored settings,
 * refreshing the voices first. Each Test button speaks a sample with the voice, rate and volume
 * shown in the dialog without storing them. Only OK runs Apply before accepting, and Cancel leaves
 * the settings untouched.
 */
#include "gui/shell/speech_settings_dialog.h"

#include "core/services/speech_backend.h"
#include "core/shell/speech_engine.h"
#include "core/shell/speech_settings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QSlider* Slider(int minimum, int maximum, int value)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setTickPosition(QSlider::TicksBelow);
    // The interval is a tenth of the range: 2 for the rate (-10..10) and 10 for the volume
    // (0..100).
    slider->setTickInterval((maximum - minimum) / 10);
    return slider;
}

} // namespace

TfrmSpeechSettings::TfrmSpeechSettings(TSpeechEngine& engine, TSpeechSettings& settings, QWidget* parent)
    : QDialog(parent), fEngine(engine), fSettings(settings)
{
    setWindowTitle(u"Speech Settings"_s);
    fEngine.RefreshVoices();
    cbMandVoice = VoiceBox(fEngine.MandVoices(), fSettings.SpeechVoiceMand);
    cbCantVoice = VoiceBox(fEngine.CantVoices(), fSettings.SpeechVoiceCant);
    tbSpeed = Slider(-10, 10, fSettings.SpeechSpeed);
    tbVolume = Slider(0, 100, fSettings.SpeechVol);

    auto* form = new QFormLayout;
    // Each voice row pairs the box with a Test button, which is disabled when the box is (no
    // voices installed).
    const auto voiceRow = [this, form](const QString& caption, QComboBox* box, bool mandarin) {
        auto* row = new QHBoxLayout;
        row->addWidget(box, 1);
        auto* test = new QPushButton(u"Test"_s);
        test->setEnabled(box->isEnabled());
        // The language is captured per button, while the voice and the sliders are read at click
        // time.
        connect(test, &QPushButton::clicked, this, [this, mandarin] { TestVoice(mandarin); });
        row->addWidget(test);
        form->addRow(caption, row);
    };
    voiceRow(u"&Mandarin voice:"_s, cbMandVoice, true);
    voiceRow(u"&Cantonese voice:"_s, cbCantVoice, false);
    form->addRow(u"&Rate (slow to fast):"_s, tbSpeed);
    form->addRow(u"&Volume:"_s, tbVolume);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Apply runs before accept, so the settings are written by the time exec returns.
        Apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    lblResult = new QLabel;
    layout->addWidget(lblResult);
    layout->addWidget(buttons);
}

QComboBox* TfrmSpeechSettings::VoiceBox(const QList<TSpeechVoice>& voices, const QString& configured)
{
    auto* box = new QComboBox;
    for (const TSpeechVoice& voice : voices)
        box->addItem(voice.Name);
    if (voices.isEmpty()) {
        box->addItem(u"(no voice installed)"_s);
        // The placeholder box is disabled, and Apply skips disabled boxes, so the placeholder
        // never becomes the stored voice.
        box->setEnabled(false);
    }
    const int index = box->findText(configured, Qt::MatchFixedString);
    // MatchFixedString compares case-insensitively, and a configured voice not in the list (-1)
    // selects the first item.
    box->setCurrentIndex(std::max(0, index));
    return box;
}

void TfrmSpeechSettings::TestVoice(bool mandarin)
{
    // A greeting in the language, with the rate and volume as they stand in the dialog.
    const QString voice = (mandarin ? cbMandVoice : cbCantVoice)->currentText();
    // Simplified characters are used for Mandarin and traditional ones for Cantonese.
    const QString sample = mandarin ? u"你好，欢迎使用。"_s : u"你好，歡迎使用。"_s;
    // A failed SpeakText shows a message, and a success clears the message of an earlier failed
    // test.
    if (!fEngine.SpeakText(sample, voice, tbSpeed->value(), tbVolume->value(), mandarin, true))
        lblResult->setText(u"This voice could not be used."_s);
    else
        lblResult->clear();
}

void TfrmSpeechSettings::Apply()
{
    if (cbMandVoice->isEnabled())
        fSettings.SpeechVoiceMand = cbMandVoice->currentText();
    if (cbCantVoice->isEnabled())
        fSettings.SpeechVoiceCant = cbCantVoice->currentText();
    // Rate and volume are stored even when neither voice box could be used.
    fSettings.SpeechSpeed = tbSpeed->value();
    fSettings.SpeechVol = tbVolume->value();
    fSettings.SpeechVoiceSet = false; // the next word sets the chosen voice
}

} // namespace qv
