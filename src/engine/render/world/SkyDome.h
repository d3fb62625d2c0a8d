#pragma once

#include "engine/render/world/Environment.h"
#include "engine/render/world/Mesh.h"

namespace vantorel {

/// A unit sphere seen from inside, then its clouds, to be drawn in that order.
SharedMesh BuildSkyDome(const SkyLook& look);

}  // namespace vantorel
