#pragma once

// Reading the text of one source file: size checks, bzip2, UTF-8, and walking the lines.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace qv::mkdata {

// Source files are a few megabytes; anything far beyond that is not a source we know.
inline constexpr qsizetype kMaxSourceFileBytes = 256 * 1024 * 1024;
// The decompressed text of a .bz2 source is bounded as well, so a damaged or hostile stream
// cannot make us allocate without end.
inline constexpr qsizetype kMaxDecompressedBytes = 512 * 1024 * 1024;

// What reading one source file gave.
struct TSourceReadResult {
    QString fPath;
    bool fFound = false;    // the file exists
    bool fRead = false;     // it was opened and its text decoded
    bool fComplete = false; // nothing was cut off (the bz2 stream ended, the JS string was closed, ...)
    qsizetype fEntries = 0; // lines taken into entries
    qsizetype fSkipped = 0; // damaged lines skipped
    QString fMessage;       // why the file was not read, or what is missing from it

    // The file was read completely; damaged lines may still have been skipped.
    [[nodiscard]] bool Ok() const { return fFound && fRead && fComplete; }
};

// Reads a whole file, refusing one larger than kMaxSourceFileBytes. Sets fPath, fFound and, on
// failure, fMessage.
[[nodiscard]] bool ReadSourceBytes(const QString& path, QByteArray& bytes, TSourceReadResult& result);

// Decompresses bzip2 data (one stream or several in a row) into `out`, at most `maxOut` bytes.
// Returns false when nothing could be decoded. `complete` is false when the data is damaged or
// cut off, or the limit was reached; `out` then holds what was decoded up to there.
[[nodiscard]] bool DecompressBz2(const QByteArray& in, QByteArray& out, qsizetype maxOut, bool& complete,
                                 QString& message);

// Reads a UTF-8 text file, decompressing it first when it is bzip2 data ("BZh" magic). A byte
// order mark is dropped; when the text was cut off, the incomplete last line is dropped and
// counted as skipped. Sets fFound, fRead and fComplete.
[[nodiscard]] bool ReadSourceText(const QString& path, QString& text, TSourceReadResult& result);

// A line that cannot be trusted: it holds bytes that were not UTF-8 (decoded as U+FFFD) or NUL.
bool IsDamagedText(QStringView text);

// Walks the lines of a text; LF, CR LF and CR all end a line (the line excludes them).
class TLineCursor {
public:
    explicit TLineCursor(QStringView text) : fText(text) {}
    bool Next(QStringView& line);

private:
    QStringView fText;
    qsizetype fPos = 0;
};

} // namespace qv::mkdata
