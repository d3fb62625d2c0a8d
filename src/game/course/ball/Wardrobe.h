#pragma once

#include <string>

namespace vantorel {

class Model;
class Object;

/// Gives each cosmetic its shape, for the player's ball and the opponents' alike. An item is asked for by its asset's
/// name, and made from the file of its look's family at its kind's address.
namespace Wardrobe {

/// False, with the model unchanged, when there is no such material or it cannot be read.
bool DressBall(Model& model, const std::string& name);

// Each gives the new child of `parent`, or null when there is no such item or its template cannot be built.
Object* MakeTrail(const std::string& name, Object& parent);
Object* MakeHoleEffect(const std::string& name, Object& parent);
Object* MakeHat(const std::string& name, Object& parent);

}  // namespace Wardrobe

}  // namespace vantorel
