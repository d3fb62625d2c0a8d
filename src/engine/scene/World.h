#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Object.h"

namespace vantorel {

/// Owns every loaded scene and runs the frames.
class World final : public Service<World> {
public:
    World();

    /// Its children are the loaded scenes.
    Object& Root() { return root; }

    /// One frame of `seconds` of real time: everything but the drawing.
    void RunFrame(double seconds);

    /// Destroys every scene at once, with the components' last steps.
    void Clear();

    /// Whether the last frame added or destroyed a whole scene, which is as much as a frame can take.
    bool HaveScenesChanged() const { return haveScenesChanged; }

    /// Whether it lies in a scene that the last frame added.
    bool IsInNewScene(const Object& object) const;

    // The engine's other systems join the frame here, in this order.

    /// A pending load completes. What it brings has started by the time input reaches it.
    Event<> Load;
    /// Input is delivered.
    Event<> FrameBegan;

    /// In each physics step, after the components' own.
    Event<> Simulate;

    /// After the frame updates and the routines.
    Event<> Animate;

    /// After the late updates and the destruction of objects.
    Event<> LayOut;

    /// What the frame wrote is saved.
    Event<> FrameEnded;

private:
    friend class Component;
    friend class Object;
    using Step = void (Component::*)();

    /// The started components that take one of the repeated steps, in the order they started.
    struct StepList {
        Step step;
        bool Component::*isWanted;
        std::vector<Ref<Component>> components;
    };

    static void Call(Component& component, Step step);
    void RunPhysicsStep();
    void RunStartSteps();
    void Run(StepList& list);
    /// Whether a whole scene was among them.
    bool DestroyDoomed();

    GameTime time;
    Object root;
    bool haveScenesChanged = false;
    std::vector<Ref<Object>> newScenes;
    Scheduler scheduler;

    StepList physicsSteps{&Component::PhysicsStep, &Component::wantsPhysicsStep};
    StepList updates{&Component::Update, &Component::wantsUpdate};
    StepList lateUpdates{&Component::LateUpdate, &Component::wantsLateUpdate};
    std::vector<Ref<Component>> starting;
    std::vector<Component*> switching;
    std::vector<Ref<Object>> interpolated;
    std::vector<Ref<Object>> doomed;
};

}  // namespace vantorel
