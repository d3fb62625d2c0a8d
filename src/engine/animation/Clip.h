#pragma once

#include "engine/animation/ClipStep.h"

namespace vantorel {

enum class Calls { Made, Skipped };

/// A sequence as it is authored in XML, from which any number of playbacks can be built.
struct Clip {
    /// Not yet running.
    std::shared_ptr<Playback> Build(Component& owner, Calls calls) const;

    /// Gives each field its first step's start value, where that step states one.
    void ShowStart() const;

    std::string name;
    Pacing pacing;
    bool unscaled = false;
    bool autoplay = false;

    /// The clip at whose end this one starts.
    std::string after;

    /// The flags of an Animator under which it plays; "!" negates one.
    std::vector<std::string> when;
    std::vector<ClipStep> steps;
};

/// Adds one clip, and checks it against those before it.
void ReadField(std::vector<Clip>& clips, const FieldSource& source);
void Retarget(Clip& clip, const Counterparts& counterparts);

}  // namespace vantorel
