#pragma once

#include <vector>

namespace vantorel {

struct FieldSource;

/// A function drawn through keys, level before the first and after the last. In XML: "0 0, 0.5 1, 1 0", or
/// "smooth 0 0, 0.5 1, 1 0".
struct Curve {
    struct Key {
        float time;
        float value;

        bool operator==(const Key&) const = default;
    };

    /// In rising order of time.
    std::vector<Key> keys;

    /// Rounds the corners and eases both ends, without ever swinging beyond a key.
    bool smooth = false;

    /// 0 without keys.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;
};

void ReadField(Curve& value, const FieldSource& source);

}  // namespace vantorel
