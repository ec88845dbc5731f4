#pragma once

#include "core/services/speech_backend.h"

#include <QByteArray>

namespace qv {

// The audio as a RIFF WAVE file: PCM, mono, 16-bit, little-endian. Empty when the audio has no
// sample rate or is too long for the format's 32-bit sizes.
QByteArray WavFileBytes(const TSpeechAudio& audio);

} // namespace qv
