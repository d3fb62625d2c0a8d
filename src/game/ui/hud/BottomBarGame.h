#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// The bar below a match, whose settings page pauses the round.
class BottomBarGame final : public Component {
public:
    enum class Pages { Main, Settings, Emotes };

    static inline Ref<BottomBarGame> I;

    void Describe(Fields& fields) override;

    void Pause(bool pause = true);

    Pages Page = Pages::Main;
    Event<bool> OnExpanded;

private:
    void Create() override;

    Ref<Object> overlay;
};

}  // namespace vantorel
