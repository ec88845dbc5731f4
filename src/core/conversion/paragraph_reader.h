#pragma once

// Running text read from a device a paragraph at a time, so that work over text of any size holds
// one paragraph in memory.

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace qv {

// Reads UTF-8 text and hands it out a paragraph at a time. A paragraph ends after a line feed,
// which it keeps. A line longer than the limit is cut where a run of Chinese characters begins or
// ends, else inside a run at a multiple of the engine's piece length from the paragraph's start
// (TAnnotationStream carries the run over, so its words stay those of the whole line), else (text
// without Chinese) after the last space or at the limit, never between the two halves of a
// surrogate pair.
class TParagraphReader {
public:
    static constexpr qsizetype kDefaultLimit = 16 * 1024;

    explicit TParagraphReader(QIODevice& device, qsizetype limit = kDefaultLimit);

    // The next paragraph; false at the end of the input or when reading failed (Failed()).
    [[nodiscard]] bool Next(QString& paragraph);
    // A read error of the device; what came before it was handed out.
    [[nodiscard]] bool Failed() const { return fFailed; }

private:
    void ReadBlock();
    [[nodiscard]] qsizetype CutPosition() const;

    QIODevice& fDevice;
    qsizetype fLimit;
    QByteArray fPending; // the start of a UTF-8 sequence that the next block completes
    QString fBuffer;     // decoded text not handed out yet, from fStart on
    qsizetype fStart = 0;
    bool fAtEnd = false;
    bool fFailed = false;
};

// Where a paragraph of `text` longer than `limit` is cut (see TParagraphReader): a position in
// 1..limit. Runs of Chinese characters are handed to the engine in pieces of `piece` characters.
[[nodiscard]] qsizetype ParagraphCut(QStringView text, qsizetype limit, qsizetype piece);

} // namespace qv
