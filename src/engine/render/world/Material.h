#pragma once

#include "engine/render/world/SurfaceTexture.h"

namespace vantorel {

class Fields;

enum class SurfaceShading { Lit, Unlit, Glossy };
enum class Blending { Opaque, Blended, Additive };

/// Two colours in turn, a pair to each unit of v. They have smooth edges, for a fraction of what a texture costs.
struct Stripes {
    bool operator==(const Stripes&) const = default;

    Color first;
    Color second;

    /// How strongly a second set shows, which runs across the first.
    float crossShare = 0;

    /// How much darker they are where they meet.
    float jointShade = 0;
};

/// How a mesh's surface looks. Its colour, its texture or stripes, and the mesh's own colours multiply.
struct Material {
    void Describe(Fields& fields);
    bool operator==(const Material&) const = default;

    Color color;

    /// Added whatever the light.
    Color emissive = BLACK;

    SurfaceTexture texture;
    std::optional<Stripes> stripes;
    Vec2 tiling{1};

    /// Textures a second.
    Vec2 scroll{0};

    SurfaceShading shading = SurfaceShading::Lit;
    Blending blend = Blending::Opaque;
    bool twoSided = false;

    /// Drawn after the rest of the world, and never hidden by it.
    bool onTop = false;

    /// Among solids, among what is see-through and among what is on top, a higher order is drawn later.
    int order = 0;
};

}  // namespace vantorel
