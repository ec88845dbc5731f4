#pragma once

// The output forms of annotated text, written a paragraph at a time so that text of any length
// streams: plain text with readings in brackets, TAB-separated lines, JSON, an HTML page with
// ruby, and the words cut apart by spaces. The RTF form is written by the targets (it needs a
// paste buffer).

#include "core/conversion/annotation.h"

#include <QTextStream>
#include <memory>

namespace qv {

enum class TAnnotationFormat {
    Segmented, // the words and other text separated by single spaces, one input line per line
    Text,      // characters with the reading of each word in brackets after it
    Tsv,       // one line per word: characters, reading, definition
    Json,      // an array of word objects
    Html,      // a UTF-8 page with one ruby per word and the definition as its title
    Rtf,       // an RTF document of equation fields (targets: MakeRtfAnnotationWriter)
};

class TAnnotationWriter {
public:
    virtual ~TAnnotationWriter() = default;
    // Writes the annotation of one paragraph of the input; the first call writes the head first.
    virtual void Write(const TAnnotatedText& Tokens) = 0;
    // Writes the end of the output (after the head, when nothing was written).
    virtual void Finish() = 0;
    // Whether the form shows the dictionary entry of each word (JSON): AnnotateText finds it.
    [[nodiscard]] virtual bool NeedsWordIDs() const { return false; }
};

// The writer of every form but RTF; nullptr for TAnnotationFormat::Rtf.
[[nodiscard]] std::unique_ptr<TAnnotationWriter>
MakeAnnotationWriter(TAnnotationFormat Format, const TConvertDetails& TargetInfo, QTextStream& Out);

// A C0 control character (other than TAB, LF and CR) is not allowed in HTML or RTF text: the
// replacement character stands in for it.
[[nodiscard]] QString ReplaceControlChars(QString Text);

} // namespace qv
