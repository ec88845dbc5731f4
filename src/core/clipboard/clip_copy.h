#pragma once

// The annotated form of a looked-up text that a click on its notification copies: RTF with the
// readings over the characters, and the same as plain text for programs without rich text.

#include <QByteArray>
#include <QString>

namespace qv {

struct TAnnotatedCopy {
    QByteArray Rtf;
    QString Text; // the characters with each word's reading in brackets
};

// Annotates `Text` (characters of set `CharSet`) with readings in `RomScheme`, without definitions.
TAnnotatedCopy AnnotatedCopy(const QString& Text, int CharSet, int RomScheme);

} // namespace qv
