#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace qv {

enum class TSpeechLanguage { Mandarin, Cantonese };

// One installed voice.
struct TSpeechVoice {
    QString Name; // shown to the user and stored in the settings
    QString Id;   // what the backend selects the voice by
    TSpeechLanguage Language = TSpeechLanguage::Mandarin;
    // The voice reads romanization with tone digits (Pinyin for Mandarin, Jyutping for
    // Cantonese) rather than Chinese characters; words are then spoken from their readings.
    bool ReadsRomanization = false;
};

// Synthesised speech in memory: mono, signed 16-bit samples.
struct TSpeechAudio {
    int SampleRate = 0;
    std::vector<qint16> Samples;

    double Seconds() const { return SampleRate > 0 ? double(Samples.size()) / SampleRate : 0.0; }
};

// The platform's speech synthesiser. Rate runs from -10 (slowest) to 10 (fastest) with 0 the
// voice's normal speed; volume from 0 to 100. Speaking never blocks the caller: speech is
// synthesised and played on the backend's own thread. Failures are answered by results and
// never thrown.
class TSpeechBackend {
public:
    using TErrorHandler = std::function<void(const QString& message)>;

    virtual ~TSpeechBackend() = default;

    // False when the synthesiser could not be started; everything else then fails softly.
    virtual bool IsReady() const = 0;
    // The installed voices of `language`, the most useful first; empty when there are none.
    virtual QList<TSpeechVoice> Voices(TSpeechLanguage language) = 0;
    // Makes `voice` the voice of the speech started after it. False when it cannot be loaded.
    [[nodiscard]] virtual bool SelectVoice(const TSpeechVoice& voice) = 0;
    virtual void SetRate(int rate) = 0;
    virtual void SetVolume(int volume) = 0;
    // Starts speaking `text` with the current voice, rate and volume and returns at once. With
    // `purge` the speech still queued or playing is dropped first; otherwise the text follows
    // it. False when the speech could not be started. A failure while playing (no audio output)
    // is reported to the error handler, not here.
    [[nodiscard]] virtual bool SpeakAsync(const QString& text, bool purge) = 0;
    // Drops the speech queued or playing.
    virtual void Purge() = 0;
    // Synthesises `text` with the current voice, rate and volume into `audio` and waits for it.
    [[nodiscard]] virtual bool Synthesize(const QString& text, TSpeechAudio& audio) = 0;
    // Waits until the queued speech has been played or dropped; false when `timeoutMs` ran out.
    // For callers without an event loop (the command line).
    virtual bool WaitUntilIdle(int timeoutMs) = 0;
    // The last failure while playing, empty when there was none since the last call.
    virtual QString TakeLastError() = 0;
    // `handler` is called on the thread that created the backend (through its event loop)
    // whenever speech could not be played.
    virtual void SetErrorHandler(TErrorHandler handler) = 0;
};

// The backend of a machine without speech: no voices, nothing can be spoken.
class TNoSpeechBackend final : public TSpeechBackend {
public:
    bool IsReady() const override { return false; }
    QList<TSpeechVoice> Voices(TSpeechLanguage) override { return {}; }
    bool SelectVoice(const TSpeechVoice&) override { return false; }
    void SetRate(int) override {}
    void SetVolume(int) override {}
    bool SpeakAsync(const QString&, bool) override { return false; }
    void Purge() override {}
    bool Synthesize(const QString&, TSpeechAudio&) override { return false; }
    bool WaitUntilIdle(int) override { return true; }
    QString TakeLastError() override { return {}; }
    void SetErrorHandler(TErrorHandler) override {}
};

// The speech backend the core uses: the installed one, or TNoSpeechBackend.
TSpeechBackend& SpeechBackend();
// Installs `backend` (not owned); nullptr restores the silent default.
void SetSpeechBackend(TSpeechBackend* backend);
TSpeechBackend* InstalledSpeechBackend();

} // namespace qv
