#pragma once

#include "engine/animation/Channel.h"
#include "engine/scene/Fields.h"

namespace vantorel {

/// A declared field of an object or of one of its components, or one axis of it, found by name.
class FieldTarget {
public:
    FieldTarget() = default;

    /// Reads "scale", "position.y", "color.a" or "Image.color.a". Without a class name the object's own fields come
    /// first, then those of its components in order. Throws a ContentError.
    FieldTarget(Object& object, const FieldSource& path);

    /// The object or the component; null once it is gone, and then nothing below may be used.
    const Tracked* Owner() const;

    /// Whether it is a number, switch, vector, rotation or colour. Only those have a channel.
    bool IsNumeric() const;
    Channel Open() const;

    /// A numeric value. A vector that is given without its z takes that of `fallback`.
    Vec4 Parse(const FieldSource& value, Vec4 fallback) const;

    /// Sets a field of any type from its XML form; Check only throws what that would throw.
    void Assign(const FieldSource& value) const;
    void Check(const FieldSource& value) const;

    bool Overlaps(const FieldTarget& other) const;

    /// Whether it is the `active` of `inner` or of an object above it.
    bool Switches(const Object& inner) const;

    bool operator==(const FieldTarget&) const = default;
    friend void Retarget(FieldTarget& value, const Counterparts& counterparts);

private:
    static constexpr int WHOLE = -1;

    bool FindOwner(std::string_view className);
    Field Find() const;

    Ref<Object> object;
    Ref<Component> component;
    std::string name;
    int axis = WHOLE;
};

}  // namespace vantorel
