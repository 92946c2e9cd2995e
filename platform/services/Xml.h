#pragma once
// A small XML reader: the text becomes a tree of plain nodes. Documents are refused, with
// the reason, when they are too large, nested too deep or not well formed. Entities other
// than the five predefined ones and character references are never expanded, and a DTD is
// not read.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct XmlNode {
    std::string name;
    std::map<std::string, std::string> attributes;
    // The text directly inside the element (its child text nodes, joined).
    std::string text;
    std::vector<XmlNode> children;
};

namespace Xml {
inline constexpr std::size_t maxBytes = 4 * 1024 * 1024;
inline constexpr int maxDepth = 64;
// The document's root element; nullopt with `error` set when refused.
std::optional<XmlNode> parse(std::string_view text, std::string& error);
} // namespace Xml
