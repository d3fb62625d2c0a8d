/*
 * Sorts a level's colliders into solids and the trigger volumes that matter to a shot. Colliders
 * that are off or moving are left out, as are triggers with no known element behind them. The
 * lists hold pointers to the course's own objects and own nothing.
 */
#include "golfer/CourseSurvey.h"

#include "game/course/ball/RewindPlayer.h"
#include "game/course/elements/ChemicalController.h"
#include "game/course/elements/GemController.h"
#include "game/course/elements/GeyserController.h"
#include "game/course/elements/IceController.h"
#include "game/course/elements/Pipe.h"
#include "game/course/elements/RiverController.h"
#include "game/course/elements/SandController.h"
#include "game/course/elements/SpeedBoostController.h"
#include "game/course/elements/SpringJumpController.h"
#include "game/course/elements/TeleportController.h"
#include "game/course/elements/WaterController.h"
#include "game/course/elements/WindController.h"
#include "game/course/layout/CustomTrigger.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/HoleComponentsContainer.h"
#include "game/course/round/HoleMagnet.h"
#include "game/data/Constants.h"

namespace vantorel {
namespace {

/// The first of these kinds of element that the object has.
template <class First, class... Others>
std::optional<Volume::Element> FindElement(const Object& object) {
    // Tries the kinds from left to right, each call dropping the first, until one is found or none
    // is left. An object with several gets the one listed earliest.
    if (const First* element = object.Get<First>()) {
        return element;
    }
    if constexpr (sizeof...(Others) > 0) {
        return FindElement<Others...>(object);
    }
    return std::nullopt;
}

std::optional<Volume::Element> ElementBehind(const Collider& trigger, const CustomTrigger& cup) {
    const Object& object = trigger.GetObject();
    // Compares the objects' identity, not their type, so other custom triggers are not taken for
    // the cup.
    if (&object == &cup.GetObject()) {
        return &cup;
    }
    // A pipe's component may sit on a parent of its trigger, hence the search upwards. A tagged
    // trigger with no pipe above it goes on to the other kinds.
    if (const Pipe* pipe = trigger.HasTag(Constants::PIPE_TAG) ? object.GetInParents<Pipe>() : nullptr) {
        return pipe;
    }
    return FindElement<SandController, IceController, ChemicalController, WaterController, RiverController,
                       WindController, GeyserController, TeleportController, SpringJumpController, SpeedBoostController,
                       GemController, RewindPlayer, HoleMagnet>(object);
}

}  // namespace

CourseSurvey::CourseSurvey(const LevelComponentsContainer& level) {
    for (Collider* collider : level.GetObject().GetAllInChildren<Collider>()) {
        if (!collider->IsOn() || collider->moving) {
            continue;
        }
        // Solids are kept whatever they belong to; only triggers need an element.
        if (!collider->isTrigger) {
            solids.push_back(collider);
        } else if (const auto element = ElementBehind(*collider, *level.Hole->HoleTrigger)) {
            volumes.push_back({collider, *element});
        }
    }
}

}  // namespace vantorel
