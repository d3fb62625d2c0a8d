#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace vantorel {

class EquipmentCard;
class Label;
class SequencePlayer;
class UIBall;
struct ReplayV1;

/// The three best players of a match, first with their balls and then with their clubs.
class Podium final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void ShowClubs();
    void Hide();

    /// Place 0 is the winner's. Without a `winner` the step stays empty.
    void SetWinner(int place, const ReplayV1* winner);

private:
    template <class T>
    using ByPlace = std::array<Ref<T>, 3>;

    void Start() override;

    /// Its children hover. Those named "Gem" show once matches are played for gems.
    Ref<Object> finalResultGems;
    Ref<Object> finalResultClubs;
    Ref<Label> finalResultTitle;
    Ref<SequencePlayer> finalResultAnim;
    ByPlace<Label> finalResultPlayerNames;
    ByPlace<Label> finalResultTrophies;
    ByPlace<UIBall> finalResultBalls;
    ByPlace<EquipmentCard> finalResultCards;
};

}  // namespace vantorel
