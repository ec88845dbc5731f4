#pragma once

// Bookmarks and links of a document: which word each link leads to, which words receive links,
// and the automatic links between verse references of the main text and of a references section.

#include "core/documents/layout_lines.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qv {

class TQVDocument;

// Fills the link fields of every word (and the article numbers) when `Force` or the document's
// links have changed.
void ResolveLinks(TQVDocument& Doc, bool Force);

// Sets `_ParentWordID` of every word: a link is its own parent, and the words its range reaches
// (`EndForward` forwards, `StartBack` backwards, by word, line or paragraph of the laid-out
// `Lines`) get it, the forward ranges first. Other words get -1. With `IncludeUnresolved` a word
// with a destination counts as a link even when the destination was not found. True when some word
// belongs to a link range.
bool ComputeLinkRanges(TQVDocument& Doc, const std::vector<TQVLineData>& Lines, bool IncludeUnresolved);

// The keys of a reference text: "3:16,17,18" gives "3:16-18", "3:16,20" gives "3:16" and "3:20".
[[nodiscard]] QStringList ExpandReferenceKeys(const QString& Text);

} // namespace qv
