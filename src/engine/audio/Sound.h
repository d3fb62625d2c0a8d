#pragma once

#include <string>

namespace vantorel {

struct FieldSource;

/// A baked clip by its name, such as "ui_click". An empty name is no sound.
struct Sound {
    std::string name;

    bool IsEmpty() const { return name.empty(); }
    std::string Address() const { return "audio/" + name + ".ogg"; }
    bool Exists() const;
    bool operator==(const Sound&) const = default;
};

void ReadField(Sound& value, const FieldSource& source);

}  // namespace vantorel
