#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

class Label;
class SequencePlayer;

/// The bubble that tells what a chest of the pass holds. Any press closes it.
class PassInfobox final : public Component {
public:
    void Describe(Fields& fields) override;

    /// On the right for the exclusive track, with its arrow toward the chest.
    void Show(bool rightSided, const Reward& passItem);
    void Hide();

    Object& Transform() const { return *object; }
    bool IsShown() const { return shown; }

    Event<> OnClosed;

private:
    void Create() override;
    void Update() override;

    Ref<Object> paddingTransform;
    Ref<Object> arrowLeft;
    Ref<Object> arrowRight;
    Ref<Label> chestText;
    Ref<Label> coinsText;
    Ref<Label> piecesText;
    Ref<Label> clubText;
    Ref<SequencePlayer> anim;

    /// Of the panel from the middle, on its side.
    float sideOffset = 450;
    bool shown = false;
    std::uint64_t shownFrame = 0;
};

}  // namespace vantorel
