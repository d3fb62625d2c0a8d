/*
 * Runs each frame in a fixed order: loading, input, physics steps, updates, late updates,
 * destruction, layout and the frame's end, with events where other systems join in. Components
 * wait in `starting` until RunStartSteps puts them into the step lists, which Run then works
 * through. The lists hold references that can become null, so each pass checks its entries. A
 * component's step that throws is logged and the frame goes on.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <span>

#include "engine/core/Guarded.h"
#include "engine/platform/Heap.h"

namespace vantorel {

World::World() : Service(this) {
    // The root has no parent to take its activity from.
    root.activeInHierarchy = true;
}

void World::RunFrame(double seconds) {
    time.BeginFrame(seconds);
    RunStartSteps();
    const int scenesBefore = root.ChildCount();
    RaiseGuarded(Load);
    newScenes.clear();
    // Relies on Load appending scenes to the root and removing none.
    for (int index = scenesBefore; index < root.ChildCount(); ++index) {
        newScenes.emplace_back(&root.Child(index));
    }
    const bool isSceneNew = !newScenes.empty();
    // Lets the new scenes start before FrameBegan brings them input.
    RunStartSteps();
    RaiseGuarded(FrameBegan);
    RunStartSteps();
    while (time.BeginStep()) {
        RunPhysicsStep();
    }
    Run(updates);
    scheduler.Resume();
    RaiseGuarded(Animate);
    Run(lateUpdates);
    RunStartSteps();
    const bool isSceneGone = DestroyDoomed();
    RaiseGuarded(LayOut);
    RaiseGuarded(FrameEnded);
    // Last, once the frame's end has let go of whatever the services kept of the scene. A scene that has come
    // leaves the pages of its reading and building free.
    haveScenesChanged = isSceneGone || isSceneNew;
    if (haveScenesChanged) {
        GiveBackFreePages();
    }
}

bool World::IsInNewScene(const Object& object) const {
    return std::ranges::any_of(newScenes,
                               [&object](const Ref<Object>& scene) { return scene && object.IsWithin(*scene); });
}

void World::Clear() {
    // The newest scene goes first: it may lean on the older ones.
    for (int index = root.ChildCount() - 1; index >= 0; --index) {
        root.Child(index).Destroy();
    }
    DestroyDoomed();
}

void World::Call(Component& component, Step step) {
    try {
        (component.*step)();
    } catch (const std::exception& error) {
        Log::Error("{} on {}: {}", component.TypeName(), component.object->Path(), error.what());
    }
}

void World::RunPhysicsStep() {
    // Dropping dead entries first lets the loop below dereference the rest.
    std::erase_if(interpolated, [](const Ref<Object>& object) { return !object; });
    for (Object* object : interpolated) {
        *object->stepMotion = {.before = object->LocalPose()};
    }
    // A step may add objects behind these. They have no `before` pose from this step, so they get
    // no `after`.
    const std::size_t tracked = interpolated.size();
    Run(physicsSteps);
    RaiseGuarded(Simulate);
    for (Object* object : std::span(interpolated).first(tracked)) {
        object->stepMotion->after = object->LocalPose();
    }
}

void World::RunStartSteps() {
    // By index: a start step may switch further components on.
    for (std::size_t index = 0; index < starting.size(); ++index) {
        Component* component = starting[index];
        if (!component || !component->on || component->started) {
            continue;
        }
        // Set before the call, so a second entry for the same component is skipped.
        component->started = true;
        // It joins all three lists, whatever steps it wants; Run later drops it from those whose
        // flag is off.
        for (StepList* list : {&physicsSteps, &updates, &lateUpdates}) {
            list->components.emplace_back(component);
        }
        Call(*component, &Component::Start);
    }
    starting.clear();
}

void World::Run(StepList& list) {
    // Lists grow in RunStartSteps, so new components join before the loop and not during it.
    RunStartSteps();
    bool anyLeft = false;
    for (Component* component : list.components) {
        if (component && component->on) {
            Call(*component, list.step);
        }
        // Read after the step, so a flag that the step clears counts in this pass. The list is
        // only rewritten if an entry has to go.
        anyLeft = anyLeft || !component || !(component->*list.isWanted);
    }
    if (anyLeft) {
        std::erase_if(list.components, [&list](Component* entry) { return !entry || !(entry->*list.isWanted); });
    }
}

bool World::DestroyDoomed() {
    bool isSceneGone = false;
    // By index with the size read anew, so objects doomed by a last step are handled in the same
    // pass.
    for (std::size_t index = 0; index < doomed.size(); ++index) {
        Object* object = doomed[index];
        if (!object) {
            continue;
        }
        // Asked before Detach, while a scene still hangs on the root.
        isSceneGone = isSceneGone || object->Parent() == &root;
        object->SetActive(false);
        for (Component* component : object->GetAllInChildren<Component>(Search::IncludeInactive)) {
            if (component->created) {
                Call(*component, &Component::Destroyed);
            }
        }
        // A last step may have switched the object on again, and services point to components that are on.
        object->Detach()->RefreshActivity();
    }
    doomed.clear();
    return isSceneGone;
}

}  // namespace vantorel
