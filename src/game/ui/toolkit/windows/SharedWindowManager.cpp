/*
 * Decides whether a window that Open() has found may be shown, and lists the open ones. Until
 * Create() has set the instance, only windows that have registered themselves can be found.
 */
#include "game/ui/toolkit/windows/SharedWindowManager.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "game/startup/DevelopOptions.h"

namespace vantorel {

REGISTER_COMPONENT(SharedWindowManager);

std::vector<std::string> SharedWindowManager::OpenedWindowNames() {
    std::vector<std::string> names;
    names.reserve(OpenedWindows.size());
    for (const WindowBase* window : OpenedWindows) {
        names.emplace_back(window->TypeName());
    }
    return names;
}

void SharedWindowManager::Describe(Fields& fields) {
    fields.Add("windowContainer", windowContainer);
    fields.Add("sharedWindowContainer", sharedWindowContainer);
}

// Takes the null of a failed search. A window that is already open also gives true, since
// SetActive() then changes nothing.
bool SharedWindowManager::TryOpen(WindowBase* window) {
    if (!window || (window->NeedsOnlineServices() && DevelopOptions::I->AreAssetsLocal())) {
        return false;
    }
    window->SetActive(true);
    return true;
}

void SharedWindowManager::Create() {
    I = this;
}

}  // namespace vantorel
