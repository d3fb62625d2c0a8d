#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace vantorel {

struct FieldSource;

/// Colours that blend from key to key, level before the first and after the last. In XML: "0 #FFC629, 1 #F2503F 0".
struct Gradient {
    struct Key {
        float time;
        Color color;

        bool operator==(const Key&) const = default;
    };

    /// In rising order of time.
    std::vector<Key> keys;

    /// White without keys.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

void ReadField(Gradient& value, const FieldSource& source);

}  // namespace vantorel
