#pragma once

// HTML and XHTML into document words: one pass over tags and text, the text between tags cut by
// the plain-text loader, the tags setting formatting, paragraph ends and styles, list bullets,
// ruby readings, bookmarks and links.

#include "core/documents/import/text_import.h"

#include <QStringList>
#include <functional>
#include <initializer_list>

namespace qv {

struct TQVHtmlImportOptions {
    int SegMode = 0;              // 0-4; 0 automatic
    bool ApplyFormatting = false; // paragraph styles for headings, captions and normal text
    bool IncludeAltText = false;  // an image with alt text becomes a caption "Alt:" + text
    int ProgressStart = 0;
    int ProgressRange = 0;
    // Called after every token with a position from ProgressStart to ProgressStart + ProgressRange;
    // may be empty.
    std::function<void(int Position)> ProgressProc;
};

// Appends the words of an HTML text. The names of tags the loader does not know are added to
// `UnknownTags` once each. The process-wide cancel flag ends the token loop; the words read so far
// stay and get the passes, and the result reports the cancellation (Ok false). A text longer than
// kMaxImportChars appends nothing and is refused.
TQVImportResult LoadHTMLString(TQVDocument& Doc, TQVWordAnalysis& Analysis, const QString& Html,
                               const TQVHtmlImportOptions& Options, QStringList& UnknownTags);

// Whether an imported ruby reading and a dictionary reading agree: control characters, blanks,
// "_", "-" and a final "r" aside, without case, position by position equal or equal but for a tone
// mark.
[[nodiscard]] bool ReadingsMatch(QStringView A, QStringView B);

// The first main-text paragraph style whose name holds one of the texts (tried in order, without
// regard to case); -1 when none. The heading style is {"Heading 1", "Main Title", "Heading"}, the
// subheading style {"subhead", "sub"}.
[[nodiscard]] int FindStyle(const TQVDocument& Doc, std::initializer_list<QStringView> Texts);

} // namespace qv
