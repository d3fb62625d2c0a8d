#pragma once

#include "engine/animation/FieldTarget.h"
#include "engine/animation/Playback.h"
#include "engine/scene/Handler.h"

namespace vantorel {

/// The attributes that both a clip and each of its steps take.
struct Pacing {
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    std::optional<Ease> ease;

    /// Reads these and the `others` that the caller has declared. Throws a ContentError.
    void Read(Fields others, const XmlNode& element, Object* scope);
    void ApplyTo(Playback& playback) const;
};

/// One element of an authored sequence; docs/animation.md lists them.
struct ClipStep {
    enum class Action { Wait, Call, Assign, Blend, Track };

    /// Not yet running. A step whose target is gone only takes its time.
    std::shared_ptr<Playback> Build(Object& scope) const;

    /// Whether it changes a numeric field that still exists.
    bool Animates() const;

    Action action = Action::Wait;
    Pacing pacing;
    float seconds = 0;
    std::optional<float> at;
    bool join = false;

    FieldTarget target;
    std::optional<Vec4> from;
    Vec4 to{0};
    bool relative = false;

    /// A track's keys, one curve a number.
    std::array<Curve, Vec4::length()> curves;

    /// The value that is assigned to a field which is not numeric.
    XmlAttribute text;
    Handler handler;
};

void ReadField(ClipStep& step, const FieldSource& source);

}  // namespace vantorel
