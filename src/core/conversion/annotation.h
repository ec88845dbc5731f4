#pragma once

// Annotation of running text: every run of Chinese characters is cut into words and each word
// filled by the conversion engine; other text passes through. The output forms are written by
// the annotation writers (annotation_writer.h).

#include "core/annotation/annotated_word.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace qv {

struct TAnnotatedToken {
    bool IsWord = false; // a word of a Chinese run; else other text in `Text`
    QString Text;        // the characters as they stand in the source
    TWordInfo Word;      // filled words: items as in a conversion
    int WordID = 0;      // the dictionary entry the word was filled from, 0 when none
};

using TAnnotatedText = QList<TAnnotatedToken>;

} // namespace qv

// Its members (strings, numbers and flags) may be moved in memory as they are.
Q_DECLARE_TYPEINFO(qv::TAnnotatedToken, Q_RELOCATABLE_TYPE);

namespace qv {

// Runs of Chinese characters longer than this are handed to the engine in pieces, as its word list
// holds 100 words; the last word of a piece is cut again at the front of the next one, so that no
// word is split by the end of a piece.
inline constexpr qsizetype kAnnotationPiece = 100;

// Cuts the text into Chinese words and other text. With `FindWordIDs`, each word's dictionary entry
// is looked up (TAnnotatedToken::WordID); else WordID stays 0.
[[nodiscard]] TAnnotatedText AnnotateText(const QString& Text, const TConvertDetails& SourceInfo,
                                          const TConvertDetails& TargetInfo, bool FindWordIDs = true);

// Annotates text handed over a paragraph at a time into the words AnnotateText gives for the whole
// text. A paragraph that ends inside a run of Chinese characters (a long line cut short) keeps the
// run's last piece back and annotates it with the next paragraph, where the whole run would have
// its next piece.
class TAnnotationStream {
public:
    TAnnotationStream(const TConvertDetails& SourceInfo, const TConvertDetails& TargetInfo, bool FindWordIDs)
        : fSource(SourceInfo), fTarget(TargetInfo), fFindWordIDs(FindWordIDs)
    {
    }
    // The words of the text so far that what follows cannot change.
    [[nodiscard]] TAnnotatedText Add(const QString& Paragraph);
    // The words held back, at the end of the input.
    [[nodiscard]] TAnnotatedText Finish();

private:
    const TConvertDetails fSource;
    const TConvertDetails fTarget;
    const bool fFindWordIDs;
    QString fHeld; // the start of a run that the next paragraph continues (at most one piece)
};

// The word's reading in the target scheme, and its characters in the target set (else the source text).
[[nodiscard]] QString TokenReading(const TAnnotatedToken& Token, const TConvertDetails& TargetInfo);
[[nodiscard]] QString TokenChars(const TAnnotatedToken& Token, const TConvertDetails& TargetInfo);

} // namespace qv
