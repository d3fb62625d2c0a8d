#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/XmlNode.h"

namespace vantorel {

class Object;

/// What one field is read from: an attribute's text, or a child element that bears the field's name.
struct FieldSource {
    std::string_view name;
    std::string_view text;

    /// Null for an attribute.
    const XmlNode* element = nullptr;

    /// The object whose component is being read; references are sought from here.
    Object* scope = nullptr;
    SourceLine where;

    static FieldSource Of(const XmlAttribute& attribute, Object* scope);
    static FieldSource Of(const XmlNode& element, Object* scope);

    /// Throws a ContentError that names the file, the line and the field.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The entries of a list, which commas separate.
    std::vector<FieldSource> Items() const;

    /// Reads numbers that spaces separate, at least `fewest` of them, and says how many there were.
    std::size_t ReadNumbers(std::span<float> numbers, std::size_t fewest = 1) const;

    /// "#" is the scope itself. "#Name" is the nearest object of that name: below the scope, else below its parent, and
    /// so on upward, which lets a template's references find its own objects first. "#Name/Inner" goes on from there.
    Object& FindObject() const;
};

}  // namespace vantorel
