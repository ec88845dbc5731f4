#pragma once

// The state of one SegmentChineseChars call, shared by its strategies. Each strategy either
// consumes text from the front and appends words, or leaves both untouched and fails.

#include "core/annotation/annotated_word.h"
#include "core/conversion/dict_word_cache.h"
#include "core/conversion/lookup_interfaces.h"
#include "core/dictionary/dictionary_types.h"

#include <QString>
#include <QStringView>
#include <array>

namespace qv {

class TSegmenter {
public:
    TSegmenter(TWordInfoArray& WordList, int WordCursor, const QString& SourceText,
               const TConvertDetails& SourceInfo, const TConvertDetails& TargetInfo);

    // Runs the cascade until the text is used up or the list is full; returns the cursor.
    int Run(QString PunctuationBefore, const QString& PunctuationAfter, bool AddSuffixes,
            bool SegMustBeInDict);

    // Limit: the patterns are matched against at most that many characters of the text (-1: all).
    bool SegmentByRomPatterns(const QString& PunctuationBefore, const QString& PunctuationAfter,
                              bool AddSuffixes, qsizetype Limit = -1);
    bool SegmentByCustomSegments(bool SegMustBeInDict);
    bool SegmentByLookahead(int MinFirstLength);
    bool SegmentSingleChar();
    bool SegmentBySuffixPattern(int StemLength, const QString& SuffixChars, const QString& SuffixRom,
                                const QString& SuffixDef);
    void LookUpPatternWord(TWordInfo& Word);

    [[nodiscard]] int Cursor() const { return fCursor; }

private:
    [[nodiscard]] QStringView Remaining() const { return QStringView(fText).mid(fPos); }
    [[nodiscard]] bool SourceSimplified() const { return fSource.CharSet == 1; }
    [[nodiscard]] TChinSortOrders SourceIndex() const
    {
        return SourceSimplified() ? cdxSimplified : cdxTraditional;
    }
    // The word ID of the characters (exact match in the source index), 0 when they are no word.
    [[nodiscard]] int DictWordID(QStringView Chars) const;
    [[nodiscard]] int DictWordID(QStringView Chars, TChinSortOrders Index) const;
    // The next free entry, cleared, or nullptr when the list is full.
    TWordInfo* Append();
    // Appends a dictionary word filled from its entry and consumes its characters.
    bool AppendDictWord(int Length, int WordID);
    bool SplitAroundSuffix(int Total, int StemLength, int SuffixLength);
    [[nodiscard]] bool NumeralBeginsLongerWord(const QList<QStringView>& SourceList,
                                               const QList<QStringView>& OtherList) const;

    // The walks of the word tree from places of the text, with the word IDs found along them: the
    // look-ahead at one place walks from the places after its first words, where the next
    // look-ahead starts again (kept by place; nothing changes the dictionary during the call).
    struct TWalkAt {
        qsizetype Pos = -1;
        TDictWordCache::TWalk Walk;
        std::array<int, TDictWordCache::kMaxWalk + 1> IDs{}; // -1 not resolved yet
    };
    TWalkAt& WalkAt(const TDictWordCache& Words, qsizetype Pos);
    int WordAt(const TDictWordCache& Words, TWalkAt& Walked, int Length);

    std::array<TWalkAt, 16> fWalks;
    TWordInfoArray& fList;
    int fCursor;
    QString fText;
    qsizetype fPos = 0;
    const TConvertDetails& fSource;
    const TConvertDetails& fTarget;
    const TPatternLookups* fLookups;
};

} // namespace qv
