#pragma once

// Bounds and blocks of a pasted text: how long a clipboard text may be, and the blocks a long one
// is read in so that the paste can show its progress and be cancelled between them.

#include <QString>
#include <QStringList>

namespace qv {

// The longest clipboard text a paste reads (UTF-16 code units); a longer one is refused with
// PasteTooLongMessage. Longer texts can still be opened as files.
inline constexpr qsizetype kMaxPasteChars = 2'000'000;
// A text longer than this is read a block at a time, with progress and Cancel.
inline constexpr qsizetype kPasteBlockChars = 50'000;

[[nodiscard]] QString PasteTooLongMessage(qsizetype Length);

// The line breaks of a pasted text made uniform before it is cut: "\r\n" becomes "\r", and in a
// text of several lines without "\r" every "\n" and "\v" becomes "\r" (a single "\n" stays a line
// break within its paragraph).
[[nodiscard]] QString UnifyLineBreaks(QString Text);

// The text cut into blocks of at most MaxChars: each ends after a run of line breaks where the
// block has one, else after its last sentence end, else at MaxChars (never between the halves of
// a surrogate pair). Joined, the blocks give the text back.
[[nodiscard]] QStringList SplitTextAtLines(const QString& Text, qsizetype MaxChars);

} // namespace qv
