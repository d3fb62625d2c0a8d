#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class MiddleButton;
class ToggleGroup;

/// Chooses the order of the club lists: a key, and whether it runs up or down.
class ClubsSortWindow final : public Window<ClubsSortWindow> {
public:
    /// Also the order of the window's buttons.
    enum class SortBy { Performance, Rarity, Newest, Upgradeable };

    void Describe(Fields& fields) override;

    /// Changes both without asking for a sort.
    void Init(SortBy sortBy, bool ascending);
    void SetAscending(bool value, bool silent);

    /// Back to rarity, upward; asks for a sort only when the key or the direction changes.
    void SortByRarity();

    SortBy SortByValue() const;
    bool Ascending() const { return ascending; }

    /// Whenever the key or the direction changes.
    Event<> OnSortRequested;

private:
    void Start() override;

    Ref<ToggleGroup> sortByTypeGroup;
    Ref<MiddleButton> sortOrderButton;
    bool ascending = true;
};

}  // namespace vantorel
