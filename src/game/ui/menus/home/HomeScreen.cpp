#include "game/ui/menus/home/HomeScreen.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "game/ui/toolkit/scrolling/TabBar.h"

namespace vantorel {

REGISTER_COMPONENT(HomeScreen);

void HomeScreen::Describe(Fields& fields) {
    fields.Require("mainBar", mainBar);
}

void HomeScreen::SetAllowedScreens(std::vector<int> screens) {
    mainBar->SetAllowedScreens(std::move(screens));
}

}  // namespace vantorel
