/*
 * Copies a tree in two passes. The first builds the objects and components and notes the twin of
 * each, and the second copies the fields, so a reference anywhere in the tree finds its
 * counterpart, even one further down. The copy joins its new parent last, with its fields in
 * place.
 */
#include <fmt/format.h>

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

std::unique_ptr<Object> CopyShape(const Object& original, Counterparts& counterparts) {
    auto copy = std::make_unique<Object>();
    counterparts.emplace(&original, copy.get());
    for (const auto& component : original.Components()) {
        const ComponentType* type = ComponentType::Of(*component);
        if (!type) {
            throw std::logic_error(fmt::format("{} has a component that is not registered", original.Path()));
        }
        Component& twin = copy->Add(type->make());
        twin.SetEnabled(component->IsEnabled());
        counterparts.emplace(component.get(), &twin);
    }
    for (const auto& child : original.Children()) {
        copy->AddChild(CopyShape(*child, counterparts));
    }
    return copy;
}

void CopyValues(const Object& original, Object& copy, const Counterparts& counterparts) {
    CopyFields(original, copy, counterparts);
    // CopyShape added components and children in the original's order, so the same index gives the
    // twin.
    for (std::size_t index = 0; index < original.Components().size(); ++index) {
        CopyFields(*original.Components()[index], *copy.Components()[index], counterparts);
    }
    for (int index = 0; index < original.ChildCount(); ++index) {
        CopyValues(original.Child(index), copy.Child(index), counterparts);
    }
}

}  // namespace

Object& Object::Copy(Object& newParent) const {
    Counterparts counterparts;
    std::unique_ptr<Object> copy = CopyShape(*this, counterparts);
    CopyValues(*this, *copy, counterparts);
    // Attaching only now also lets an object be copied below itself, as the walk over the original
    // is over.
    return newParent.AddChild(std::move(copy));
}

}  // namespace vantorel
