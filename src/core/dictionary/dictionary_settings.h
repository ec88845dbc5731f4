#pragma once

// The settings that the dictionary reads, gathered in one record so that every part of the
// dictionary reads them the same way.

#include <QString>

namespace qv {

class TQVOptions;

struct TDictSettings {
    int YiBuTones = 1;        // 0 raw readings, 1 changed tones of 一/不, 2 dictionary tones
    QString UserDefFlag1Char; // display marks of the definition user flags
    QString UserDefFlag2Char;
    int LastCantRomScheme = 21; // the Cantonese scheme last used (orders the Cantonese index)

    static TDictSettings FromOptions(const TQVOptions& Options);
};

// The values in force now: FromOptions over the settings object.
TDictSettings CurrentDictSettings();

} // namespace qv
