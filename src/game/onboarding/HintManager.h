#pragma once

#include <string>

#include "engine/ui/pointer/PointerHandlers.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

class Hint;
class HintBubble;

/// Makes the tooltips and holds at most one. While that is a bubble, a press anywhere dismisses it.
class HintManager final : public Component, public PressHandler {
public:
    static inline Ref<HintManager> Instance;

    /// Empty for 0 and for an id without a text.
    static std::string GetHintText(int hintId);

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent&) override { ReleaseHint(); }

    // Each of these takes the place of the tooltip that is held.
    Hint& NewHint(std::string hintText);
    Hint& NewHintBubble(std::string hintText, const Object& trigger);
    Hint& NewHintBubble(const Reward::Content& reward, const Object& trigger);
    Hint& NewHintBubble(const Object& trigger);

    /// Null, and no change, while a tooltip is held.
    Hint* NewHint(int hintId);
    void ReleaseHint();

    /// Only if the tooltip that is held is a bubble which points at `trigger`.
    void ReleaseBubbleOf(const Object& trigger);

private:
    void Create() override;

    HintBubble& NewBubble(const Object& trigger);

    Ref<Hint> hintPrefab;
    Ref<HintBubble> hintBubblePrefab;

    /// A child that takes the pointer over the whole screen.
    Ref<Object> hintColliderGO;

    Ref<Hint> hintHeld;
    Ref<const Object> bubbleTrigger;
};

}  // namespace vantorel
