#pragma once

// Bookmarks and links of a document: which word each link leads to, which words receive links,
// and the automatic links between verse references of the main text and of a references section.

#include <QString>
#include <QStringList>

namespace qv {

class TQVDocument;

// Fills the link fields of every word (and the article numbers) when `Force` or the document's
// links have changed.
void ResolveLinks(TQVDocument& Doc, bool Force);

// The keys of a reference text: "3:16,17,18" gives "3:16-18", "3:16,20" gives "3:16" and "3:20".
[[nodiscard]] QStringList ExpandReferenceKeys(const QString& Text);

} // namespace qv
