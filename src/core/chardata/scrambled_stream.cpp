/*
 * Implements the scrambled QIODevice over a QFile when reading or a QSaveFile when creating. The
 * open helpers handle the plain header and the start padding. After that, every read and write
 * passes through readData or writeData, which XOR each chunk with the key indexed by its file
 * offset. The device position is kept equal to the underlying file offset. Finish or Abort ends a
 * creating stream, and close and the destructor both run Finish.
 */
#include "core/chardata/scrambled_stream.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>

namespace qv {

TQVEncryptedFileStream::TQVEncryptedFileStream() = default;

TQVEncryptedFileStream::~TQVEncryptedFileStream()
{
    if (isOpen())
        TQVEncryptedFileStream::close();
}

bool TQVEncryptedFileStream::Create(const QString& fileName, quint16 mode, const TCryptKey& key,
                                    const QByteArray& bof)
{
    // Closing a previous stream runs Finish, so a file that was being created is committed before
    // the new one is opened.
    if (isOpen())
        close();
    Reset();
    fKey = key;
    fOpenMode = mode;
    fHeaderLength = bof.size();
    if (mode == fmOpenRead)
        return OpenForReading(fileName);
    if (mode == fmCreate) {
        fBOF = bof;
        return OpenForCreating(fileName);
    }
    setErrorString(QStringLiteral("Unknown open mode %1").arg(mode));
    return false;
}

void TQVEncryptedFileStream::Reset()
{
    fReadFile.reset();
    fWriteFile.reset();
    fBOF.clear();
    fHeaderLength = 0;
    fFileStartPaddingBytes = 0;
    fStartMarkerFound = false;
}

bool TQVEncryptedFileStream::OpenForReading(const QString& fileName)
{
    fReadFile = std::make_unique<QFile>(fileName);
    if (!fReadFile->open(QIODevice::ReadOnly)) {
        setErrorString(fReadFile->errorString());
        fReadFile.reset();
        return false;
    }
    fBOF = fReadFile->read(fHeaderLength);
    // The header was read plainly from the QFile. The device is opened only now and moved to the
    // same offset, so pos() matches the file offset and readData unscrambles from there.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QIODevice::seek(fReadFile->pos());
    SkipStartPadding();
    return true;
}

void TQVEncryptedFileStream::SkipStartPadding()
{
    char byte = 0;
    // Reads go through readData, so each byte is compared after unscrambling. On a short read the
    // marker stays unfound. When 113 bytes pass without it, the position is left after them.
    for (int i = 0; i < PaddingBytes; ++i) {
        if (read(&byte, 1) != 1)
            return;
        if (static_cast<quint8>(byte) == data_keys::StartMarker) {
            fStartMarkerFound = true;
            return;
        }
        ++fFileStartPaddingBytes;
    }
}

bool TQVEncryptedFileStream::OpenForCreating(const QString& fileName)
{
    fWriteFile = std::make_unique<QSaveFile>(fileName);
    if (!fWriteFile->open(QIODevice::WriteOnly)) {
        setErrorString(fWriteFile->errorString());
        fWriteFile.reset();
        return false;
    }
    fWorkBuffer.resize(ChunkSize);
    // The header is written straight to the QSaveFile, bypassing writeData, so it stays plain.
    if (fWriteFile->write(fBOF) != fBOF.size()) {
        setErrorString(fWriteFile->errorString());
        fWriteFile.reset();
        return false;
    }
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QIODevice::seek(fWriteFile->pos());
    WriteStartPadding();
    return true;
}

void TQVEncryptedFileStream::WriteStartPadding()
{
    QRandomGenerator* random = QRandomGenerator::global();
    fFileStartPaddingBytes = static_cast<int>(random->bounded(1, MaxStartPadding + 1));
    // One byte beyond the padding holds the start marker, so the scrambled block is P + 1 bytes;
    // for example, P = 40 gives 41.
    QByteArray padding(fFileStartPaddingBytes + 1, '\0');
    for (int i = 0; i < fFileStartPaddingBytes; ++i) {
        quint32 value = 0;
        do
            value = random->bounded(0u, 255u);
        while (value == data_keys::StartMarker);
        padding[i] = static_cast<char>(value);
    }
    padding[fFileStartPaddingBytes] = static_cast<char>(data_keys::StartMarker);
    write(padding);
}

bool TQVEncryptedFileStream::Finish()
{
    if (!isOpen())
        return true;
    if (!fWriteFile) {
        QIODevice::close();
        fReadFile.reset();
        return true;
    }
    QRandomGenerator* random = QRandomGenerator::global();
    // The end padding brings start and end padding to 113 bytes in total: a start padding of 40
    // gives 73 end bytes.
    QByteArray padding(PaddingBytes - fFileStartPaddingBytes, '\0');
    for (char& byte : padding)
        byte = static_cast<char>(random->bounded(1u, static_cast<quint32>(MaxStartPadding) + 1));
    write(padding);
    // commit is the only step that replaces the target. If an earlier write failed, QSaveFile
    // refuses to commit and the target stays unchanged.
    const bool committed = fWriteFile->commit();
    if (!committed)
        setErrorString(fWriteFile->errorString());
    QIODevice::close();
    fWriteFile.reset();
    return committed;
}

void TQVEncryptedFileStream::Abort()
{
    if (fWriteFile) {
        fWriteFile->cancelWriting();
        fWriteFile.reset();
    }
    fReadFile.reset();
    if (isOpen())
        QIODevice::close();
}

void TQVEncryptedFileStream::close()
{
    (void)Finish();
}

bool TQVEncryptedFileStream::seek(qint64 pos)
{
    if (fWriteFile) {
        // Writing is sequential: only the current position is accepted.
        return pos == fWriteFile->pos();
    }
    if (!fReadFile || pos < 0 || !fReadFile->seek(pos))
        return false;
    return QIODevice::seek(pos);
}

qint64 TQVEncryptedFileStream::size() const
{
    if (fReadFile)
        return fReadFile->size();
    if (fWriteFile)
        return fWriteFile->size();
    return 0;
}

void TQVEncryptedFileStream::Transform(char* data, qint64 count, qint64 filePos) const
{
    // The key index wraps at 256 through the quint8 cast and increment. With a 4-byte header, file
    // offset 300 gives (300 - 4) mod 256 = 40, and the next byte uses 41.
    auto keyIndex = static_cast<quint8>(filePos - fHeaderLength);
    for (qint64 i = 0; i < count; ++i)
        data[i] = static_cast<char>(static_cast<quint8>(data[i]) ^ fKey[keyIndex++]);
}

qint64 TQVEncryptedFileStream::readData(char* data, qint64 maxSize)
{
    if (!fReadFile)
        return -1;
    qint64 total = 0;
    while (total < maxSize) {
        const qint64 chunk = std::min(ChunkSize, maxSize - total);
        // The offset is taken before reading so the transform starts at the key index of this
        // chunk's first byte.
        const qint64 filePos = fReadFile->pos();
        const qint64 got = fReadFile->read(data + total, chunk);
        if (got < 0) {
            setErrorString(fReadFile->errorString());
            return total > 0 ? total : -1;
        }
        Transform(data + total, got, filePos);
        total += got;
        if (got < chunk)
            break;
    }
    return total;
}

qint64 TQVEncryptedFileStream::writeData(const char* data, qint64 maxSize)
{
    if (!fWriteFile)
        return -1;
    qint64 total = 0;
    while (total < maxSize) {
        const qint64 chunk = std::min(ChunkSize, maxSize - total);
        // The caller's buffer is const, so each chunk is copied into the work buffer and scrambled
        // there.
        std::copy_n(data + total, chunk, fWorkBuffer.data());
        Transform(fWorkBuffer.data(), chunk, fWriteFile->pos());
        const qint64 written = fWriteFile->write(fWorkBuffer.constData(), chunk);
        if (written < 0) {
            setErrorString(fWriteFile->errorString());
            return total > 0 ? total : -1;
        }
        total += written;
        if (written < chunk)
            break;
    }
    return total;
}

} // namespace qv
