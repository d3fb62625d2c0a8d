/*
 * Parses XML with pugixml and converts the result into nodes that remember their file and line.
 * Converter walks the document in text order, which lets it count line breaks in a single pass.
 * Mistakes found here, and those found later through a node's `where`, end in SourceLine::Fail,
 * which throws a ContentError.
 */
#include "engine/scene/XmlNode.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace vantorel {
namespace {

/// Far deeper than any tree needs; a file that goes on would only exhaust the stack.
constexpr int DEEPEST_ELEMENT = 100;

/// Turns the parser's tree into ours, counting lines as it goes through the text.
class Converter {
public:
    Converter(std::string_view text, std::string fileName)
        : text(text), here{std::make_shared<const std::string>(std::move(fileName)), 1} {}

    SourceLine LineAt(std::ptrdiff_t offset) {
        offset = std::clamp(offset, counted, std::ssize(text));
        here.line += static_cast<int>(std::count(text.begin() + counted, text.begin() + offset, '\n'));
        counted = offset;
        return here;
    }

    XmlNode Convert(pugi::xml_node element, int depth = 1) {
        const std::ptrdiff_t offset = element.offset_debug();
        // By default pugixml drops comments and text of mere white space, so this meets real text.
        if (element.type() != pugi::node_element) {
            LineAt(offset).Fail("text outside an attribute");
        }
        if (depth > DEEPEST_ELEMENT) {
            LineAt(offset).Fail(fmt::format("elements are nested more than {} deep", DEEPEST_ELEMENT));
        }
        XmlNode node{.name = element.name(), .where = LineAt(offset)};
        // An element's offset is that of its name. In <Text size="3"> that is 1, and `size` begins
        // 5 characters later, at 6.
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // Names point into the parser's copy of the text.
            const SourceLine where = LineAt(offset + (attribute.name() - element.name()));
            // The parser lets duplicates through, while Attribute would only find the first.
            if (node.Attribute(attribute.name())) {
                where.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            }
            node.attributes.push_back({attribute.name(), attribute.value(), where});
        }
        for (const pugi::xml_node child : element.children()) {
            node.children.push_back(Convert(child, depth + 1));
        }
        return node;
    }

private:
    std::string_view text;
    SourceLine here;
    std::ptrdiff_t counted = 0;
};

}  // namespace

void SourceLine::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "", line, problem));
}

XmlNode XmlNode::Parse(std::string_view text, std::string fileName) {
    Converter converter(text, std::move(fileName));
    pugi::xml_document document;
    // load_buffer parses a copy, so `text` stays unchanged for counting lines.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        converter.LineAt(result.offset).Fail(fmt::format("broken XML ({})", result.description()));
    }
    return converter.Convert(document.document_element());
}

// The pointer holds only until the node's attributes change.
const XmlAttribute* XmlNode::Attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view XmlNode::Value(std::string_view attributeName) const {
    const XmlAttribute* attribute = Attribute(attributeName);
    return attribute ? attribute->value : std::string_view();
}

void XmlNode::Set(XmlAttribute attribute) {
    // The new attribute goes to the end of the list, not to the old one's place.
    Remove(attribute.name);
    attributes.push_back(std::move(attribute));
}

void XmlNode::Remove(std::string_view attributeName) {
    std::erase_if(attributes, [attributeName](const XmlAttribute& each) { return each.name == attributeName; });
}

}  // namespace vantorel
