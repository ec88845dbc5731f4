#pragma once

// The XML helpers of the DOCX writer (pugixml stays inside the export).

#include <QByteArray>
#include <initializer_list>
#include <pugixml.hpp>

namespace qv::docx {

inline constexpr const char* kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// A document with the declaration version 1.0, encoding utf-8, standalone yes.
void AddDeclaration(pugi::xml_document& Doc);
// The document as UTF-8 without indentation.
QByteArray SaveXml(const pugi::xml_document& Doc);
// Appends Node and its children to Out, as SaveXml writes them.
void AppendXml(QByteArray& Out, pugi::xml_node Node);
// Moves the children of Node into the order that the names give (others after them, in their
// order): readers that check the schema refuse properties out of order.
void SortChildren(pugi::xml_node Node, std::initializer_list<const char*> Order);
void SortParProps(pugi::xml_node PropsNode);
void SortRunProps(pugi::xml_node PropsNode);
// w:mc:Ignorable "w14" and the namespaces of the main document parts.
void AddWordNamespaces(pugi::xml_node Root, const char* Ignorable);

} // namespace qv::docx
