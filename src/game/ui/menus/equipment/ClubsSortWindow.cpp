/*
 * Holds a sort key and a direction, and raises OnSortRequested when the lists need sorting again.
 * The key lives in the toggle group's selection and the direction in a member that the order
 * button flips. Init sets the direction silently and is meant to come before the player's own
 * changes.
 */
#include "game/ui/menus/equipment/ClubsSortWindow.h"

#include "engine/scene/Fields.h"
#include "game/ui/toolkit/buttons/MiddleButton.h"
#include "game/ui/toolkit/buttons/ToggleGroup.h"

namespace vantorel {
namespace {

constexpr int ASCENDING_ICON = 0;
constexpr int DESCENDING_ICON = 1;

}  // namespace

REGISTER_COMPONENT(ClubsSortWindow);

void ClubsSortWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("sortByTypeGroup", sortByTypeGroup);
    fields.Require("sortOrderButton", sortOrderButton);
    fields.AddHandler("SortByRarity", [this] { SortByRarity(); });
}

void ClubsSortWindow::Init(SortBy sortBy, bool value) {
    SetAscending(value, true);
    sortByTypeGroup->Init(static_cast<int>(sortBy));
}

void ClubsSortWindow::SetAscending(bool value, bool silent) {
    ascending = value;
    sortOrderButton->SwitchIcon(ascending ? ASCENDING_ICON : DESCENDING_ICON);
    if (!silent) {
        OnSortRequested.Raise();
    }
}

void ClubsSortWindow::SortByRarity() {
    // Read before the next line overwrites the direction.
    const bool turns = !ascending;
    // Silent, because a change of key below raises the request through the group's OnChange; a
    // loud call would ask for two sorts.
    SetAscending(true, true);
    if (SortByValue() != SortBy::Rarity) {
        sortByTypeGroup->Toggle(static_cast<int>(SortBy::Rarity));
    } else if (turns) {
        // The key stays, so only a sort of its own puts the lists in the order the icon now shows.
        OnSortRequested.Raise();
    }
}

ClubsSortWindow::SortBy ClubsSortWindow::SortByValue() const {
    // The group's index is the enum's value, so the buttons must stay in the order of SortBy.
    return static_cast<SortBy>(sortByTypeGroup->SelectedIndex());
}

void ClubsSortWindow::Start() {
    Window::Start();
    sortOrderButton->OnTap.Subscribe(this, [this] { SetAscending(!ascending, false); });
    sortByTypeGroup->OnChange.Subscribe(this, [this](int, int) { OnSortRequested.Raise(); });
}

}  // namespace vantorel
