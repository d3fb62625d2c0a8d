#pragma once

#include "game/data/definitions/Cosmetics.h"

namespace vantorel {

class Model;
class Object;

/// Gives each kind of cosmetic its shape, for the player's ball and the opponents' alike. An item is found at its
/// kind's address; one that has no asset there looks like its kind's default.
namespace Wardrobe {

/// False, with the model unchanged, when the material cannot be read.
bool DressBall(Model& model, const Ball& ball);

// Each gives the new child of `parent`, or null when its template cannot be built.
Object* MakeTrail(const Trail& trail, Object& parent);
Object* MakeHat(const Hat& hat, Object& parent);

}  // namespace Wardrobe

}  // namespace vantorel
