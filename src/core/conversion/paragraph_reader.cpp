#include "core/conversion/paragraph_reader.h"

#include "core/conversion/annotation.h"
#include "core/romanization/char_classes.h"

#include <QFileDevice>

namespace qv {

namespace {

constexpr qint64 kBlockSize = 64 * 1024;

// The length of the head of `bytes` that ends with a whole UTF-8 sequence: a sequence the next
// block completes stays behind. Bytes that cannot begin a sequence are decoded (as replacement
// characters) where they stand, as over the whole text.
qsizetype CompleteUtf8Length(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= std::min<qsizetype>(4, size); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its lead comes before it
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back && byte < 0xF8 ? size - back : size;
    }
    return size;
}

} // namespace

qsizetype ParagraphCut(QStringView text, qsizetype limit, qsizetype piece)
{
    // The last place where Chinese text begins or ends.
    for (qsizetype i = limit; i > 0; --i) {
        if (IsCJKChar(text[i - 1]) != IsCJKChar(text[i]))
            return i;
    }
    if (IsCJKChar(text[0]))
        return limit >= piece ? limit - limit % piece : limit;
    for (qsizetype i = limit; i > 0; --i) {
        if (text[i - 1].isSpace())
            return i;
    }
    return text[limit - 1].isHighSurrogate() && limit > 1 ? limit - 1 : limit;
}

TParagraphReader::TParagraphReader(QIODevice& device, qsizetype limit)
    : fDevice(device), fLimit(std::max<qsizetype>(limit, 2))
{
}

void TParagraphReader::ReadBlock()
{
    QByteArray block = fDevice.read(kBlockSize);
    if (block.isEmpty()) {
        // The end (or an error): a sequence left incomplete is decoded as it stands.
        fAtEnd = true;
        const auto* file = qobject_cast<const QFileDevice*>(&fDevice);
        fFailed = file != nullptr && file->error() != QFileDevice::NoError;
        fBuffer += QString::fromUtf8(fPending);
        fPending.clear();
        return;
    }
    fPending += block;
    const qsizetype complete = CompleteUtf8Length(fPending);
    fBuffer += QString::fromUtf8(QByteArrayView(fPending).first(complete));
    fPending.remove(0, complete);
}

qsizetype TParagraphReader::CutPosition() const
{
    const QStringView rest = QStringView(fBuffer).sliced(fStart);
    const qsizetype lineEnd = rest.indexOf(u'\n');
    if (lineEnd >= 0 && lineEnd < fLimit)
        return lineEnd + 1;
    if (rest.size() > fLimit)
        return ParagraphCut(rest, fLimit, kAnnotationPiece);
    return fAtEnd ? rest.size() : -1;
}

bool TParagraphReader::Next(QString& paragraph)
{
    qsizetype cut = CutPosition();
    while (cut < 0) {
        ReadBlock();
        cut = CutPosition();
    }
    if (cut == 0)
        return false;
    paragraph = fBuffer.sliced(fStart, cut);
    fStart += cut;
    // Handed-out text is dropped once it is the larger part of the buffer.
    if (fStart > fBuffer.size() / 2) {
        fBuffer.remove(0, fStart);
        fStart = 0;
    }
    return true;
}

} // namespace qv
