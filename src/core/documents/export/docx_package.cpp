// The DOCX package around the document body: content types, properties, settings, styles,
// relationships, and the zip archive.

#include "core/documents/export/docx_body.h"
#include "core/documents/export/docx_export.h"
#include "core/documents/export/docx_xml.h"
#include "core/documents/qv_document.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>
#include <zip.h>

namespace qv {

namespace docx {

namespace {

// This adapts pugixml's output interface so that serialized XML is appended to a QByteArray.
struct TByteWriter : pugi::xml_writer {
    QByteArray& Out;
    explicit TByteWriter(QByteArray& out) : Out(out) {}
    void write(const void* data, size_t size) override
    {
        // Grows by doubling: appending alone reallocates and copies too often for a large body.
        const qsizetype needed = Out.size() + qsizetype(size);
        // For example, with a capacity of 1000 and 1200 bytes needed, it reserves 2000 rather than
        // 1200.
        if (needed > Out.capacity())
            Out.reserve(std::max(needed, Out.capacity() * 2));
        Out.append(static_cast<const char*>(data), qsizetype(size));
    }
};

// Rank is the position of Name in Order. A name not in the list ranks after all listed names; with
// six names, it gets 6.
int Rank(const char* Name, std::initializer_list<const char*> Order)
{
    int rank = 0;
    for (const char* name : Order) {
        if (std::strcmp(name, Name) == 0)
            return rank;
        ++rank;
    }
    return rank;
}

} // namespace

void AddDeclaration(pugi::xml_document& Doc)
{
    // The declaration is prepended so it comes before the root element, even if the root already
    // exists.
    pugi::xml_node declaration = Doc.prepend_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    declaration.append_attribute("standalone") = "yes";
}

QByteArray SaveXml(const pugi::xml_document& Doc)
{
    QByteArray out;
    TByteWriter writer(out);
    // format_no_declaration stops pugixml from adding a default declaration, but the node from
    // AddDeclaration is still written. format_raw omits indentation and newlines.
    Doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out;
}

void AppendXml(QByteArray& Out, pugi::xml_node Node)
{
    TByteWriter writer(Out);
    // Only the node and its subtree are printed, with no declaration, so the result can be spliced
    // into an open document.
    Node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
}

void SortChildren(pugi::xml_node Node, std::initializer_list<const char*> Order)
{
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child : Node.children())
        children.push_back(child);
    // The sort is stable, so unlisted elements, which all share the last rank, keep their original
    // relative order.
    std::stable_sort(children.begin(), children.end(), [&](pugi::xml_node a, pugi::xml_node b) {
        return Rank(a.name(), Order) < Rank(b.name(), Order);
    });
    // Moving each child to the end in sorted order leaves the parent's children in that order.
    for (pugi::xml_node child : children)
        Node.append_move(child);
}

void SortParProps(pugi::xml_node PropsNode)
{
    // Listed elements are placed in this sequence, and any others follow them.
    SortChildren(PropsNode, {"w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:pBdr",
                             "w:overflowPunct", "w:spacing", "w:ind", "w:jc"});
}

void SortRunProps(pugi::xml_node PropsNode)
{
    SortChildren(PropsNode, {"w:rFonts", "w:b", "w:i", "w:color", "w:sz", "w:vertAlign"});
}

void AddWordNamespaces(pugi::xml_node Root, const char* Ignorable)
{
    const std::pair<const char*, const char*> namespaces[] = {
        {"xmlns:mc", "http://schemas.openxmlformats.org/markup-compatibility/2006"},
        {"xmlns:o", "urn:schemas-microsoft-com:office:office"},
        {"xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
        {"xmlns:m", "http://schemas.openxmlformats.org/officeDocument/2006/math"},
        {"xmlns:v", "urn:schemas-microsoft-com:vml"},
        {"xmlns:wp14", "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"},
        {"xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
        {"xmlns:w10", "urn:schemas-microsoft-com:office:word"},
        {"xmlns:w", kWordNamespace},
        {"xmlns:w14", "http://schemas.microsoft.com/office/word/2010/wordml"}};
    for (const auto& [name, uri] : namespaces)
        Root.append_attribute(name) = uri;
    // Callers pass "w14 wp14" for the body and "w14" for settings and styles.
    Root.append_attribute("mc:Ignorable") = Ignorable;
}

} // namespace docx

namespace {

using namespace docx;

// This is the prefix of the relationship type URIs. PackageParts completes it with each type's
// name.
constexpr const char* kRelTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
// The created and modified times use this constant, not the time of export.
constexpr const char* kFixedDate = "2014-11-05T08:15:00Z";

QByteArray ContentTypes()
{
    pugi::xml_document doc;
    AddDeclaration(doc);
    pugi::xml_node types = doc.append_child("Types");
    types.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/content-types";
    // The two defaults give every .rels and .xml part a content type. The overrides give the five
    // main parts their specific types.
    const std::pair<const char*, const char*> defaults[] = {
        {"rels", "application/vnd.openxmlformats-package.relationships+xml"}, {"xml", "application/xml"}};
    for (const auto& [extension, type] : defaults) {
        pugi::xml_node node = types.append_child("Default");
        node.append_attribute("Extension") = extension;
        node.append_attribute("ContentType") = type;
    }
    const std::pair<const char*, const char*> overrides[] = {
        {"/word/document.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
        {"/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
        {"/word/settings.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
        {"/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"},
        {"/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml"}};
    for (const auto& [part, type] : overrides) {
        pugi::xml_node node = types.append_child("Override");
        node.append_attribute("PartName") = part;
        node.append_attribute("ContentType") = type;
    }
    return SaveXml(doc);
}

QByteArray AppProperties()
{
    pugi::xml_document doc;
    AddDeclaration(doc);
    pugi::xml_node root = doc.append_child("Properties");
    // Only the root element with its namespaces is written, with no properties inside it.
    root.append_attribute("xmlns") =
        "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
    root.append_attribute("xmlns:vt") =
        "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
    return SaveXml(doc);
}

QByteArray CoreProperties()
{
    pugi::xml_document doc;
    AddDeclaration(doc);
    pugi::xml_node root = doc.append_child("cp:coreProperties");
    root.append_attribute("xmlns:cp") =
        "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
    root.append_attribute("xmlns:dc") = "http://purl.org/dc/elements/1.1/";
    root.append_attribute("xmlns:dcterms") = "http://purl.org/dc/terms/";
    root.append_attribute("xmlns:dcmitype") = "http://purl.org/dc/dcmitype/";
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_child("dc:creator").text() = "Quorvel";
    root.append_child("cp:lastModifiedBy").text() = "Quorvel";
    root.append_child("cp:revision").text() = "1";
    // Both timestamps get the same constant value, typed as W3CDTF.
    for (const char* name : {"dcterms:created", "dcterms:modified"}) {
        pugi::xml_node date = root.append_child(name);
        date.append_attribute("xsi:type") = "dcterms:W3CDTF";
        date.text() = kFixedDate;
    }
    return SaveXml(doc);
}

QByteArray Settings(const TQVDocument& Doc)
{
    pugi::xml_document doc;
    AddDeclaration(doc);
    pugi::xml_node root = doc.append_child("w:settings");
    AddWordNamespaces(root, "w14");
    // Mirrored margins are the only setting written, and only when the page layout asks for them.
    if (Doc.PageLayout().MirrorMargins)
        root.append_child("w:mirrorMargins");
    return SaveXml(doc);
}

QByteArray Styles(const TQVDocument& Doc, const std::vector<bool>& UsedStyles)
{
    pugi::xml_document doc;
    AddDeclaration(doc);
    pugi::xml_node root = doc.append_child("w:styles");
    AddWordNamespaces(root, "w14");
    for (int id = 0; id < Doc.ParagraphStyleCount(); ++id) {
        // Styles that no exported paragraph uses are left out. Any style id beyond the end of
        // UsedStyles is left out too.
        if (std::size_t(id) >= UsedStyles.size() || !UsedStyles[std::size_t(id)])
            continue;
        const TQVParStyle& style = Doc.GetParStyle(id);
        const std::string name = StripControlChars(style.StyleName).toStdString();
        pugi::xml_node node = root.append_child("w:style");
        node.append_attribute("w:type") = "paragraph";
        // The id and the display name are both the stripped style name, which is what
        // OpenParagraph writes into w:pStyle.
        node.append_attribute("w:styleId") = name.c_str();
        node.append_child("w:name").append_attribute("w:val") = name.c_str();
        pugi::xml_node props = node.append_child("w:pPr");
        style.AddToXMLParProps(props);
        SortParProps(props);
    }
    return SaveXml(doc);
}

struct TDocxRelationship {
    const char* Id;
    const char* Target;
    // Type is a std::string because PackageParts builds most types by concatenating onto
    // kRelTypes.
    std::string Type;
};

QByteArray DocxRelationships(std::initializer_list<TDocxRelationship> Items)
{
    pugi::xml_document doc;
    AddDeclaration(doc);
    pugi::xml_node root = doc.append_child("Relationships");
    root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/relationships";
    for (const TDocxRelationship& item : Items) {
        pugi::xml_node node = root.append_child("Relationship");
        node.append_attribute("Id") = item.Id;
        node.append_attribute("Type") = item.Type.c_str();
        node.append_attribute("Target") = item.Target;
    }
    return SaveXml(doc);
}

struct TZipDeleter {
    // This lets unique_ptr release a zip source through libzip's zip_source_free.
    void operator()(zip_source_t* Source) const { zip_source_free(Source); }
};

// The parts of the package in writing order, the document part given by Document.
std::vector<TDocxPart> PackageParts(const TQVDocument& Doc, TDocxPart Document,
                                    const std::vector<bool>& UsedStyles)
{
    const std::string rels = kRelTypes;
    std::vector<TDocxPart> parts;
    parts.push_back({QStringLiteral("[Content_Types].xml"), ContentTypes()});
    parts.push_back({QStringLiteral("docProps/app.xml"), AppProperties()});
    parts.push_back({QStringLiteral("docProps/core.xml"), CoreProperties()});
    // The document part goes fourth, after the package properties. The vector order is also the
    // order in which the archive receives the parts.
    parts.push_back(std::move(Document));
    parts.push_back({QStringLiteral("word/settings.xml"), Settings(Doc)});
    parts.push_back({QStringLiteral("word/styles.xml"), Styles(Doc, UsedStyles)});
    // These targets are relative to the folder of word/document.xml, which is why they carry no
    // folder prefix.
    parts.push_back({QStringLiteral("word/_rels/document.xml.rels"),
                     DocxRelationships({{"rId2", "styles.xml", rels + "styles"},
                                        {"rId4", "settings.xml", rels + "settings"}})});
    // The package-level relationships point at the main document and both property parts using
    // paths from the archive root.
    parts.push_back(
        {QStringLiteral("_rels/.rels"),
         DocxRelationships(
             {{"rId3", "docProps/app.xml", rels + "extended-properties"},
              {"rId2", "docProps/core.xml",
               "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties"},
              {"rId1", "word/document.xml", rels + "officeDocument"}})});
    return parts;
}

const QString kDocumentPart = QStringLiteral("word/document.xml");

// A zip source that reads a document part from its stream while the archive is written.
zip_int64_t ReadDocumentStream(void* UserData, void* Data, zip_uint64_t Length, zip_source_cmd_t Command)
{
    auto* stream = static_cast<TDocxDocumentStream*>(UserData);
    switch (Command) {
    // Open, close and free do nothing here. The stream belongs to the caller and is read once,
    // front to back.
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_READ:
        // Each request is capped at 1 GiB before it is passed as a qsizetype. Read returns 0 at
        // the end, which ends the entry.
        return stream->Read(static_cast<char*>(Data), qsizetype(std::min<zip_uint64_t>(Length, 1 << 30)));
    case ZIP_SOURCE_STAT: {
        if (Length < sizeof(zip_stat_t))
            return -1;
        auto* stat = static_cast<zip_stat_t*>(Data);
        zip_stat_init(stat);
        stat->mtime = std::time(nullptr);
        // The size is known only once the part has been read: libzip writes the local header
        // again afterwards with the sizes it counted. Without a provisional size it would mark
        // the entry as Zip64, which not every word processor reads; a part of 4 GiB or more no
        // longer fits the header then, and libzip fails the archive.
        stat->size = 0;
        stat->valid |= ZIP_STAT_MTIME | ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The supported commands are exactly the cases handled above. Any other command falls to
        // the default branch and returns -1.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

} // namespace

std::vector<TDocxPart> BuildDocxParts(TQVDocument& Doc, const TExportOptions& Options)
{
    // Links are refreshed before the body is written, because the body reads the link fields of
    // each word's range.
    RefreshExportLinks(Doc, Options.Lines);
    TDocxDocument body = BuildDocxDocument(Doc, Options);
    return PackageParts(Doc, {kDocumentPart, std::move(body.Xml)}, body.UsedStyles);
}

QByteArray ZipDocxParts(const std::vector<TDocxPart>& Parts)
{
    zip_error_t error;
    zip_error_init(&error);
    // The archive is written into an in-memory buffer source, created empty.
    std::unique_ptr<zip_source_t, TZipDeleter> source(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_t* archive = source ? zip_open_from_source(source.get(), ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (archive == nullptr)
        return {};
    zip_source_keep(source.get()); // the archive frees its hold on close; the bytes are read after
    bool ok = true;
    for (const TDocxPart& part : Parts) {
        // Buffer parts are added without copying and without libzip freeing them. libzip reads
        // both buffers and the stream during zip_close, so Parts and the stream must stay alive
        // until then.
        zip_source_t* data =
            part.Stream != nullptr
                ? zip_source_function(archive, ReadDocumentStream, part.Stream)
                : zip_source_buffer(archive, part.Xml.constData(), zip_uint64_t(part.Xml.size()), 0);
        const zip_int64_t index =
            data ? zip_file_add(archive, part.Name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // When zip_file_add fails, the source is not taken over by the archive, so it is freed
            // here.
            if (data)
                zip_source_free(data);
            ok = false;
            break;
        }
        // Every part is deflated at level 9. A failure stops the loop and the archive is
        // discarded.
        ok = zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 9) == 0;
        if (!ok)
            break;
    }
    if (!ok || zip_close(archive) != 0) {
        // zip_discard releases the archive without writing it, so any failure ends with an empty
        // result.
        zip_discard(archive);
        return {};
    }
    QByteArray bytes;
    // The kept buffer source is reopened. Its size is found by seeking to the end and reading the
    // position.
    if (zip_source_open(source.get()) != 0)
        return {};
    zip_source_seek(source.get(), 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(source.get());
    zip_source_seek(source.get(), 0, SEEK_SET);
    // A zero size or a short read gives an empty array, which callers treat as failure.
    if (size > 0) {
        bytes.resize(qsizetype(size));
        if (zip_source_read(source.get(), bytes.data(), zip_uint64_t(size)) != size)
            bytes.clear();
    }
    zip_source_close(source.get());
    return bytes;
}

bool ExportToDocX(TQVDocument& Doc, const QString& FilePath, const TExportOptions& Options, QString* Error)
{
    RefreshExportLinks(Doc, Options.Lines);
    // The document part, by far the largest, is written into the archive as it is made.
    TDocxDocumentStream document(Doc, Options);
    const QByteArray bytes =
        ZipDocxParts(PackageParts(Doc, {kDocumentPart, {}, &document}, UsedParagraphStyles(Doc, Options)));
    // An empty archive means zipping failed at some step, since a successful package is never
    // empty.
    if (bytes.isEmpty()) {
        if (Error != nullptr)
            *Error = QStringLiteral("The DOCX archive could not be made.");
        return false;
    }
    // The file is written only after the whole archive exists in memory.
    return WriteExportFile(FilePath, bytes, Error);
}

} // namespace qv
