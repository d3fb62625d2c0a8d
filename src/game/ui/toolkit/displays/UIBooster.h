#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/data/Enums.h"

namespace vantorel {

class Label;

/// Shows a booster and how long it lasts.
class UIBooster final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Enums::Booster booster, int minutes);

private:
    /// By Enums::Booster.
    std::vector<Ref<Object>> boosters;
    Ref<Label> timeText;
};

}  // namespace vantorel
