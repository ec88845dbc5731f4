#pragma once

#include <QString>
#include <QStringView>

// The few HTML entities that the program writes and reads back.
namespace qv {

// Replaces "&", U+00A0, "©", "<", ">" and the double quote by their entities ("&" first).
[[nodiscard]] QString EncodeHTMLEntities(QStringView text);
// Decodes &lt; &gt; &quot; &nbsp; &copy; and, last, &amp;, so that each entity is decoded once
// and decoding undoes EncodeHTMLEntities. Other entities (numeric ones too) stay as they are.
[[nodiscard]] QString DecodeHTMLEntities(QStringView text);

} // namespace qv
