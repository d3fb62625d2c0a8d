#pragma once

#include <span>
#include <variant>
#include <vector>

#include "engine/physics/Shapes.h"

namespace vantorel {

class ChemicalController;
class CustomTrigger;
class GemController;
class GeyserController;
class HoleMagnet;
class IceController;
class LevelComponentsContainer;
class Pipe;
class RewindPlayer;
class RiverController;
class SandController;
class SpeedBoostController;
class SpringJumpController;
class TeleportController;
class WaterController;
class WindController;

/// A trigger that matters to a shot, and the element behind it. The only CustomTrigger that does is the cup's.
struct Volume {
    using Element =
        std::variant<const SandController*, const IceController*, const ChemicalController*, const WaterController*,
                     const RiverController*, const WindController*, const GeyserController*, const TeleportController*,
                     const SpringJumpController*, const SpeedBoostController*, const GemController*,
                     const RewindPlayer*, const HoleMagnet*, const Pipe*, const CustomTrigger*>;

    template <class T>
    bool Is() const {
        return std::holds_alternative<const T*>(element);
    }

    bool Touches(Vec3 center, float radius) const {
        return collider->WorldBounds().Overlaps({center - radius, center + radius}) &&
               collider->NearestTo(center).distance < radius;
    }

    const Collider* collider;
    Element element;
};

/// What a ball can meet on a course as it stands, apart from its moving obstacles. Good until the next frame runs.
struct CourseSurvey {
    explicit CourseSurvey(const LevelComponentsContainer& level);

    std::vector<Collider*> solids;
    std::vector<Volume> volumes;
};

}  // namespace vantorel
