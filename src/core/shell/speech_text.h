#pragma once

#include "core/services/speech_backend.h"

#include <QString>
#include <QStringView>

namespace qv {

class TSpeechReadingSource;

// A Chinese character as the speech texts count them: U+4E00 to U+9FBB.
bool IsSpeechChineseChar(QChar c);
bool HasSpeechChineseChar(QStringView text);
// True when `text` is not empty and every character is a Chinese character.
bool IsAllSpeechChinese(QStringView text);

// A stored reading in the form a romanization-reading voice reads: Mandarin Pinyin with the
// tone digit kept on each syllable ("yin2 hang2"; hyphens, underscores, middle-dot and ellipsis
// marks become spaces, letters lower case, "ü" as "v"); Cantonese converted to Jyutping by the
// reading source. Empty when there is nothing to read or no conversion.
QString ReadingForVoice(QStringView stored, TSpeechLanguage language, const TSpeechReadingSource* source);

// The text that a voice gets for `text`.
struct TSpokenText {
    QString Text;
    // Every Chinese character was turned into a reading (always true for a character voice).
    bool FullyRead = true;
};

// For a voice that reads characters the text stays as it is. For a voice that reads
// romanization every run of Chinese characters is cut into words and each word replaced by its
// reading; words without a reading (or all of them, without a source) stay as characters.
TSpokenText ComposeSpokenText(QStringView text, TSpeechLanguage language, bool voiceReadsRomanization,
                              const TSpeechReadingSource* source);

} // namespace qv
