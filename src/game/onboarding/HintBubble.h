#pragma once

#include "engine/scene/Object.h"
#include "game/data/definitions/Reward.h"
#include "game/onboarding/Hint.h"

namespace vantorel {

/// A tooltip that points at its trigger, from the side that has more room.
class HintBubble final : public Hint {
public:
    static bool TopHalf(const Object& trigger);

    void Describe(Fields& fields) override;

    void SetHint(std::string text, const Object& trigger);

    /// What a chest holds.
    void SetHint(const Reward::Content& item, const Object& trigger);

    /// The two explanations that its template holds.
    void SetHint(const Object& trigger);

    void KeepFullyOnScreen();

private:
    void Present(const Object& panel, const Object& trigger);
    void AlignBox(const Object& trigger);
    void AlignArrows(const Object& trigger);
    void ClampToParent();

    Ref<Object> baseInfoGO;
    Ref<Object> looboxInfoGO;
    Ref<Object> doiubleInfoGO;
    Ref<Object> arrowUp;
    Ref<Object> arrowDown;
    Ref<Label> chestText;
    Ref<Label> coinsText;
    Ref<Label> piecesText;
    Ref<Label> clubText;
};

}  // namespace vantorel
