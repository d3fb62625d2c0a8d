#pragma once

#include <array>
#include <string>

#include "game/match/MatchController.h"

namespace vantorel {

class Label;

/// Keeps the opponents' names and everybody's emote bubbles over their balls, smaller with the distance.
class PseudoWorldSpaceController final : public Component {
public:
    static inline Ref<PseudoWorldSpaceController> I;

    void Describe(Fields& fields) override;

    void SetOpponentName(int opponentIndex, const std::string& name);
    void UpdateNamesAndEmotes();

private:
    void Create() override { I = this; }
    void Start() override;

    void PlaceOpponent(int index);

    /// Where names would be written over one another, as on the tee, only the nearest stays.
    void FadeCoveredNames();

    std::array<Ref<Label>, MatchController::OPPONENT_COUNT> opponentNames;
};

}  // namespace vantorel
