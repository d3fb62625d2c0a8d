#pragma once

#include "engine/core/Color.h"
#include "engine/scene/FieldSource.h"

namespace vantorel {

/// The outline round a label's letters and the drop below them. Lengths are in ems.
struct TextStyle {
    /// The font's distance fields reach little further.
    static constexpr float WIDEST_OUTLINE = 0.18f;

    Color color{0x14 / 255.0f, 0x30 / 255.0f, 0x5C / 255.0f};
    float outline = 0.09f;
    float drop = 0.07f;

    bool operator==(const TextStyle&) const = default;
};

/// "none", or a colour that the outline and the drop may follow: "#14305C 0.09 0.07".
void ReadField(TextStyle& value, const FieldSource& source);

}  // namespace vantorel
