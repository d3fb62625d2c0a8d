#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantorel {

class CustomButton;
class CustomToggle;
class Label;

/// The menu's screen of the player's settings, with the ways to the name, the account and support.
class SettingsScreen final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Opens the player's mail program on a letter to support.
    void SendEmail();

    /// The link that SendEmail opens.
    static std::string SupportMailLink();

    /// The address is a setting of the build, and this when it is not set.
    static constexpr char DEFAULT_SUPPORT_ADDRESS[] = "support@vantorel.game";

private:
    void Start() override;

    Ref<CustomToggle> musicToggle;
    Ref<CustomToggle> soundsToggle;
    Ref<CustomToggle> vibrationsToggle;
    Ref<CustomToggle> notificationsToggle;
    Ref<CustomButton> connectButton;
    Ref<CustomButton> supportButton;
    Ref<CustomButton> changeNameButton;
    Ref<Label> versionText;
};

}  // namespace vantorel
