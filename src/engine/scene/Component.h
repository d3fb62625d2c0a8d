#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Scheduler.h"

namespace vantorel {

class Fields;
class Object;
struct InterfaceParts;

/// One piece of an object's behaviour. The loop calls the steps that a component overrides.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Declares the values that XML may set and that a copy takes over. A derived class calls its base first.
    virtual void Describe(Fields&) {}

    /// Lets the interface, which looks at every object in every frame, find its own components without a cast.
    virtual void Introduce(InterfaceParts&) {}

    Object& GetObject() const { return *object; }

    /// The class's name as it was registered.
    std::string_view TypeName() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, on an object that is active in the hierarchy.
    bool IsOn() const { return on; }

    /// Runs at once up to the first wait. The routine dies when the object is switched off, and never starts while it
    /// is.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls after `seconds` of game time, also if the object has been switched off by then.
    RoutineHandle Delay(float seconds, std::function<void()> call);
    void CancelDelayedCalls();

protected:
    /// Once, when the object first becomes active. Fields are set; other components may not be created yet.
    virtual void Create() {}

    /// Once, before the first frame in which the component is on, and after every creation step of its scene.
    virtual void Start() {}

    virtual void SwitchedOn() {}
    virtual void SwitchedOff() {}

    /// Before a component that was created is deleted.
    virtual void Destroyed() {}

    /// The object that this belongs to; set before any step runs.
    Object* object = nullptr;

private:
    friend class Object;
    friend class World;

    // A component that does not override one of these drops out of that list at the first call, so it costs nothing.
    virtual void PhysicsStep() { wantsPhysicsStep = false; }
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }

    void CreateIfDue();
    void SwitchIfDue();

    bool enabled = true;
    bool created = false;
    bool started = false;
    bool on = false;
    bool hasStartedRoutines = false;
    bool wantsPhysicsStep = true;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

}  // namespace vantorel
