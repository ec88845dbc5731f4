#pragma once

#include "core/services/speech_backend.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace qv {

// Where the speech engine gets the readings of Chinese words. A voice that reads romanization
// (the Pinyin and Jyutping voices) cannot be trusted with characters: it guesses one reading
// per character and reads 行 in 银行 as "xing2". So the engine cuts Chinese text into words
// and speaks each from the reading the dictionary stores for it.
//
// The dictionary implements this interface: the cutting is its word segmentation, the readings
// are its entries' stored readings, and the Cantonese conversion is the romanization module's
// Yale-to-Jyutping conversion. Without a reading source the engine speaks characters as they are.
class TSpeechReadingSource {
public:
    virtual ~TSpeechReadingSource() = default;

    // Cuts a run of Chinese characters into words, in order; the words joined give the run back.
    virtual QStringList CutIntoWords(QStringView chinese) const = 0;
    // The stored reading of one word: Mandarin as Pinyin with tone digits 1-5 separated by
    // spaces ("yin2 hang2", "v" for ü), Cantonese as Yale with tone digits 1-6. Empty when the
    // word is unknown.
    virtual QString WordReading(QStringView word, TSpeechLanguage language) const = 0;
    // A stored Cantonese reading (Yale with tone digits) as Jyutping with tone digits, the form
    // the Cantonese reading voice reads ("ngan4 hong4"). Empty when it cannot be converted.
    virtual QString CantoneseForVoice(QStringView yale) const = 0;
};

} // namespace qv
