#pragma once

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <functional>

struct pa_simple;

namespace qv {

// Plays synthesised speech. Called on the speech backend's own thread only.
class TAudioOutput {
public:
    using TCancelled = std::function<bool()>;

    virtual ~TAudioOutput() = default;
    // Plays mono 16-bit samples and returns when they have been played, or early once
    // `cancelled` answers true (the rest is dropped). False with `error` set when there is no
    // audio output or playing failed.
    virtual bool Play(const qint16* samples, std::size_t count, int sampleRate, const TCancelled& cancelled,
                      QString& error) = 0;
};

// Plays through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio service). On a
// machine without one, Play fails with the server's message.
class TPulseAudioOutput final : public TAudioOutput {
public:
    TPulseAudioOutput() = default;
    ~TPulseAudioOutput() override;
    TPulseAudioOutput(const TPulseAudioOutput&) = delete;
    TPulseAudioOutput& operator=(const TPulseAudioOutput&) = delete;

    bool Play(const qint16* samples, std::size_t count, int sampleRate, const TCancelled& cancelled,
              QString& error) override;

private:
    bool Open(int sampleRate, QString& error);
    void Close();

    pa_simple* fStream = nullptr;
    int fSampleRate = 0;
};

} // namespace qv
