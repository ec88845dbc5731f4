#include "core/documents/import/epub/book_text.h"

#include <QStringDecoder>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// The bytes decoded by `Decoder`; false when some of them did not decode.
bool DecodeWith(QStringDecoder Decoder, const QByteArray& Data, QString& Text)
{
    Text = Decoder.decode(Data);
    return !Decoder.hasError();
}

} // namespace

TQVDecodedText DecodeImportBytes(const QByteArray& Data, bool Html)
{
    TQVDecodedText result;
    const auto bom = QStringConverter::encodingForData(Data);
    if (bom && *bom != QStringConverter::Utf8) {
        if (!DecodeWith(QStringDecoder(*bom), Data, result.Text))
            result.Problem = u"Some characters of the text could not be read and were replaced."_s;
    } else if (!DecodeWith(QStringDecoder(QStringConverter::Utf8), Data, result.Text)) {
        // Not UTF-8: an HTML file may say which character set it is written in.
        QStringDecoder declared = Html ? QStringDecoder::decoderForHtml(Data) : QStringDecoder();
        if (!declared.isValid() || QByteArray(declared.name()).compare("UTF-8", Qt::CaseInsensitive) == 0 ||
            !DecodeWith(std::move(declared), Data, result.Text)) {
            result.Text = QString::fromUtf8(Data);
            result.Problem = u"The text is not UTF-8: characters that could not be read were replaced."_s;
        }
    }
    if (result.Text.startsWith(QChar(0xFEFF)))
        result.Text.remove(0, 1);
    return result;
}

} // namespace qv
