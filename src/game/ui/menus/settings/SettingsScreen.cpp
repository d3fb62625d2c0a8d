/*
 * Ties the switches to the player's saved state and builds the support letter. Start binds the
 * switches, so that a tap writes to TemporaryStorage and the change event redraws the switch, and
 * it hooks up the buttons. The support button leads through SendEmail to SupportMailLink, which
 * escapes the text of MailBody before putting it into a mailto link. TemporaryStorage and Device
 * must exist by then, while PFManager may be absent.
 */
#include "game/ui/menus/settings/SettingsScreen.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Label.h"
#include "game/Version.h"
#include "game/data/TemporaryStorage.h"
#include "game/startup/PFManager.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/notices/ConnectAccountWindow.h"
#include "game/ui/menus/settings/NameChangeWindow.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/buttons/CustomToggle.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

constexpr std::string_view SUPPORT_ADDRESS_SETTING = "supportEmail";
constexpr std::string_view FRAME_LINE = "*** information for the developer ***";

/// As a form writes it, then with "%20" for a space, which every mail program reads.
std::string EscapeForMail(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // The cast matters: std::isalnum is undefined for a negative char, which a byte of
        // non-ASCII text can be. Such text is escaped byte by byte, so a UTF-8 "é" becomes
        // "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || character == '-' || character == '_' || character == '.' || character == '*') {
            escaped += character;
        } else if (character == ' ') {
            escaped += '+';
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    // A plus sign in the text has already become "%2B", so the pluses left here stand for spaces:
    // "a+b c" turns into "a%2Bb+c" and then "a%2Bb%20c".
    return ReplaceAll(escaped, "+", "%20");
}

std::string MailBody() {
    const Device& device = *Device::I;
    const std::string& playerId = PFManager::I ? PFManager::PlayerID() : std::string();
    // The name stands in for the ID when there is no PFManager or its ID is blank, so the letter
    // still carries something to find the player by.
    const std::string player = IsBlank(playerId)
                                   ? fmt::format("Player name: {}", static_cast<std::string>(TemporaryStorage::I->Name))
                                   : fmt::format("Player ID: {}", playerId);
    return fmt::format("{}\nDevice ID: {}\nDevice model: {}\nSystem memory: {}\nGame version: {}\n{}\n{}\n\n",
                       FRAME_LINE, device.Id(), device.Model(), device.MemoryMegabytes(), GAME_VERSION, player,
                       FRAME_LINE);
}

/// Shows the setting, and flips it only through the player's state, so the switch follows changes from elsewhere.
void Bind(CustomToggle& toggle, Saved<bool>& setting) {
    toggle.Setup(setting);
    // The setting is captured by reference here and below, so it must outlive the toggle.
    toggle.OnTap.Subscribe(&toggle, [&setting] { setting = !setting; });
    setting.Changed.Subscribe(&toggle, [&toggle, &setting] { toggle.Setup(setting); });
}

}  // namespace

REGISTER_COMPONENT(SettingsScreen);

void SettingsScreen::Describe(Fields& fields) {
    fields.Require("musicToggle", musicToggle);
    fields.Require("soundsToggle", soundsToggle);
    fields.Require("vibrationsToggle", vibrationsToggle);
    fields.Require("notificationsToggle", notificationsToggle);
    fields.Require("connectButton", connectButton);
    fields.Require("supportButton", supportButton);
    fields.Require("changeNameButton", changeNameButton);
    fields.Require("versionText", versionText);
}

std::string SettingsScreen::SupportMailLink() {
    const std::string address = Settings::I->GetString(SUPPORT_ADDRESS_SETTING, DEFAULT_SUPPORT_ADDRESS);
    // Subject and body are escaped separately, as a raw "&" or line break inside them would break
    // up the link's query.
    return fmt::format("mailto:{}?subject={}&body={}", address, EscapeForMail(GAME_NAME), EscapeForMail(MailBody()));
}

void SettingsScreen::SendEmail() {
    Device::I->OpenUrl(SupportMailLink());
}

void SettingsScreen::Start() {
    TemporaryStorage& player = *TemporaryStorage::I;
    Bind(*musicToggle, player.Music);
    Bind(*soundsToggle, player.Sounds);
    Bind(*vibrationsToggle, player.Vibrations);
    Bind(*notificationsToggle, player.Notifications);
    connectButton->OnTap.Subscribe(this, [this] {
        // A window that does not open gives a false result, and the refusal is then shown at the
        // tapped button.
        if (!SharedWindowManager::Open<ConnectAccountWindow>()) {
            HomeScreen::Refuse(connectButton->GetObject());
        }
    });
    supportButton->OnTap.Subscribe(this, &SettingsScreen::SendEmail);
    changeNameButton->OnTap.Subscribe(this,
                                      [this] { NameChangeWindow::OpenFromSettings(changeNameButton->GetObject()); });
    versionText->text = fmt::format("v{}", GAME_VERSION);
}

}  // namespace vantorel
