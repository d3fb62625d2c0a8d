#pragma once

#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"

namespace vantorel {

/// A frame that shows one texture and nothing else: the yardstick for what drawing costs on a machine.
class ReferenceQuad {
public:
    ReferenceQuad();

    void Draw(glm::ivec2 frameSize) const;

private:
    Shader shader{"reference"};
    Texture texture;
};

}  // namespace vantorel
