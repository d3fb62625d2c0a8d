/*
 * Runs a developer window that edits the economy tables, opens chests and unlocks items while a
 * button is held, and shows counts of the collection. Create applies the saved tables, fills the
 * inputs from them and binds the buttons, whose handlers only note what is held; Update turns
 * those notes into repeated actions. The toggles and the chest counts live in SaveFile and outlast
 * the window, while minUnlockedItems, the floor that auto unlock fills up to, is kept in memory.
 * RecordItemsInProgress sets that floor and AutoUnlockItems compares the present counts with it,
 * so the first has to run before the second.
 */
#include "game/devtools/UnlockTestingWindow.h"

#include "engine/platform/SaveFile.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/Lists.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/chests/Chest.h"
#include "game/data/definitions/Catalogue.h"
#include "game/data/definitions/Club.h"
#include "game/devtools/HoldButton.h"
#include "game/ui/menus/equipment/EquipmentScreen.h"

namespace vantorel {
namespace {

// Above REPEAT_SECONDS, so a press that sets buttonTimer to 0.25 passes the test for 0.2 in the
// next Update and acts at once. Later repeats start from 0 and wait the full time.
constexpr float FIRST_REPEAT_SECONDS = 0.25f;
constexpr int LEVEL_COLUMNS = 10;
constexpr int POINTS_PER_COLUMN = 10;
/// Before the columns of levels or points: the rarity's name, locked, in progress and owned.
constexpr int FIRST_COUNT_COLUMN = 1;
// With ten spread columns from here on, a row needs 4 + 10 = 14 children.
constexpr int FIRST_SPREAD_COLUMN = 4;

// Goes by the dynamic type of the item. UpdateTexts relies on this test when it casts an item to
// Club.
bool IsClub(const Customization& item) {
    return dynamic_cast<const Club*>(&item) != nullptr;
}

// A key that was never saved counts as on, so all three toggles start on.
bool ReadFlag(std::string_view key) {
    return SaveFile::I->GetInt(key, 1) == 1;
}

// Row 0 is the header, hence the + 1: rarity 2 and column 4 lead to child 3 of the rows and child
// 4 of that row.
Label& TextAt(const Object& rows, int rarity, int column) {
    return *rows.Child(rarity + 1).Child(column).Get<Label>();
}

// Rarity 2 gives "test_opened_chest_2". Counting, showing and deleting all build the key here, so
// they stay in step.
std::string OpenedChestKey(int rarity) {
    return UnlockTestingWindow::OPENED_CHEST_KEY + std::to_string(rarity);
}

}  // namespace

REGISTER_COMPONENT(UnlockTestingWindow);

void UnlockTestingWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("resetButton", resetButton);
    fields.Require("autoUnlockButton", autoUnlockButton);
    fields.Require("guaranteedClubButton", guaranteedClubButton);
    fields.Require("guaranteedCustomizationButton", guaranteedCustomizationButton);
    fields.Require("inputs", inputs);
    fields.Require("problemText", problemText);
    fields.Require("chestButtons", chestButtons);
    fields.Require("clubUnlockButtons", clubUnlockButtons);
    fields.Require("itemUnlockButtons", itemUnlockButtons);
    fields.Require("clubRows", clubRows);
    fields.Require("itemRows", itemRows);
    fields.Add("unchangedColor", unchangedColor);
    fields.Add("changedColor", changedColor);
    // Recording comes after the switch because RecordItemsInProgress does nothing while the toggle
    // is off. Switching on thus takes the present counts as the floor; switching off leaves the
    // old floor unused.
    fields.AddHandler("ToggleAutoUnlock", [this] {
        SetAutoUnlock(!AutoUnlock());
        RecordItemsInProgress();
    });
    fields.AddHandler("ToggleGuaranteedClub", [this] { SetGuaranteedClub(!GuaranteedClub()); });
    fields.AddHandler("ToggleGuaranteedCustomization",
                      [this] { SetGuaranteedCustomization(!GuaranteedCustomization()); });
}

bool UnlockTestingWindow::AutoUnlock() const {
    return ReadFlag(AUTO_UNLOCK_KEY);
}

// The value is saved before UpdateToggles, which reads it back from SaveFile to pick the color.
void UnlockTestingWindow::SetAutoUnlock(bool value) {
    SaveFile::I->SetInt(AUTO_UNLOCK_KEY, value ? 1 : 0);
    UpdateToggles();
}

bool UnlockTestingWindow::GuaranteedClub() const {
    return ReadFlag(GUARANTEED_CLUB_KEY);
}

void UnlockTestingWindow::SetGuaranteedClub(bool value) {
    SaveFile::I->SetInt(GUARANTEED_CLUB_KEY, value ? 1 : 0);
    UpdateToggles();
}

bool UnlockTestingWindow::GuaranteedCustomization() const {
    return ReadFlag(GUARANTEED_CUSTOMIZATION_KEY);
}

void UnlockTestingWindow::SetGuaranteedCustomization(bool value) {
    SaveFile::I->SetInt(GUARANTEED_CUSTOMIZATION_KEY, value ? 1 : 0);
    UpdateToggles();
}

void UnlockTestingWindow::Create() {
    Window::Create();
    for (int rarity = 0; rarity < chestButtons->ChildCount(); ++rarity) {
        chestTexts.emplace_back(chestButtons->Child(rarity).Find("Count")->Get<Label>());
    }
    // One floor for each item button. The size set here also decides how many rarities
    // RecordItemsInProgress and AutoUnlockItems go through.
    minUnlockedItems.assign(itemUnlockButtons->ChildCount(), 0);
    BindHoldButtons(*chestButtons, chestButtonsPressed);
    BindHoldButtons(*clubUnlockButtons, clubUnlockButtonsPressed);
    BindHoldButtons(*itemUnlockButtons, itemUnlockButtonsPressed);
    // Letting go brings the timer back to 0 from any value, including the -1 left by a reset, and
    // so makes the button ready for another hold.
    resetButton->Held.Subscribe(this, [this](bool held) {
        resetButtonDown = held;
        if (!held) {
            timer = 0;
            resetButton->GetObject().scale = Vec3(1);
        }
    });
    OnOpened.Subscribe(this, [this](bool opened) {
        if (opened) {
            UpdateTexts();
        }
    });
    // The saved tables go into TemporaryStorage first, since the inputs below take their text from
    // there.
    ApplySavedTestingTables(*TemporaryStorage::I);
    RefreshClubParts();
    for (std::size_t table = 0; table < inputs.size(); ++table) {
        const TestingTable& edited = TESTING_TABLES[table];
        inputs[table]->text = TestingTable::Join(TemporaryStorage::I->*edited.table);
        // Only the parts table bears on the clubs, so a submit in any other input skips their
        // refresh. The comparison is between pointers to members, not between table contents.
        const bool updateParts = edited.table == &EconomyTables::clubPartsToLevelUp;
        inputs[table]->Submitted.Subscribe(this, [this, updateParts](const std::string&) { SubmitTable(updateParts); });
    }
    problemText->text.clear();
    UpdateToggles();
    RecordItemsInProgress();
    AutoUnlockItems();
}

// The handlers keep a reference to the vector, so it must be a member that lives as long as the
// subscriptions. All buttons share one buttonTimer: pressing a second while the first is held
// makes both act in the next Update.
void UnlockTestingWindow::BindHoldButtons(const Object& parent, std::vector<bool>& pressed) {
    pressed.assign(parent.ChildCount(), false);
    for (int index = 0; index < parent.ChildCount(); ++index) {
        parent.Child(index).Get<HoldButton>()->Held.Subscribe(this, [this, &pressed, index](bool held) {
            pressed[index] = held;
            if (held) {
                buttonTimer = FIRST_REPEAT_SECONDS;
            }
        });
    }
}

void UnlockTestingWindow::SubmitTable(bool updateParts) {
    // An empty result also clears the problem left by an earlier submit.
    problemText->text = SetValuesForTesting(updateParts);
    if (updateParts) {
        UpdateTexts();
    }
}

// Works in two passes, so that a bad text in the last input cannot leave the earlier tables
// already changed. Whichever input was submitted, all of them are parsed and stored.
std::string UnlockTestingWindow::SetValuesForTesting(bool updateParts) {
    std::array<std::vector<int>, TESTING_TABLE_COUNT> values;
    for (std::size_t table = 0; table < inputs.size(); ++table) {
        TestingTable::Parsed parsed = TESTING_TABLES[table].Parse(inputs[table]->text);
        if (!parsed.problem.empty()) {
            // Cuts the 8 characters of "testing_" off the key for display. A key shorter than that
            // would make substr throw.
            return fmt::format("{}: {}", TESTING_TABLES[table].key.substr(std::string_view("testing_").size()),
                               parsed.problem);
        }
        values[table] = std::move(parsed.values);
    }
    for (std::size_t table = 0; table < inputs.size(); ++table) {
        // Saves the text as it was typed, while the live table gets the parsed numbers.
        SaveFile::I->SetString(TESTING_TABLES[table].key, inputs[table]->text);
        TemporaryStorage::I->*TESTING_TABLES[table].table = std::move(values[table]);
    }
    if (updateParts) {
        RefreshClubParts();
    }
    return {};
}

void UnlockTestingWindow::RefreshClubParts() {
    // Whatever shows a club's upgrade state looks again against the parts table.
    for (Club* club : TemporaryStorage::I->Clubs()) {
        club->SetParts(club->Parts());
    }
}

// The timer goes back to 0 instead of losing 0.2, so a slow frame of half a second still runs the
// held buttons once and does not catch up.
void UnlockTestingWindow::Update() {
    buttonTimer += GameTime::I->Delta();
    if (buttonTimer >= REPEAT_SECONDS) {
        RunHeldButtons();
        buttonTimer = 0;
    }
    RunResetButton();
}

void UnlockTestingWindow::RunHeldButtons() {
    for (std::size_t rarity = 0; rarity < chestButtonsPressed.size(); ++rarity) {
        if (chestButtonsPressed[rarity]) {
            OpenChest(static_cast<int>(rarity));
        }
    }
    for (std::size_t rarity = 0; rarity < clubUnlockButtonsPressed.size(); ++rarity) {
        if (clubUnlockButtonsPressed[rarity]) {
            UnlockItem(static_cast<int>(rarity), true);
            UpdateTexts();
        }
        // Items share the loop over the club buttons, so their own size is checked before
        // indexing.
        if (rarity < itemUnlockButtonsPressed.size() && itemUnlockButtonsPressed[rarity]) {
            UnlockItem(static_cast<int>(rarity), false);
            UpdateTexts();
            // Makes an unlock by hand raise the floor: if it takes a rarity from 3 to 4 items in
            // progress, auto unlock keeps 4 from then on.
            RecordItemsInProgress();
        }
    }
}

void UnlockTestingWindow::OpenChest(int rarity) {
    // The chest's coins are not given: only the collection is tested.
    Chest chest(static_cast<Enums::Rarity>(rarity));
    for (;;) {
        const std::optional<Chest::Slot> slot = chest.GetNextSlot();
        if (!slot) {
            break;
        }
        // Slots are credited one by one with a refill after each, so an item that leaves progress
        // is replaced before the next slot is asked for.
        slot->Credit();
        AutoUnlockItems();
    }
    const std::string key = OpenedChestKey(rarity);
    SaveFile::I->SetInt(key, SaveFile::I->GetInt(key, 0) + 1);
    UpdateTexts();
}

// A timer below 0 means that this hold has already reset the collection, and nothing more happens
// until the button is let go.
void UnlockTestingWindow::RunResetButton() {
    if (!resetButtonDown || timer < 0) {
        return;
    }
    timer += GameTime::I->Delta();
    // The button swells as a sign of progress: 1.05 times its size after half a second, about 1.1
    // when the reset comes.
    resetButton->GetObject().scale = Vec3(1 + timer / 10, 1 + timer / 10, 1);
    if (timer >= RESET_HOLD_SECONDS) {
        // Set before the reset, so that a button still held does not reset again in the next
        // frame.
        timer = -1;
        ResetCollection();
    }
}

void UnlockTestingWindow::ResetCollection() {
    // The equipment screen may not exist, in which case only the chest counts are deleted before
    // the refill.
    if (EquipmentScreen::I) {
        EquipmentScreen::I->ResetAll();
    }
    resetButton->GetObject().scale = Vec3(1);
    for (int rarity = 0; rarity < chestButtons->ChildCount(); ++rarity) {
        SaveFile::I->Delete(OpenedChestKey(rarity));
    }
    SaveFile::I->Delete("chests_opened");
    // The floors are not cleared by a reset, so auto unlock fills the emptied collection up to the
    // numbers recorded before it.
    AutoUnlockItems();
    UpdateTexts();
}

// Changes neither the texts nor the floors; callers refresh what they need.
void UnlockTestingWindow::UnlockItem(int rarity, bool club) {
    const std::vector<Customization*> candidates =
        Where(Catalogue::I->allCustomizations, [&](const Customization* item) {
            return static_cast<int>(item->rarity) == rarity && !item->Unlocked() && IsClub(*item) == club;
        });
    if (Customization* chosen = RandomMember(candidates)) {
        chosen->SetUnlocked(true);
    }
}

void UnlockTestingWindow::RecordItemsInProgress() {
    if (!AutoUnlock()) {
        return;
    }
    for (std::size_t rarity = 0; rarity < minUnlockedItems.size(); ++rarity) {
        minUnlockedItems[rarity] = CountItems(static_cast<int>(rarity), false, &Customization::IsAvailable);
    }
}

void UnlockTestingWindow::AutoUnlockItems() {
    if (!AutoUnlock()) {
        return;
    }
    for (std::size_t rarity = 0; rarity < minUnlockedItems.size(); ++rarity) {
        const int inProgress = CountItems(static_cast<int>(rarity), false, &Customization::IsAvailable);
        // With a floor of 4 and 2 in progress, two items are unlocked; at or above the floor,
        // none. Counting down instead of counting anew lets the loop end even when no locked item
        // is left.
        for (int missing = minUnlockedItems[rarity] - inProgress; missing > 0; --missing) {
            UnlockItem(static_cast<int>(rarity), false);
        }
    }
}

// The condition is tested last, so it may rely on the rarity and on the item being a club or not.
int UnlockTestingWindow::CountItems(int rarity, bool club, const std::function<bool(const Customization&)>& condition) {
    return static_cast<int>(std::ranges::count_if(Catalogue::I->allCustomizations, [&](const Customization* item) {
        return static_cast<int>(item->rarity) == rarity && IsClub(*item) == club && condition(*item);
    }));
}

void UnlockTestingWindow::UpdateTexts() {
    const auto isLocked = [](const Customization& item) { return !item.Unlocked(); };
    const auto isOwned = [](const Customization& item) { return item.UnlockPoints() >= item.maxUnlockPoints; };
    // The header row is not a rarity.
    const int rarities = clubRows->ChildCount() - 1;
    for (int rarity = 0; rarity < rarities; ++rarity) {
        for (const auto& [rows, club] : {std::pair{clubRows.Get(), true}, std::pair{itemRows.Get(), false}}) {
            SetText(TextAt(*rows, rarity, FIRST_COUNT_COLUMN), CountItems(rarity, club, isLocked));
            SetText(TextAt(*rows, rarity, FIRST_COUNT_COLUMN + 1),
                    CountItems(rarity, club, &Customization::IsAvailable));
            SetText(TextAt(*rows, rarity, FIRST_COUNT_COLUMN + 2), CountItems(rarity, club, isOwned));
        }
        for (int column = 0; column < LEVEL_COLUMNS; ++column) {
            SetText(TextAt(*clubRows, rarity, FIRST_SPREAD_COLUMN + column),
                    CountItems(rarity, true, [column](const Customization& item) {
                        // The cast holds because CountItems has already passed the item through
                        // IsClub. Column 0 stands for level 1, and a club above level 10 is in no
                        // column.
                        return item.UnlockPoints() >= item.maxUnlockPoints &&
                               static_cast<const Club&>(item).GetLevelAfterUpgrades() == column + 1;
                    }));
            SetText(TextAt(*itemRows, rarity, FIRST_SPREAD_COLUMN + column),
                    CountItems(rarity, false, [column](const Customization& item) {
                        // Whole division picks the column: 37 points give 3, the column for 30-39.
                        // From 100 points on, an item is in no column.
                        return item.Unlocked() && item.UnlockPoints() / POINTS_PER_COLUMN == column;
                    }));
        }
    }
    for (std::size_t rarity = 0; rarity < chestTexts.size(); ++rarity) {
        SetText(*chestTexts[rarity], SaveFile::I->GetInt(OpenedChestKey(static_cast<int>(rarity)), 0));
    }
}

// Colors a number that differs from the one shown before, so the old text must be compared before
// it is replaced. A change from 5 to 6 is marked until the next refresh that still finds 6.
void UnlockTestingWindow::SetText(Label& text, int value) {
    const std::string shown = std::to_string(value);
    // The first numbers shown are no change.
    text.color = text.text.empty() || text.text == shown ? unchangedColor : changedColor;
    text.text = shown;
}

void UnlockTestingWindow::UpdateToggles() {
    autoUnlockButton->color = AutoUnlock() ? ON_COLOR : OFF_COLOR;
    guaranteedClubButton->color = GuaranteedClub() ? ON_COLOR : OFF_COLOR;
    guaranteedCustomizationButton->color = GuaranteedCustomization() ? ON_COLOR : OFF_COLOR;
}

}  // namespace vantorel
