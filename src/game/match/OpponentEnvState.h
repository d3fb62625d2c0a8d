#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

class OpponentEffectController;

/// Is told by the course's elements which surfaces an opponent's ball is in, and has them shown.
class OpponentEnvState final : public Component {
public:
    void Describe(Fields& fields) override;

    void EnteredSand();
    void LeftSand();
    void ResetSand();
    void ResetEnvState();

    void EnteredRiver();
    void LeftRiver();
    void EnteredIce();
    void LeftIce();
    void EnteredChemical();
    void LeftChemical();

    bool inSand = false;

private:
    Ref<OpponentEffectController> effectController;

    /// Patches of sand may overlap.
    int inSandCounter = 0;
};

}  // namespace vantorel
