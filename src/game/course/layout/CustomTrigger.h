#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// Turns the contacts of its object's trigger into events.
class CustomTrigger final : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;

    void OnTriggerEntered(Collider& other) override;
    void OnTriggerLeft(Collider& other) override;

    /// Only what bears this tag raises `enterEvent` and `exitEvent`; empty admits all.
    std::string triggerTag;
    Event<> enterEvent;
    Event<> exitEvent;

private:
    bool Admits(const Collider& other) const;
};

}  // namespace vantorel
