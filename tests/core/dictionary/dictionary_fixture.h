#pragma once

// A small dictionary built in the test through the block writer.

#include "core/dictionary/dictionary.h"
#include "core/qstring_printer.h"
#include "core/settings/options.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

namespace qv::test {

// A fresh settings object, with default values, while it lives; tests set the values the
// dictionary reads through Options(). The test program points the settings at a temporary
// folder (settings_environment.cpp), so nothing reads or writes the user's own settings.
class TTestSettings {
public:
    TTestSettings() { ResetOptions(); }
    ~TTestSettings() { ResetOptions(); }
    TTestSettings(const TTestSettings&) = delete;
    TTestSettings& operator=(const TTestSettings&) = delete;
};

struct TTestWord {
    QString Simp;
    QString Trad;
    QString Mand;
    QString Cant;
    int Rank = 0;
    std::uint32_t Freq = 0;
    std::uint8_t SegFreq = 0; // segmentation hints (SegFreqAbove1, SegSpecSuffix, ...)
    std::uint8_t SegSpec = 0;
};

inline int AddWord(TDictionary& Dict, const TTestWord& Word, int Level = 0, int Flags = 0)
{
    TChinWordData data;
    data.Simplified = Word.Simp;
    data.Traditional = Word.Trad;
    data.Mandarin = Word.Mand;
    data.Cantonese = Word.Cant;
    data.Rank = Word.Rank;
    data.Frequency = Word.Freq;
    data.SegFreq = Word.SegFreq;
    data.SegSpec = Word.SegSpec;
    data.Level = std::uint8_t(Level);
    data.Flags = std::uint8_t(Flags);
    return Dict.AppendWordRecord(data);
}

inline int AddDef(TDictionary& Dict, int Language, const QString& Text, const QString& Notes = QString(),
                  int POSID = 0, int Rank = 0, int Flags = 0)
{
    TDefsData data;
    data.Language = std::uint8_t(Language);
    data.DefText = Text;
    data.Notes = Notes;
    data.POSID = std::uint8_t(POSID);
    data.Rank = Rank;
    data.Flags = std::uint8_t(Flags);
    return Dict.AppendDefRecord(data);
}

} // namespace qv::test
