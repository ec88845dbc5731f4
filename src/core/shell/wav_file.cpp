/*
 * Serializes speech samples as a 44-byte WAVE header followed by 16-bit PCM data, through two
 * helpers that append integers in little-endian byte order.
 */
#include "core/shell/wav_file.h"

#include <QtEndian>
#include <limits>

namespace qv {

namespace {

void AppendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void AppendU16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

constexpr quint32 kHeaderBytes = 44;

} // namespace

QByteArray WavFileBytes(const TSpeechAudio& audio)
{
    if (audio.SampleRate <= 0)
        return {};
    const quint64 dataBytes = quint64(audio.Samples.size()) * 2;
    // The RIFF size field holds 36 plus the data bytes and must fit in 32 bits; e.g. 1,000 samples
    // give 2,000 data bytes and a RIFF size of 2,036.
    if (dataBytes > std::numeric_limits<quint32>::max() - kHeaderBytes)
        return {};
    QByteArray out;
    out.reserve(qsizetype(kHeaderBytes + dataBytes));
    out.append("RIFF", 4);
    AppendU32(out, quint32(36 + dataBytes));
    out.append("WAVEfmt ", 8);
    AppendU32(out, 16); // size of the format chunk
    AppendU16(out, 1);  // PCM
    AppendU16(out, 1);  // mono
    AppendU32(out, quint32(audio.SampleRate));
    AppendU32(out, quint32(audio.SampleRate) * 2); // bytes per second
    AppendU16(out, 2);                             // bytes per frame
    AppendU16(out, 16);                            // bits per sample
    out.append("data", 4);
    AppendU32(out, quint32(dataBytes));
    for (qint16 sample : audio.Samples)
        AppendU16(out, quint16(sample));
    return out;
}

} // namespace qv
