#include "game/onboarding/OnboardingOverlay.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(OnboardingOverlay);

}  // namespace vantorel
