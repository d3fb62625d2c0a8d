#pragma once

#include "engine/render/world/Environment.h"
#include "engine/render/world/Mesh.h"

namespace vantorel {

/// A unit sphere seen from inside, then each cloud, to be drawn in that order.
std::vector<SharedMesh> BuildSkyDome(const SkyLook& look);

}  // namespace vantorel
