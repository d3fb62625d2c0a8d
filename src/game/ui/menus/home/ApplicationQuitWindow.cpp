/*
 * Makes the window's quit button ask the device to quit; the base class describes and creates its
 * own part first in both overrides.
 */
#include "game/ui/menus/home/ApplicationQuitWindow.h"

#include "engine/platform/Device.h"
#include "engine/scene/Fields.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {

REGISTER_COMPONENT(ApplicationQuitWindow);

void ApplicationQuitWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("quitButton", quitButton);
}

void ApplicationQuitWindow::Create() {
    Window::Create();
    quitButton->OnTap.Subscribe(this, [] { Device::I->RequestQuit(); });
}

}  // namespace vantorel
