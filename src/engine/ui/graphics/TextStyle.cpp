/*
 * Reads a text style from one attribute, filling in the usual outline or drop for words that are
 * left out.
 */
#include "engine/ui/graphics/TextStyle.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace vantorel {

void ReadField(TextStyle& value, const FieldSource& source) {
    if (source.text == "none") {
        // The colour goes back to its default too.
        value = {.outline = 0, .drop = 0};
        return;
    }
    const TextStyle usual;
    const std::vector<std::string_view> words = Words(source.text);
    const std::optional<Color> color = words.empty() ? std::nullopt : Color::Parse(words[0]);
    // A missing word takes the usual value, but an unreadable one is an error: "#14305C 0.1" keeps
    // the drop at 0.07.
    const std::optional<float> outline = words.size() > 1 ? ParseNumber<float>(words[1]) : usual.outline;
    const std::optional<float> drop = words.size() > 2 ? ParseNumber<float>(words[2]) : usual.drop;
    if (!color || !outline || !drop || words.size() > 3) {
        source.Fail("expected none, or a colour, an outline and a drop such as #14305C 0.09 0.07");
    }
    if (*outline < 0 || *outline > TextStyle::WIDEST_OUTLINE) {
        source.Fail(fmt::format("the outline must be from 0 to {}", TextStyle::WIDEST_OUTLINE));
    }
    value = {*color, *outline, *drop};
}

}  // namespace vantorel
