#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// The place of a store's rating service. None is connected.
class RateUsManager final : public Component {};

}  // namespace vantorel
