#pragma once

// What the engine's look-up structures over the dictionary were built from: the instance, the size
// of its block, its word count, its write counter and the file it was loaded from (held, so that
// a new load, which names its file afresh, is told apart even when it has the same size).

#include "core/dictionary/dictionary.h"

#include <QString>
#include <cstdint>

namespace qv {

struct TDictionaryState {
    const TDictionary* Dict = nullptr;
    int BytesUsed = -1;
    int WordCount = -1;
    std::uint64_t WriteCounter = 0;
    QString LoadedFile;

    [[nodiscard]] bool Matches(const TDictionary& dict) const
    {
        const QString& file = dict.LoadedFileName();
        return Dict == &dict && BytesUsed == dict.BytesUsed() && WordCount == dict.GetChinWordCount() &&
               WriteCounter == dict.WriteCounter() && LoadedFile.size() == file.size() &&
               LoadedFile.constData() == file.constData();
    }

    void Take(const TDictionary& dict)
    {
        Dict = &dict;
        BytesUsed = dict.BytesUsed();
        WordCount = dict.GetChinWordCount();
        WriteCounter = dict.WriteCounter();
        LoadedFile = dict.LoadedFileName();
    }
};

} // namespace qv
