/*
 * Builds the two clipboard forms of an annotated text by running the same text twice through an
 * annotation stream, once with an RTF writer and once with a plain-text writer. Annotate feeds the
 * text line by line to a TAnnotationStream and passes each batch it returns to the writer. It then
 * drains the stream, finishes the writer and flushes the QTextStream before returning the
 * collected string.
 */
#include "core/clipboard/clip_copy.h"

#include "core/conversion/annotation_writer.h"
#include "core/targets/annotated_rtf.h"

#include <QTextStream>
#include <functional>

namespace qv {

namespace {

QString Annotate(const QString& text, const TConvertDetails& target,
                 const std::function<std::unique_ptr<TAnnotationWriter>(QTextStream&)>& makeWriter)
{
    QString out;
    QTextStream stream(&out);
    const std::unique_ptr<TAnnotationWriter> writer = makeWriter(stream);
    TConvertDetails source;
    source.CharSet = target.CharSet;
    TAnnotationStream words(source, target, writer->NeedsWordIDs());
    QString paragraphs = text;
    // CR is dropped so that CRLF and LF text split into the same lines.
    paragraphs.remove(u'\r');
    const QStringList lines = paragraphs.split(u'\n');
    // Every line except the last keeps its LF, so the line breaks reach the annotation stream.
    for (qsizetype i = 0; i < lines.size(); ++i)
        writer->Write(words.Add(i + 1 < lines.size() ? lines[i] + u'\n' : lines[i]));
    // Finish yields whatever the stream still holds after the last line. Only then is the writer
    // finished and the QTextStream flushed into out.
    writer->Write(words.Finish());
    writer->Finish();
    stream.flush();
    return out;
}

} // namespace

TAnnotatedCopy AnnotatedCopy(const QString& Text, int CharSet, int RomScheme)
{
    TConvertDetails target;
    target.CharSet = std::uint8_t(CharSet);
    target.RomScheme = std::uint8_t(RomScheme);
    TAnnotatedCopy copy;
    // RTF is 7-bit text: the writer escapes everything else.
    copy.Rtf = Annotate(Text, target, [&target](QTextStream& out) {
                   return MakeRtfAnnotationWriter(target, out);
               }).toLatin1();
    // The plain-text form is trimmed of surrounding white space; the RTF form is not.
    copy.Text = Annotate(Text, target, [&target](QTextStream& out) {
                    return MakeAnnotationWriter(TAnnotationFormat::Text, target, out);
                }).trimmed();
    return copy;
}

} // namespace qv
