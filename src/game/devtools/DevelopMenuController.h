#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

class DropDownMenu;
class InputField;

/// The developers' start menu, which enters the game in other ways than a player does.
class DevelopMenuController final : public Component {
public:
    /// The menu screens show their debug buttons. Set by skipping the intro, and never saved.
    static inline bool DebugMode = false;

    void Describe(Fields& fields) override;

    void OnMainMenuSelected(bool skipIntro);
    void OnOnboardingSelected();

private:
    void Start() override;
    void Destroyed() override { DebugMode = false; }

    Ref<InputField> nameField;
    Ref<DropDownMenu> onboardingMenu;
};

}  // namespace vantorel
