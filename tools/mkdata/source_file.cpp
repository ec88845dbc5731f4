/*
 * Turns a source file on disk into decoded text and lines. ReadSourceBytes checks that the file
 * exists, checks its size and loads the bytes. ReadSourceText then decompresses bzip2 data through
 * DecompressBz2, which runs DecompressStream over streams that follow one another. It also drops a
 * UTF-8 byte order mark and decodes UTF-8, recording in TSourceReadResult whether the text is
 * complete. TLineCursor hands out line views over that text, and IsDamagedText flags lines holding
 * U+FFFD or NUL.
 */
#include "mkdata/source_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bzlib.h>
#include <climits>

namespace qv::mkdata {

bool ReadSourceBytes(const QString& path, QByteArray& bytes, TSourceReadResult& result)
{
    // The path is recorded first so that every failure still says which file it was.
    result.Path = path;
    const QFileInfo info(path);
    // A directory at the path counts as not found.
    result.Found = info.exists() && info.isFile();
    if (!result.Found) {
        result.Message = QStringLiteral("file not found");
        return false;
    }
    if (info.size() > kMaxSourceFileBytes) {
        result.Message = QStringLiteral("file too large for a source (%1 bytes)").arg(info.size());
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Message = QStringLiteral("cannot open: ") + file.errorString();
        return false;
    }
    // The size was checked above; reading no more than it keeps a file that grows meanwhile bounded.
    bytes = file.read(std::min<qint64>(file.size(), kMaxSourceFileBytes));
    if (file.error() != QFileDevice::NoError) {
        result.Message = QStringLiteral("cannot read: ") + file.errorString();
        // Cleared so that a caller never works on a partial read.
        bytes.clear();
        return false;
    }
    return true;
}

namespace {

// Runs one bzip2 stream from `in` at `offset`; appends to `out`. Returns the libbz2 result of the
// last call and advances `offset` past the input consumed.
int DecompressStream(const QByteArray& in, qsizetype& offset, QByteArray& out, qsizetype maxOut)
{
    // Zero-initialised so the allocator fields are null and libbz2 uses its default allocator.
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) {
        return BZ_MEM_ERROR;
    }
    char buffer[1 << 16];
    const qsizetype available = in.size() - offset;
    stream.next_in = const_cast<char*>(in.constData() + offset);
    // avail_in is an unsigned count, so the input handed over is capped at UINT_MAX; DecompressBz2
    // turns away larger input before getting here.
    stream.avail_in = static_cast<unsigned>(std::min<qsizetype>(available, UINT_MAX));
    int rc = BZ_OK;
    // Goes on while libbz2 returns BZ_OK; BZ_STREAM_END ends the stream and any other code is
    // passed back to the caller.
    while (rc == BZ_OK) {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        rc = BZ2_bzDecompress(&stream);
        const qsizetype produced = qsizetype(sizeof buffer) - stream.avail_out;
        // Output is cut at the limit: with maxOut 100 and 90 bytes already stored, only 10 more
        // are appended and the result becomes BZ_OUTBUFF_FULL.
        if (out.size() + produced > maxOut) {
            out.append(buffer, maxOut - out.size());
            rc = BZ_OUTBUFF_FULL;
            break;
        }
        out.append(buffer, produced);
        // With no input left and nothing produced, the stream cannot finish; without this check
        // the loop would keep calling libbz2 without progress.
        if (rc == BZ_OK && stream.avail_in == 0 && produced == 0) {
            rc = BZ_UNEXPECTED_EOF; // the input ran out before the stream's end
        }
    }
    // Measured from avail_in, so offset lands just past this stream and the next stream can begin
    // there.
    offset += available - stream.avail_in;
    BZ2_bzDecompressEnd(&stream);
    return rc;
}

} // namespace

bool DecompressBz2(const QByteArray& in, QByteArray& out, qsizetype maxOut, bool& complete, QString& message)
{
    out.clear();
    complete = false;
    qsizetype offset = 0;
    // Checked up front because each stream's input is passed to libbz2 as an unsigned count.
    if (in.size() > UINT_MAX) {
        message = QStringLiteral("compressed data too large");
        return false;
    }
    while (offset < in.size()) {
        const int rc = DecompressStream(in, offset, out, maxOut);
        if (rc != BZ_STREAM_END) {
            message = rc == BZ_OUTBUFF_FULL     ? QStringLiteral("decompressed text exceeds the size limit")
                      : rc == BZ_UNEXPECTED_EOF ? QStringLiteral("bzip2 data cut off")
                                                : QStringLiteral("damaged bzip2 data (error %1)").arg(rc);
            // A failure after some output still returns true, with complete false, so the caller
            // can keep the decoded part; with nothing decoded it returns false.
            return !out.isEmpty();
        }
        // Another stream may follow (as pbzip2 writes them); anything else is trailing junk.
        if (!in.mid(offset, 3).startsWith("BZh")) {
            break;
        }
    }
    complete = true;
    return true;
}

bool ReadSourceText(const QString& path, QString& text, TSourceReadResult& result)
{
    QByteArray bytes;
    if (!ReadSourceBytes(path, bytes, result)) {
        return false;
    }
    bool complete = true;
    // Compression is recognised only by the magic at the start of the data, never by the file
    // name.
    if (bytes.startsWith("BZh")) {
        QByteArray plain;
        QString message;
        if (!DecompressBz2(bytes, plain, kMaxDecompressedBytes, complete, message)) {
            result.Message = message;
            return false;
        }
        if (!complete) {
            result.Message = message;
            // The last line was cut in the middle: drop it.
            const qsizetype lastEnd = plain.lastIndexOf('\n');
            // Keeps up to and including the last newline: decoded "a\nb\ncu" becomes "a\nb\n";
            // with no newline nothing remains.
            plain.truncate(lastEnd < 0 ? 0 : lastEnd + 1);
            ++result.Skipped;
        }
        bytes = std::move(plain);
    }
    // Done after decompression, so a byte order mark inside a compressed file is dropped too.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    text = QString::fromUtf8(bytes);
    result.Read = true;
    // Stays true for plain files and for bzip2 data that ended properly.
    result.Complete = complete;
    return true;
}

bool IsDamagedText(QStringView text)
{
    for (const QChar c : text) {
        // fromUtf8 decodes invalid byte sequences as U+FFFD, so those characters and NUL mark the
        // line.
        if (c == QChar::ReplacementCharacter || c.unicode() == 0) {
            return true;
        }
    }
    return false;
}

bool TLineCursor::Next(QStringView& line)
{
    if (fPos >= fText.size()) {
        return false;
    }
    qsizetype end = fPos;
    while (end < fText.size() && fText[end] != u'\n' && fText[end] != u'\r') {
        ++end;
    }
    line = fText.mid(fPos, end - fPos);
    // A CR directly followed by LF is one line end, and a lone CR or LF is one too: "a\r\nb" gives
    // "a" and "b", while "a\n\nb" gives an empty line between them.
    if (end < fText.size() && fText[end] == u'\r' && end + 1 < fText.size() && fText[end + 1] == u'\n') {
        ++end;
    }
    // After a final line end fPos equals the size, so no empty trailing line is produced and the
    // next call returns false.
    fPos = end + 1;
    return true;
}

} // namespace qv::mkdata
