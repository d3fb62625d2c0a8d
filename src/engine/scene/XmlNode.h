#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

/// A mistake in an asset. Its text is one line that says where and what.
class ContentError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where something was written.
struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    [[noreturn]] void Fail(std::string_view problem) const;
};

struct XmlAttribute {
    std::string name;
    std::string value;
    SourceLine where;
};

/// An XML element that remembers where it came from.
struct XmlNode {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlNode> children;
    SourceLine where;

    /// The document's root element. Throws a ContentError.
    static XmlNode Parse(std::string_view text, std::string fileName);

    const XmlAttribute* Attribute(std::string_view attributeName) const;

    /// The attribute's value; empty when it is absent.
    std::string_view Value(std::string_view attributeName) const;

    /// Replaces the attribute of the same name, if there is one.
    void Set(XmlAttribute attribute);
    void Remove(std::string_view attributeName);
};

}  // namespace vantorel
