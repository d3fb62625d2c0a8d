#pragma once

#include <map>
#include <string>

#include "engine/render/gl/Gpu.h"

namespace vantorel {

/// A program made of "shaders/<name>.vert" and "shaders/<name>.frag", which need no version or precision line.
class Shader {
public:
    Shader() = default;

    /// Each of `switches` is defined as a macro in both stages. Throws a ContentError.
    explicit Shader(std::string_view name, const std::vector<std::string_view>& switches = {});

    bool IsLive() const { return program.IsLive(); }
    void Use() const;

    // Uniforms of the shader in use. One that it lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Color& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    int Location(const char* uniform) const;

    GlName program;
    mutable std::map<std::string, int, std::less<>> locations;
};

}  // namespace vantorel
