/*
 * Keeps a component's state in step with its own switch and its object's place in the hierarchy.
 * CreateIfDue must succeed before SwitchIfDue can turn the component on; SetEnabled only records
 * the wish and lets SwitchIfDue compare it with the current state. Routines and delayed calls go
 * to the Scheduler with this component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace vantorel {

std::string_view Component::TypeName() const {
    const ComponentType* type = ComponentType::Of(*this);
    return type ? type->name : "Component";
}

void Component::SetEnabled(bool value) {
    enabled = value;
    SwitchIfDue();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInHierarchy()) {
        return {};
    }
    // Lets StopRoutines skip the Scheduler for a component that has started none since the last
    // stop.
    hasStartedRoutines = true;
    return Scheduler::I->Start(this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(hasStartedRoutines, false)) {
        Scheduler::I->StopRoutines(this);
    }
}

RoutineHandle Component::Delay(float seconds, std::function<void()> call) {
    return Scheduler::I->Delay(this, seconds, std::move(call));
}

void Component::CancelDelayedCalls() {
    Scheduler::I->CancelDelayedCalls(this);
}

void Component::CreateIfDue() {
    if (!created && object->IsActiveInHierarchy()) {
        created = true;
        World::Call(*this, &Component::Create);
    }
}

void Component::SwitchIfDue() {
    const bool wanted = created && enabled && object->IsActiveInHierarchy();
    if (wanted == on) {
        return;
    }
    // Set before the hooks run, so a hook that calls SetEnabled compares against the new state.
    on = wanted;
    if (on && !started) {
        World::I->starting.emplace_back(this);
    }
    World::Call(*this, on ? &Component::SwitchedOn : &Component::SwitchedOff);
}

}  // namespace vantorel
