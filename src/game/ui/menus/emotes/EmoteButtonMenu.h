#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "game/ui/toolkit/buttons/ToggleButton.h"

namespace vantorel {

class Emote;
class HintTrigger;
class Rig;

/// The button of one emote in the emotes window: a still of it, which plays the whole emote on request.
class EmoteButtonMenu final : public ToggleButton {
public:
    void Describe(Fields& fields) override;

    /// Null before the first SetEmote.
    Emote* GetEmote() const { return emote; }

    /// Frozen on its preview, or playing once and then frozen again.
    void SetEmote(Emote* shown, bool play);
    void PlayEmote();

    /// Only while it plays.
    void StopPlaying();

    void UpdateLock();
    void UpdateIsNew();

    bool IsPlaying() const { return playing; }

private:
    void Create() override;

    Ref<Rig> icon;
    Ref<Object> overlay;
    Ref<Object> lockImage;
    Ref<Object> newRibbon;
    Ref<HintTrigger> hint;

    /// Clips the still; a playing emote leaves it, so that it may overflow the button.
    Ref<Object> mask;

    Emote* emote = nullptr;
    bool playing = false;
    Subscription isNewSubscription;
    Tween playback;
};

}  // namespace vantorel
