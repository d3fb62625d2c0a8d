/*
 * Describes where a field's value comes from and does the parsing that several field types share:
 * lists, runs of numbers and object references. A source holds views and pointers into the XML
 * tree, so that tree must outlive it. Problems end in Fail, which throws with the source's own
 * position.
 */
#include "engine/scene/FieldSource.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/scene/Object.h"

namespace vantorel {

FieldSource FieldSource::Of(const XmlAttribute& attribute, Object* scope) {
    return {attribute.name, attribute.value, nullptr, scope, attribute.where};
}

FieldSource FieldSource::Of(const XmlNode& element, Object* scope) {
    // The text stays empty, so a type that reads text sees nothing when it is given as an element.
    return {element.name, {}, &element, scope, element.where};
}

void FieldSource::Fail(std::string_view problem) const {
    where.Fail(element ? fmt::format("<{}>: {}", name, problem) : fmt::format("{}=\"{}\": {}", name, text, problem));
}

std::vector<FieldSource> FieldSource::Items() const {
    std::vector<FieldSource> items;
    // A blank text is an empty list, not a list with one blank entry.
    if (!IsBlank(text)) {
        for (const std::string_view item : Split(text, ',')) {
            items.push_back({name, Trim(item), nullptr, scope, where});
        }
    }
    return items;
}

std::size_t FieldSource::ReadNumbers(std::span<float> numbers, std::size_t fewest) const {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() < fewest || words.size() > numbers.size()) {
        Fail(fewest == numbers.size() ? fmt::format("expected {} number{}", fewest, fewest == 1 ? "" : "s")
                                      : fmt::format("expected {} to {} numbers", fewest, numbers.size()));
    }
    // Entries past the count stay as the caller set them, which lets callers preset defaults.
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::optional<float> number = ParseNumber<float>(words[index]);
        if (!number) {
            Fail(fmt::format("\"{}\" is not a number", words[index]));
        }
        numbers[index] = *number;
    }
    return words.size();
}

Object& FieldSource::FindObject() const {
    if (!text.starts_with('#') || !scope) {
        Fail("expected a reference such as \"#Name\"");
    }
    const std::string_view path = text.substr(1);
    if (path.empty()) {
        return *scope;
    }
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // For "#Door/Handle", first is "Door" and the rest is sought below it. A Door without a Handle
    // does not end the search; the climb goes on to the next parent. Each level tests the object
    // itself before what lies below it.
    for (Object* above = scope; above; above = above->Parent()) {
        Object* found = above->name == first ? above : above->Find(first);
        if (found && slash != path.npos) {
            found = found->Find(path.substr(slash + 1));
        }
        if (found) {
            return *found;
        }
    }
    Fail("there is no such object");
}

}  // namespace vantorel
