#pragma once

#include "core/services/speech_backend.h"
#include "platform/audio_output.h"

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace qv {

// Speech through the espeak-ng library. Text is synthesised to memory (the library's
// synchronous mode) on the backend's worker thread and then played through a TAudioOutput, so
// speaking never blocks the caller; the same synthesis serves Synthesize (WAV files, tests).
// A machine without audio output still synthesises: a failure to play goes to the error handler.
//
// Voices: Mandarin voices are the espeak-ng voices of the language cmn (the Pinyin-reading
// voice first, since the character voice knows few characters), Cantonese voices those of yue
// (the character voice first; the Jyutping voice needs readings). Rate -10..10 maps to words per
// minute around the library's normal 175 (each step of 10 triples the speed, within 80..450);
// volume 0..100 maps to the library's volume, 100 being its normal loudness.
//
// The library keeps one synthesiser per process, started by the first backend and kept to the
// end of the process; backends share it under a lock.
class TEspeakBackend final : public QObject, public TSpeechBackend {
    Q_OBJECT
public:
    // Speech is the longest that one utterance may give (ten minutes); the rest is cut off.
    static constexpr int MaxSpeechSeconds = 600;
    // Longer texts are refused.
    static constexpr qsizetype MaxTextLength = 100000;

    // `output`: where speech is played; the default plays through the sound server.
    explicit TEspeakBackend(std::unique_ptr<TAudioOutput> output = nullptr, QObject* parent = nullptr);
    ~TEspeakBackend() override;

    bool IsReady() const override { return fSampleRate > 0; }
    QList<TSpeechVoice> Voices(TSpeechLanguage language) override;
    [[nodiscard]] bool SelectVoice(const TSpeechVoice& voice) override;
    void SetRate(int rate) override;
    void SetVolume(int volume) override;
    [[nodiscard]] bool SpeakAsync(const QString& text, bool purge) override;
    void Purge() override;
    [[nodiscard]] bool Synthesize(const QString& text, TSpeechAudio& audio) override;
    bool WaitUntilIdle(int timeoutMs) override;
    QString TakeLastError() override;
    void SetErrorHandler(TErrorHandler handler) override { fErrorHandler = std::move(handler); }

    // The library's words per minute for a rate of -10..10.
    static int WordsPerMinute(int rate);

private:
    struct TJob {
        QString Text;
        QByteArray Voice;
        int Rate = 0;
        int Volume = 100;
        quint64 Generation = 0;
    };

    TJob MakeJob(const QString& text) const;
    void RunWorker();
    void PlayJob(const TJob& job);
    void ReportError(const QString& message);

    int fSampleRate = 0;
    std::unique_ptr<TAudioOutput> fOutput;
    TErrorHandler fErrorHandler;

    mutable std::mutex fStateMutex; // guards everything below
    QByteArray fVoice;
    int fRate = 0;
    int fVolume = 100;
    std::deque<TJob> fQueue;
    bool fBusy = false;
    bool fStopping = false;
    QString fLastError;
    std::condition_variable fWake;
    std::condition_variable fIdle;
    std::atomic<quint64> fGeneration{0}; // raised by every purge
    std::thread fWorker;
};

} // namespace qv
