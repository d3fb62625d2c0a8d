#pragma once

#include <array>

#include "engine/core/Color.h"
#include "game/devtools/TestingTables.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class HoldButton;
class Image;
class InputField;
class Label;
class Customization;

/// The economy tester: edits the chest and club tables, opens chests and unlocks items at speed, keeps items in
/// progress, counts the collection and resets it.
class UnlockTestingWindow final : public Window<UnlockTestingWindow> {
public:
    static constexpr float REPEAT_SECONDS = 0.2f;
    static constexpr float RESET_HOLD_SECONDS = 1;
    static constexpr char AUTO_UNLOCK_KEY[] = "test_auto_unlock";
    static constexpr char GUARANTEED_CLUB_KEY[] = "test_guaranteed_club";
    static constexpr char GUARANTEED_CUSTOMIZATION_KEY[] = "test_guaranteed_customization";
    static constexpr char OPENED_CHEST_KEY[] = "test_opened_chest_";
    static constexpr Color ON_COLOR{0, 1, 0, 1};
    static constexpr Color OFF_COLOR{1, 0, 0, 1};

    void Describe(Fields& fields) override;

    /// Backdrop taps do not close it.
    void OnClick(const PointerEvent&) override {}

    bool AutoUnlock() const;
    void SetAutoUnlock(bool value);
    bool GuaranteedClub() const;
    void SetGuaranteedClub(bool value);
    bool GuaranteedCustomization() const;
    void SetGuaranteedCustomization(bool value);

    /// Checks the five texts first and keeps them all only when each passes; gives what was wrong, or nothing.
    std::string SetValuesForTesting(bool updateParts);

    /// Records how many items of each rarity are in progress, as the least that auto unlock keeps.
    void RecordItemsInProgress();
    void AutoUnlockItems();

    /// A random locked club, or a random locked item that is not a club, of that rarity; nothing when none is left.
    static void UnlockItem(int rarity, bool club);
    void OpenChest(int rarity);
    void UpdateTexts();

private:
    static void RefreshClubParts();
    void Create() override;
    void Update() override;

    void BindHoldButtons(const Object& parent, std::vector<bool>& pressed);
    void SubmitTable(bool updateParts);
    void RunHeldButtons();
    void RunResetButton();
    void ResetCollection();
    void UpdateToggles();
    void SetText(Label& text, int value);
    static int CountItems(int rarity, bool club, const std::function<bool(const Customization&)>& condition);

    Ref<HoldButton> resetButton;
    Ref<Image> autoUnlockButton;
    Ref<Image> guaranteedClubButton;
    Ref<Image> guaranteedCustomizationButton;
    /// In the order of TESTING_TABLES.
    std::array<Ref<InputField>, TESTING_TABLE_COUNT> inputs;
    Ref<Label> problemText;
    /// Child i stands for rarity i.
    Ref<Object> chestButtons;
    Ref<Object> clubUnlockButtons;
    Ref<Object> itemUnlockButtons;
    /// Row i is rarity i, after a header row: its name, then locked, in progress and owned, then owned clubs at levels
    /// 1 to 10 or unlocked items with 0-9, 10-19 and so on up to 90-99 points.
    Ref<Object> clubRows;
    Ref<Object> itemRows;

    Color unchangedColor{1, 1, 1, 1};
    Color changedColor = ON_COLOR;

    bool resetButtonDown = false;
    /// Seconds; -1 after a reset until the button is let go.
    float timer = 0;
    float buttonTimer = 0;
    std::vector<int> minUnlockedItems;
    std::vector<bool> chestButtonsPressed;
    std::vector<bool> clubUnlockButtonsPressed;
    std::vector<bool> itemUnlockButtonsPressed;
    /// Text i shows the chests opened at rarity i.
    std::vector<Ref<Label>> chestTexts;
};

}  // namespace vantorel
