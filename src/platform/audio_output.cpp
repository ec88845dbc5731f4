/*
 * Plays mono native-endian 16-bit samples through a PulseAudio simple playback stream, which is
 * opened on the first Play and kept while the sample rate stays the same. Samples are written in
 * 50 ms chunks, with the cancel callback checked before each one. A cancel flushes the buffered
 * sound and still counts as success, while a write or drain error closes the stream so that the
 * next Play opens a new one.
 */
#include "platform/audio_output.h"

#include <algorithm>
#include <pulse/error.h>
#include <pulse/simple.h>

namespace qv {

namespace {

// Written in pieces of 50 ms, with about 100 ms buffered in the server, so that a purge stops
// the sound almost at once.
constexpr int kChunkMs = 50;
constexpr int kBufferMs = 100;

QString PulseError(int code)
{
    return QStringLiteral("no audio output: ") + QString::fromUtf8(pa_strerror(code));
}

} // namespace

TPulseAudioOutput::~TPulseAudioOutput()
{
    Close();
}

bool TPulseAudioOutput::Open(int sampleRate, QString& error)
{
    // When the rate is the same, the open stream is reused.
    if (fStream && fSampleRate == sampleRate)
        return true;
    Close();
    pa_sample_spec sampleFormat{};
    sampleFormat.format = PA_SAMPLE_S16NE;
    sampleFormat.rate = quint32(sampleRate);
    sampleFormat.channels = 1;
    pa_buffer_attr buffer{};
    // quint32(-1) lets the server choose these values.
    buffer.maxlength = quint32(-1);
    // This is the number of bytes in 100 ms of 2-byte mono samples: at 22050 Hz, 22050 × 2 × 100 /
    // 1000 = 4410.
    buffer.tlength = quint32(sampleRate * 2 * kBufferMs / 1000);
    buffer.prebuf = quint32(-1);
    buffer.minreq = quint32(-1);
    buffer.fragsize = quint32(-1);
    int code = 0;
    fStream = pa_simple_new(nullptr, "Quorvel", PA_STREAM_PLAYBACK, nullptr, "Speech", &sampleFormat, nullptr,
                            &buffer, &code);
    if (!fStream) {
        error = PulseError(code);
        return false;
    }
    fSampleRate = sampleRate;
    return true;
}

void TPulseAudioOutput::Close()
{
    if (fStream)
        pa_simple_free(fStream);
    fStream = nullptr;
    fSampleRate = 0;
}

bool TPulseAudioOutput::Play(const qint16* samples, std::size_t count, int sampleRate,
                             const TCancelled& cancelled, QString& error)
{
    // A non-positive rate fails without setting error.
    if (sampleRate <= 0)
        return false;
    if (!Open(sampleRate, error))
        return false;
    // This is the number of samples in 50 ms, for example 1102 at 22050 Hz.
    const std::size_t chunk = std::size_t(sampleRate) * kChunkMs / 1000;
    int code = 0;
    for (std::size_t done = 0; done < count;) {
        if (cancelled()) {
            pa_simple_flush(fStream, &code);
            return true;
        }
        const std::size_t part = std::min(chunk, count - done);
        if (pa_simple_write(fStream, samples + done, part * sizeof(qint16), &code) < 0) {
            error = PulseError(code);
            Close();
            return false;
        }
        done += part;
    }
    // Drain blocks until the server has played everything, which is why Play returns only after
    // the sound ends.
    if (pa_simple_drain(fStream, &code) < 0) {
        error = PulseError(code);
        Close();
        return false;
    }
    return true;
}

} // namespace qv
