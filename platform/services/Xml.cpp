/*
 * Checks the size, has pugixml parse the whole text, refuses a DOCTYPE and then copies the
 * elements recursively into plain XmlNodes that outlive pugixml's document. A failure at any step
 * sets error and returns nullopt, so a half-copied tree never gets out.
 */
#include "platform/services/Xml.h"

#include <pugixml.hpp>

namespace {

bool convert(const pugi::xml_node& from, XmlNode& to, int depth, std::string& error) {
    // The root counts as depth 1, so 64 levels pass and the 65th is refused. This also bounds the
    // recursion.
    if (depth > Xml::maxDepth) {
        error = "nested deeper than " + std::to_string(Xml::maxDepth) + " elements";
        return false;
    }
    to.name = from.name();
    // When an attribute name is repeated, the last value wins.
    for (const pugi::xml_attribute& a : from.attributes()) to.attributes[a.name()] = a.value();
    for (const pugi::xml_node& c : from.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            // Text around a child element is joined: a<b/>c gives "ac".
            to.text += c.value();
        } else if (c.type() == pugi::node_element) {
            to.children.emplace_back();
            // The reference from back() stays valid because nothing joins this list until the call
            // returns.
            if (!convert(c, to.children.back(), depth + 1, error)) return false;
        }
    }
    return true;
}

} // namespace

std::optional<XmlNode> Xml::parse(std::string_view text, std::string& error) {
    if (text.size() > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    pugi::xml_document doc;
    // The DOCTYPE is kept in the tree only to refuse the document that brings one.
    const unsigned opciones = pugi::parse_default | pugi::parse_doctype;
    const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), opciones, pugi::encoding_utf8);
    if (!r) {
        error = std::string(r.description()) + " at byte " + std::to_string(r.offset);
        return std::nullopt;
    }
    for (const pugi::xml_node& c : doc.children())
        if (c.type() == pugi::node_doctype) {
            error = "a DTD is not accepted";
            return std::nullopt;
        }
    const pugi::xml_node root = doc.document_element();
    if (!root) {
        error = "no root element";
        return std::nullopt;
    }
    XmlNode out;
    if (!convert(root, out, 1, error)) return std::nullopt;
    return out;
}
