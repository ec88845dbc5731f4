#pragma once

// Where a book's references point inside its archive: hrefs are URLs relative to the document that
// holds them, so they are cut at "#" and "?", percent-decoded and resolved against that document's
// folder, and never reach above the archive's root.

#include <QString>
#include <QStringView>

namespace qv {

// The folder of an archive path, with its trailing "/" ("OEBPS/content.opf" gives "OEBPS/");
// empty for a path at the root (also "/content.opf").
[[nodiscard]] QString ArchiveFolderOf(QStringView Path);

// The archive entry an href names, resolved against `BaseFolder` (an archive folder ending in "/",
// or empty): the fragment and query are cut, %XX escapes decoded as UTF-8, "." and ".." resolved,
// a leading "/" taken from the root. Empty when the href names no entry of the archive: an
// absolute URL with a scheme, a path that climbs above the root, a bad escape, or nothing left.
[[nodiscard]] QString ResolveArchiveHref(QStringView BaseFolder, QStringView Href);

// The href without its "#fragment" (and "?query").
[[nodiscard]] QStringView HrefWithoutFragment(QStringView Href);

} // namespace qv
