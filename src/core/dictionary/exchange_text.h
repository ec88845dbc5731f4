#pragma once

// Text helpers of the dictionary exchange files: the escapes that keep a definition's text and
// notes intact in the own format, and cutting texts to the store's byte limits.

#include <QString>
#include <QStringView>
#include <vector>

namespace qv {

// The own format writes "\" "/" TAB CR LF "<" ">" "{" "}" of a definition's text or notes as
// "\\" "\/" "\t" "\r" "\n" "\<" "\>" "\{" "\}", so that they read back as text and not as
// separators, attributes or notes.
[[nodiscard]] QString EscapeExchangeText(QStringView Text);
// The reverse; a backslash before any other character stays as it is.
[[nodiscard]] QString UnescapeExchangeText(QStringView Text);
// Whether the character at Pos follows an odd number of backslashes.
[[nodiscard]] bool IsEscapedAt(QStringView Text, qsizetype Pos);
// The parts of Text between the separators Sep; with Escaped a separator after a backslash is text.
[[nodiscard]] std::vector<QStringView> SplitExchangeText(QStringView Text, QChar Sep, bool Escaped);
// The last Ch of Text that is not escaped (with Escaped), or -1.
[[nodiscard]] qsizetype LastUnescaped(QStringView Text, QChar Ch, bool Escaped);

// Text cut to at most MaxBytes of UTF-8, never inside a character (nor between the halves of a
// surrogate pair).
[[nodiscard]] QString CutToUtf8Bytes(const QString& Text, int MaxBytes);

} // namespace qv
