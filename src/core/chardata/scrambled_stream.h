#pragma once

#include "core/chardata/data_keys.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>

class QFile;
class QSaveFile;

namespace qv {

// A data file whose payload is scrambled. The file holds a plain header (BOF), then, scrambled
// with a 256-byte key, P random bytes (1 <= P <= 112, none equal to the start marker), the start
// marker, the caller's payload and 113 - P random end bytes (each 1 to 112). The byte at file
// offset N + k (N = header length) is stored as plain XOR key[k mod 256].
//
// Callers use it as a random-access QIODevice: after Create the position is at the first payload
// byte. Reading may move back (or forward) freely; the key index follows the position. Writing is
// strictly sequential. A file opened for creation is written to a temporary file beside the
// target and only replaces the target when Finish succeeds, so a failed save loses nothing.
class TQVEncryptedFileStream : public QIODevice {
public:
    // The two open modes: read-only, and create (replace) the file.
    static constexpr quint16 fmOpenRead = 0;
    static constexpr quint16 fmCreate = 0xFF00;
    // Start and end padding together.
    static constexpr int PaddingBytes = 113;
    static constexpr int MaxStartPadding = 112;
    // The transform works through chunks of this size.
    static constexpr qint64 ChunkSize = 16384;

    TQVEncryptedFileStream();
    ~TQVEncryptedFileStream() override;
    TQVEncryptedFileStream(const TQVEncryptedFileStream&) = delete;
    TQVEncryptedFileStream& operator=(const TQVEncryptedFileStream&) = delete;

    // Opens (fmOpenRead) or creates (fmCreate) the file. Reading takes length(bof) bytes as the
    // header, without comparing them, and skips the start padding. Fails (false, errorString())
    // when the file cannot be opened or the mode is unknown; nothing is created or changed then.
    [[nodiscard]] bool Create(const QString& fileName, quint16 mode, const TCryptKey& key,
                              const QByteArray& bof);

    qint64 Read(char* buffer, qint64 count) { return read(buffer, count); }
    qint64 Write(const char* buffer, qint64 count) { return write(buffer, count); }

    // The header: as given to Create when writing, as read from the file when reading.
    const QByteArray& BOF() const { return fBOF; }
    // Random bytes between the header and the start marker.
    int FileStartPaddingBytes() const { return fFileStartPaddingBytes; }
    // The mode the stream was opened with.
    quint16 Mode() const { return fOpenMode; }
    // Reading: whether the start marker was found within the first 113 bytes after the header.
    // When it was not (wrong key or not such a file), the payload is taken to start after them.
    bool StartMarkerFound() const { return fStartMarkerFound; }

    // Creating: writes the end padding and puts the file in place of the target. False when any
    // write failed; the target is then left as it was. Reading: closes the file.
    [[nodiscard]] bool Finish();
    // Creating: closes without writing the file; an existing target stays as it was.
    void Abort();

    bool seek(qint64 pos) override;
    qint64 size() const override;
    bool isSequential() const override { return false; }
    // Finishes the file (see Finish) and closes it; destroying the stream does the same.
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    [[nodiscard]] bool OpenForReading(const QString& fileName);
    [[nodiscard]] bool OpenForCreating(const QString& fileName);
    void SkipStartPadding();
    void WriteStartPadding();
    void Transform(char* data, qint64 count, qint64 filePos) const;
    void Reset();

    std::unique_ptr<QFile> fReadFile;
    std::unique_ptr<QSaveFile> fWriteFile;
    TCryptKey fKey{};
    QByteArray fBOF;
    qint64 fHeaderLength = 0;
    int fFileStartPaddingBytes = 0;
    quint16 fOpenMode = fmOpenRead;
    bool fStartMarkerFound = false;
    QByteArray fWorkBuffer;
};

} // namespace qv
