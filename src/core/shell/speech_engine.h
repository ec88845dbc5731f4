#pragma once

#include "core/services/speech_backend.h"
#include "core/shell/speech_settings.h"

#include <QList>
#include <QString>
#include <optional>

namespace qv {

class TSpeechReadingSource;

// A dictionary word to be spoken: its dictionary ID (negative: not a dictionary word), its
// characters in the set being shown, and its stored reading in the language being spoken
// (Pinyin with tone digits, or Yale with tone digits).
struct TSpeechWord {
    int DictID = -1;
    QString Chars;
    QString StoredReading;
};

enum class TSpeakWordResult {
    Spoken,       // handed to the voice
    NotSpoken,    // not a dictionary word, speech unavailable, or the user declined to configure it
    OpenSettings, // no voice could be set up and the user asked for the speech settings
};

// Speaks Mandarin words with a Mandarin voice and Cantonese words with a Cantonese voice. The
// voice lists are rebuilt from the backend on demand. A voice that reads romanization speaks
// words from their dictionary readings (see TSpeechReadingSource); a voice that reads characters
// gets the characters. Speech is asynchronous: nothing here waits for it.
class TSpeechEngine {
public:
    // Fills both voice lists and clears SpeechVoiceSet. `backend` and `settings` must outlive
    // the engine.
    TSpeechEngine(TSpeechBackend& backend, TSpeechSettings& settings);

    const QList<TSpeechVoice>& MandVoices() const { return fMandVoices; }
    const QList<TSpeechVoice>& CantVoices() const { return fCantVoices; }
    void RefreshMandVoices();
    void RefreshCantVoices();
    void RefreshVoices();
    // The voice of the language named `voiceName` (case-insensitive), else the first; nullptr
    // when the language has no voice.
    const TSpeechVoice* FindVoice(const QString& voiceName, bool isMandarin) const;
    // The voice set last, if any.
    const TSpeechVoice* CurrentVoice() const { return fCurrentVoice ? &*fCurrentVoice : nullptr; }

    // The readings for romanization-reading voices; nullptr (the default) speaks characters as
    // they are. Not owned.
    void SetReadingSource(const TSpeechReadingSource* source) { fReadingSource = source; }
    const TSpeechReadingSource* ReadingSource() const { return fReadingSource; }

    // Sets the named voice of the language (or its first voice when the name is unknown) and
    // tests whether it speaks from readings (SpeechVoiceHasPinyin). False when the language has
    // no voice or the voice cannot be loaded. Rate and volume are applied in every case.
    [[nodiscard]] bool SetVoice(const QString& VoiceName, int Speed, int Volume, bool IsMandarin);
    // Speaks text with the named voice, setting it when it is not the current one. False only
    // when no voice could be set; a text that the voice refuses is retried as plain characters.
    [[nodiscard]] bool SpeakText(const QString& TextToSpeak, const QString& VoiceName, int Speed, int Volume,
                                 bool Mandarin, bool Purge);
    // Speaks text with the voice, speed and volume of the settings, in the language of the
    // current scheme, dropping earlier speech.
    [[nodiscard]] bool Speak(const QString& TextToSpeak);
    // Whether the platform can speak at all: a silent test utterance.
    [[nodiscard]] bool SpeechAvailable();
    // Runs the availability test once per engine, storing the answer in the settings and
    // switching speech off when it is unavailable. Answers the stored availability.
    bool TestAvailabilityOnce();
    // Speaks a dictionary word in Mandarin or Cantonese with the configured voice. When no voice
    // can be set up, asks whether to open the speech settings.
    TSpeakWordResult SpeakDictWord(const TSpeechWord& word, bool mandarin);
    // The user's "Enable Speech" switch. Switching on while speech is unavailable warns and
    // leaves it off. Answers the new state.
    bool EnableSpeech(bool enabled);
    // Synthesises text into memory as SpeakText would speak it.
    [[nodiscard]] bool SynthesizeText(const QString& TextToSpeak, const QString& VoiceName, int Speed,
                                      int Volume, bool Mandarin, TSpeechAudio& audio);
    // Drops the speech queued or playing.
    void Purge() { fBackend.Purge(); }

    TSpeechBackend& Backend() { return fBackend; }

private:
    // Text to speak, and optionally its stored reading for a voice that reads romanization.
    struct TUtterance {
        QString Text;
        QString StoredReading;
    };

    bool PrepareVoice(const QString& voiceName, int speed, int volume, bool mandarin);
    QString SpokenFor(const TUtterance& utterance) const;
    bool SpeakUtterance(const TUtterance& utterance, const QString& voiceName, int speed, int volume,
                        bool mandarin, bool purge);
    TUtterance WordUtterance(const TSpeechWord& word) const;

    TSpeechBackend& fBackend;
    TSpeechSettings& fSettings;
    const TSpeechReadingSource* fReadingSource = nullptr;
    QList<TSpeechVoice> fMandVoices;
    QList<TSpeechVoice> fCantVoices;
    std::optional<TSpeechVoice> fCurrentVoice;
    bool fAvailabilityTested = false;
};

} // namespace qv
