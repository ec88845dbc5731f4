/*
 * Reads the XML documents of an EPUB book into the plain records of the header. Each public parser
 * runs ParseXml into its own pugixml document, then walks it by local element names, so "opf:item"
 * and "item" match alike. Child returns the first matching direct child or an empty node. pugixml
 * answers every lookup on an empty node with further empty nodes and empty attribute values, so
 * chains such as Child(Child(root, ...), ...) need no checks and give empty strings when a level
 * is missing. The parsers share no state and need no order of calls.
 */
#include "core/documents/import/epub/epub_package.h"

#include <QByteArray>
#include <QStringList>
#include <cstring>
#include <pugixml.hpp>

namespace qv {

namespace {

// Parses UTF-8 XML. pugixml never reads a DTD, never fetches anything and expands only the
// predefined and numeric character references, so a hostile document cannot grow or reach out.
bool ParseXml(const QString& Xml, pugi::xml_document& Doc)
{
    // The QString is re-encoded to UTF-8 so the bytes match the encoding named to load_buffer;
    // only status_ok counts as success, so a partly parsed document is treated as broken.
    const QByteArray utf8 = Xml.toUtf8();
    const unsigned flags = pugi::parse_default & ~pugi::parse_doctype;
    return Doc.load_buffer(utf8.constData(), std::size_t(utf8.size()), flags, pugi::encoding_utf8).status ==
           pugi::status_ok;
}

// The name without its namespace prefix.
const char* LocalName(const pugi::xml_node& Node)
{
    const char* name = Node.name();
    // The text after the last colon is taken, so "dc:title" gives "title" and a name without a
    // colon stays whole.
    const char* colon = std::strrchr(name, ':');
    return colon != nullptr ? colon + 1 : name;
}

bool Named(const pugi::xml_node& Node, const char* Name)
{
    // Only element nodes can match, so text, comments and processing instructions never do.
    return Node.type() == pugi::node_element && std::strcmp(LocalName(Node), Name) == 0;
}

pugi::xml_node Child(const pugi::xml_node& Parent, const char* Name)
{
    for (const pugi::xml_node& node : Parent.children()) {
        if (Named(node, Name))
            return node;
    }
    // An empty node when nothing matches; the nested Child calls of the parsers below rely on
    // being able to keep querying it.
    return {};
}

// An attribute by its local name (epub:type and type alike).
QString Attribute(const pugi::xml_node& Node, const char* Name)
{
    // The first attribute whose local name matches wins, so with both type and epub:type present
    // the one written first is returned.
    for (const pugi::xml_attribute& attr : Node.attributes()) {
        const char* name = attr.name();
        const char* colon = std::strrchr(name, ':');
        if (std::strcmp(colon != nullptr ? colon + 1 : name, Name) == 0)
            return QString::fromUtf8(attr.value());
    }
    return {};
}

// The text of an element and all its descendants (iteratively: a deep document cannot exhaust the
// stack).
QString AllText(const pugi::xml_node& Node)
{
    struct TCollector : pugi::xml_tree_walker {
        QByteArray Text;
        bool for_each(pugi::xml_node& node) override
        {
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
                Text += node.value();
            return true;
        }
    } collector;
    // traverse is not const, so a copy of the handle is walked; it still refers to the same tree.
    pugi::xml_node node = Node;
    node.traverse(collector);
    // Text nodes are joined without separators and then simplified, so "<b>A</b><i>B</i>" gives
    // "AB" and "  Chapter\n  One " gives "Chapter One".
    return QString::fromUtf8(collector.Text).simplified();
}

void ReadMetaData(const pugi::xml_node& Metadata, TQVEpubMetaData& Data)
{
    // Maps element local names to members, so both dc:title and title fill Title; every metadata
    // child is checked against every entry.
    const std::pair<const char*, QString TQVEpubMetaData::*> fields[] = {
        {"title", &TQVEpubMetaData::Title},         {"creator", &TQVEpubMetaData::Creator},
        {"language", &TQVEpubMetaData::Language},   {"rights", &TQVEpubMetaData::Rights},
        {"publisher", &TQVEpubMetaData::Publisher}, {"identifier", &TQVEpubMetaData::Identifier}};
    for (const pugi::xml_node& node : Metadata.children()) {
        for (const auto& [name, field] : fields) {
            if (Named(node, name))
                Data.*field = AllText(node); // a later element overwrites an earlier one
        }
    }
}

} // namespace

QString ParseEpubContainer(const QString& Xml)
{
    pugi::xml_document doc;
    if (!ParseXml(Xml, doc))
        return {};
    const pugi::xml_node rootfile = Child(Child(doc.document_element(), "rootfiles"), "rootfile");
    // Only the first rootfile is read; when it or its full-path is missing the empty attribute
    // value gives an empty path.
    return QString::fromUtf8(rootfile.attribute("full-path").value()).trimmed();
}

TQVEpubPackage ParseEpubPackage(const QString& Xml)
{
    TQVEpubPackage package;
    pugi::xml_document doc;
    if (!ParseXml(Xml, doc))
        return package;
    package.Parsed = true;
    const pugi::xml_node root = doc.document_element();
    const pugi::xml_node spine = Child(root, "spine");
    package.TocId = QString::fromUtf8(spine.attribute("toc").value()).trimmed();
    for (const pugi::xml_node& node : spine.children()) {
        const QString idref = QString::fromUtf8(node.attribute("idref").value()).trimmed();
        // itemrefs without an idref are dropped; linear is compared lower-cased, so "No" also
        // marks non-linear, and a missing attribute counts as linear.
        if (Named(node, "itemref") && !idref.isEmpty())
            package.Spine.push_back(
                {idref, QString::fromUtf8(node.attribute("linear").value()).toLower() != u"no"});
    }
    // Ids, hrefs and media types are trimmed but properties are kept as written; the reader splits
    // them on single spaces.
    for (const pugi::xml_node& node : Child(root, "manifest").children()) {
        if (!Named(node, "item"))
            continue;
        package.Manifest.push_back({QString::fromUtf8(node.attribute("id").value()).trimmed(),
                                    QString::fromUtf8(node.attribute("href").value()).trimmed(),
                                    QString::fromUtf8(node.attribute("media-type").value()).trimmed(),
                                    QString::fromUtf8(node.attribute("properties").value())});
    }
    ReadMetaData(Child(root, "metadata"), package.MetaData);
    return package;
}

std::vector<TQVEpubTocEntry> ParseEpubNcx(const QString& Xml)
{
    std::vector<TQVEpubTocEntry> entries;
    pugi::xml_document doc;
    if (!ParseXml(Xml, doc))
        return entries;
    for (const pugi::xml_node& point : Child(doc.document_element(), "navMap").children()) {
        const pugi::xml_node text = Child(Child(point, "navLabel"), "text");
        if (!Named(point, "navPoint") || !text)
            continue;
        // A navPoint without a content element gets an empty Href; the reader then falls back to
        // matching its id against spine idrefs.
        entries.push_back({AllText(text), QString::fromUtf8(Child(point, "content").attribute("src").value()),
                           QString::fromUtf8(point.attribute("id").value())});
    }
    return entries;
}

std::vector<TQVEpubTocEntry> ParseEpubNav(const QString& Xml)
{
    std::vector<TQVEpubTocEntry> entries;
    pugi::xml_document doc;
    if (!ParseXml(Xml, doc))
        return entries;
    // find_node searches the whole tree, so a toc nav nested anywhere is found; type is split on
    // single spaces, so type="toc landmarks" matches.
    pugi::xml_node nav = doc.find_node([](const pugi::xml_node& node) {
        return Named(node, "nav") && Attribute(node, "type").split(u' ').contains(u"toc");
    });
    if (!nav)
        nav = doc.find_node([](const pugi::xml_node& node) { return Named(node, "nav"); });
    for (const pugi::xml_node& item : Child(nav, "ol").children()) {
        if (!Named(item, "li"))
            continue;
        pugi::xml_node link = Child(item, "a");
        // An li without a link falls back to its span heading, which has no href, so that entry
        // gets an empty Href.
        if (!link)
            link = Child(item, "span");
        const QString title = AllText(link);
        if (!title.isEmpty())
            entries.push_back(
                {title, QString::fromUtf8(link.attribute("href").value()), Attribute(item, "id")});
    }
    return entries;
}

} // namespace qv
