#pragma once

#include <QString>

namespace qv {

class TQVOptions;

// The speech settings the speech engine reads and writes. The settings object holds one of
// these and hands it to the engine, which keeps a reference for its whole life.
struct TSpeechSettings {
    bool SpeechEnabled = true;   // the user's switch; forced off when speech is unavailable
    bool SpeechAvailable = true; // the result of the availability test
    QString SpeechVoiceMand;     // configured voice names; empty: the first of the language
    QString SpeechVoiceCant;
    int SpeechSpeed = -4;              // -10 .. 10
    int SpeechVol = 100;               // 0 .. 100
    bool SpeechVoiceSet = false;       // Speak has set the voice (cleared when the scheme changes)
    bool SpeechVoiceHasPinyin = false; // the Mandarin voice speaks words from their readings
    bool SpeechDisablePreProc = false; // speak characters as they are, never from readings
    bool CantoneseScheme = false;      // the current romanization scheme is a Cantonese one

    // The configured voice of the current scheme's language.
    const QString& SpeechVoice() const { return CantoneseScheme ? SpeechVoiceCant : SpeechVoiceMand; }

    static TSpeechSettings FromOptions(const TQVOptions& Options);
};

} // namespace qv
