/*
 * Shows one blocking notice at a time, chosen by a PauseReason whose numeric order is also its
 * importance. Init fills the window from arrays indexed by reason, and the button then opens a
 * store page, reconnects or starts the download. The type field links these steps: it blocks
 * lesser notices while one is open and goes back to None on closing.
 */
#include "game/ui/menus/notices/CloudInfoWindow.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/startup/AssetsManager.h"
#include "game/startup/InternetAvailibility.h"
#include "game/startup/PFManager.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {
namespace {

using PauseReason = Loading::PauseReason;

constexpr float REOPEN_SECONDS = 0.5f;

}  // namespace

REGISTER_COMPONENT(CloudInfoWindow);

void CloudInfoWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("icon", icon);
    fields.Require("title", title);
    fields.Require("subtitle", subtitle);
    fields.Require("button", button);
    fields.Require("icons", icons);
    fields.Require("titles", titles);
    fields.Require("subtitles", subtitles);
    fields.Require("buttonTexts", buttonTexts);
}

// An equal or lower reason is dropped, so a repeated call does not reopen the notice, while a
// higher one replaces its content in place.
void CloudInfoWindow::Init(PauseReason reason, float data) {
    if (type >= reason) {
        return;
    }
    if (reason != PauseReason::DownloadUpdate) {
        Loading::I->PauseLoading(reason);
    }
    // None has no entry in the arrays, so the first real reason, 1, uses slot 0.
    const std::size_t index = static_cast<std::size_t>(reason) - 1;
    icon->sprite = icons[index];
    button->SetContentTextTranslated(buttonTexts[index]);
    Helper::Translate(title, titles[index]);
    // Rounded up to a whole number: 12.1 is shown as 13.
    subtitle->text = ReplaceAll(Helper::Translate(subtitles[index]), "[X]", fmt::format("{:.0f}", std::ceil(data)));
    type = reason;
    SetActive(true);
}

void CloudInfoWindow::Start() {
    Window::Start();
    // It lies over the launch's first frames, where its closing must not be seen.
    object->SetActive(false);
    appUrl = Settings::I->GetString("appUrl");
    webUrl = Settings::I->GetString("webUrl");
    button->OnTap.Subscribe(this, &CloudInfoWindow::OnButtonTapped);
    OnOpened.Subscribe(this, [this](bool opened) { type = opened ? type : PauseReason::None; });
}

void CloudInfoWindow::OnButtonTapped() {
    // Copied first, since closing the window resets type to None.
    const PauseReason reason = type;
    if (reason == PauseReason::NewVersion) {
        OpenStore();
        return;
    }
    SetActive(false);
    if (reason == PauseReason::ConnectionLost) {
        Reconnect();
    } else {
        AssetsManager::I->DownloadUpdate();
    }
}

// Outside of loading the menu is loaded anew; during loading, the paused load goes on only with
// both a network and a login.
void CloudInfoWindow::Reconnect() {
    if (!Loading::I->IsLoadingActive()) {
        Loading::I->LoadMenu(false);
    } else if (InternetAvailibility::I->IsNetAvailable() && PFManager::IsLoggedIn()) {
        Loading::I->ContinueLoading(PauseReason::ConnectionLost);
    } else {
        // Init accepts this reason again because closing has cleared type; if a more important
        // notice opens during the delay, this one is dropped.
        Delay(REOPEN_SECONDS, [this] { Init(PauseReason::ConnectionLost, 0); });
    }
}

// Tries the app address first and the web address only if the first is empty or fails to open.
void CloudInfoWindow::OpenStore() const {
    for (const std::string& url : {appUrl, webUrl}) {
        if (!url.empty() && Device::I->OpenUrl(url)) {
            return;
        }
    }
}

}  // namespace vantorel
