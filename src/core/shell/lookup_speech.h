#pragma once

#include "core/shell/speech_reading_source.h"
#include "core/shell/speech_settings.h"

namespace qv {

class TDictionary;
class TQVOptions;

// What the speech engine and the speech settings dialog changed (availability, the switch, voices,
// rate, volume, the voice flags) back into the settings.
void StoreSpeechSettings(const TSpeechSettings& speech, TQVOptions& options);

// The readings that the speech engine's romanization-reading voices speak, from the dictionary.
// A run of characters is cut into dictionary words by the conversion engine and each word is
// spoken from its stored reading. Stored Cantonese is turned into Jyutping for the Cantonese
// reading voice.
class TDictSpeechReadings final : public TSpeechReadingSource {
public:
    explicit TDictSpeechReadings(TDictionary& dict) : fDict(&dict) {}
    QStringList CutIntoWords(QStringView chinese) const override;
    QString WordReading(QStringView word, TSpeechLanguage language) const override;
    QString CantoneseForVoice(QStringView yale) const override;

private:
    TDictionary* fDict;
};

} // namespace qv
