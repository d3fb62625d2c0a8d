#include "game/match/BoostNerfManager.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(BoostNerfManager);

void BoostNerfManager::Create() {
    I = this;
}

}  // namespace vantorel
