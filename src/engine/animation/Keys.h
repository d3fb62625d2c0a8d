#pragma once

#include <vector>

#include "engine/scene/FieldSource.h"

namespace vantorel {

/// One entry of a list such as "0 1, 0.5 1.2, 1 1": a time, and the text of the value at that time.
struct KeySource {
    float time;
    FieldSource value;
};

/// Throws a ContentError unless there is at least one key and the times rise.
std::vector<KeySource> ReadKeys(const FieldSource& source);

}  // namespace vantorel
