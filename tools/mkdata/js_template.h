#pragma once

// Data files of npm packages that wrap a text file in JavaScript: module.exports = `...`;

#include "mkdata/source_file.h"

#include <QString>
#include <QStringView>

namespace qv::mkdata {

// Takes the first template string (`...`) out of JavaScript source and returns its value: the
// escapes are undone (\n, \t, \\, \`, \$, \xHH, \uHHHH, \u{...}, line continuations) and line ends
// become LF, as JavaScript itself reads it. The text is never evaluated: a substitution ${...}
// and an invalid escape come out as U+FFFD, so the line holding them reads as damaged.
// Returns false when there is no template string; `closed` is false when it is not closed.
[[nodiscard]] bool ExtractJsTemplate(QStringView js, QString& text, bool& closed);

// The text of a source that may or may not be wrapped in JavaScript: the template string when the
// file has one and holds nothing but `module.exports = ` before it, the whole text otherwise.
// `complete` is false when the template string is not closed.
QString UnwrapJsText(const QString& source, bool& complete);

// Reads a source file that may be wrapped in JavaScript and gives the text of its string. A string
// that is not closed leaves fComplete false.
[[nodiscard]] bool ReadJsWrappedText(const QString& path, QString& text, TSourceReadResult& result);

} // namespace qv::mkdata
