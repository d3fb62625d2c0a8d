#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Asks the player for a rating.
class RateUsWindow final : public Window<RateUsWindow> {
public:
    void Describe(Fields& fields) override;

    /// A tap beside it does not close it.
    void OnClick(const PointerEvent&) override {}
    bool NeedsOnlineServices() const override { return true; }

private:
    void Create() override;

    Ref<CustomButton> rateUsButton;
};

}  // namespace vantorel
