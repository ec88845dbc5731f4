#pragma once

// Reading the text of one source file: size checks, bzip2, UTF-8, and walking the lines.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace qv::mkdata {

// Source files are a few megabytes; anything far beyond that is not a source we know.
inline constexpr qsizetype kMaxSourceFileBytes = 256 * 1024 * 1024;
// The decompressed text of a .bz2 source is bounded as well, so a damaged or hostile stream
// cannot make us allocate without end.
inline constexpr qsizetype kMaxDecompressedBytes = 512 * 1024 * 1024;

// What reading one source file gave.
struct TSourceReadResult {
    QString Path;
    bool Found = false;    // the file exists
    bool Read = false;     // it was opened and its text decoded
    bool Complete = false; // nothing was cut off (the bz2 stream ended, the JS string was closed, ...)
    qsizetype Entries = 0; // lines taken into entries
    qsizetype Skipped = 0; // damaged lines skipped
    QString Message;       // why the file was not read, or what is missing from it

    // The file was read completely; damaged lines may still have been skipped.
    [[nodiscard]] bool Ok() const { return Found && Read && Complete; }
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

// How a source marks comments: not at all, by a "#" that starts the line, or by a "#" anywhere
// (the rest of the line is the comment and the remaining text is trimmed).
enum class TCommentStyle { None, LeadingHash, TrailingHash };

// Walks the remaining lines of a source that has one entry a line: blank lines and comments are
// passed over, every other line is given to `parse(line, entry)`; what parses is appended to
// `entries` and counted in fEntries, what does not is counted in fSkipped.
template <typename TEntry, typename TParse>
void ParseEntryLines(TLineCursor& lines, TCommentStyle comments, std::vector<TEntry>& entries,
                     TSourceReadResult& file, TParse&& parse)
{
    QStringView line;
    TEntry entry;
    while (lines.Next(line)) {
        if (comments == TCommentStyle::TrailingHash) {
            const qsizetype hash = line.indexOf(u'#');
            line = (hash >= 0 ? line.left(hash) : line).trimmed();
        }
        if (line.trimmed().isEmpty() || (comments == TCommentStyle::LeadingHash && line.startsWith(u'#'))) {
            continue;
        }
        if (parse(line, entry)) {
            entries.push_back(entry);
            ++file.Entries;
        } else {
            ++file.Skipped;
        }
    }
}

} // namespace qv::mkdata
