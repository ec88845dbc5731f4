#pragma once

// Annotated text as an RTF document, through the paste buffer of the dummy target.

#include "core/conversion/annotation.h"

#include <QByteArray>

namespace qv {

// An RTF document: words as equation fields in the settings' first fonts, other text as runs.
[[nodiscard]] QByteArray FormatAnnotatedRtf(const TAnnotatedText& Tokens, const TConvertDetails& TargetInfo);

} // namespace qv
