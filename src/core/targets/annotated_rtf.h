#pragma once

// Annotated text as an RTF document, written a paragraph at a time through the paste buffer of the
// dummy target.

#include "core/conversion/annotation_writer.h"

#include <QTextStream>
#include <memory>

namespace qv {

// The writer of TAnnotationFormat::Rtf: the same document a paragraph at a time. The font and
// colour tables come first: the fonts of the first paragraph in the order it uses them, then those
// of any word.
[[nodiscard]] std::unique_ptr<TAnnotationWriter> MakeRtfAnnotationWriter(const TConvertDetails& TargetInfo,
                                                                         QTextStream& Out);

} // namespace qv
