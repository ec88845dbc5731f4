#pragma once

// The XML documents of a book, read into plain records: the container that names the package
// document, the package document (metadata, manifest, spine), and the two tables of contents
// (the NCX and the navigation document). XML is parsed without DTDs and without expanding
// declared entities; elements are matched by their local names, whatever their prefix.

#include <QString>
#include <vector>

namespace qv {

// The book's metadata, in this order.
struct TQVEpubMetaData {
    QString Title;
    QString TitleRom; // the romanization of the title, computed
    QString Creator;
    QString Language;
    QString Rights;
    QString Publisher;
    QString Identifier;
};

struct TQVEpubManifestItem {
    QString Id;
    QString Href; // as written: a URL relative to the package document
    QString MediaType;
    QString Properties;
};

struct TQVEpubSpineItem {
    QString IdRef;
    bool Linear = true; // false for linear="no" in any case
};

struct TQVEpubPackage {
    bool Parsed = false;
    std::vector<TQVEpubManifestItem> Manifest;
    std::vector<TQVEpubSpineItem> Spine;
    QString TocId; // the spine's toc attribute: the manifest item of the NCX
    TQVEpubMetaData MetaData;
};

// One entry of a table of contents: its title, where it points and the id of its element.
struct TQVEpubTocEntry {
    QString Title;
    QString Href;
    QString Id;
};

// The full-path of the container's first rootfile; empty when there is none or the XML is broken.
[[nodiscard]] QString ParseEpubContainer(const QString& Xml);
// The package document; Parsed is false when the XML is broken.
[[nodiscard]] TQVEpubPackage ParseEpubPackage(const QString& Xml);
// The navPoints directly under the NCX's navMap that have a label text.
[[nodiscard]] std::vector<TQVEpubTocEntry> ParseEpubNcx(const QString& Xml);
// The items of the first list of the navigation document's table of contents (the nav element
// whose type is "toc", else the first nav), each with its link.
[[nodiscard]] std::vector<TQVEpubTocEntry> ParseEpubNav(const QString& Xml);

} // namespace qv
