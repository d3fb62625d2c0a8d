#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

class CanvasGroup;
class Emote;
class Rig;

/// A speech bubble whose object is on for as long as an emote plays in it.
class EmoteBubble final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the place of one that is still playing.
    void Play(const Emote& emote);

    /// An emote goes on while it is not seen.
    void SetVisible(bool visible);

private:
    Ref<Rig> rig;
    Ref<CanvasGroup> group;
};

}  // namespace vantorel
