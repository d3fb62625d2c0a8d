/*
 * Builds the emote buttons over time, then keeps the match slots and the lists of owned and locked
 * emotes in step with the player's data. Start collects the slot buttons and launches Init, which
 * makes a button per catalogue emote, sorts out the locked ones, connects the two toggle groups
 * and closes the window. From then on, choosing a slot highlights its emote in the list, and
 * choosing an emote writes it to the chosen slot. UnlockEmote moves a button from the locked list
 * to the owned one.
 */
#include "game/ui/menus/emotes/EmotesWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Grid.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/emotes/EmoteButtonMenu.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/buttons/ToggleGroup.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"

namespace vantorel {
namespace {

// In seconds of game time.
constexpr float BUILD_STEP = 0.1f;

constexpr float LIST_BOTTOM = 0;

}  // namespace

REGISTER_COMPONENT(EmotesWindow);

void EmotesWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("selectedEmotesGroup", selectedEmotesGroup);
    fields.Require("allEmotesGroup", allEmotesGroup);
    fields.Require("lockedEmotesList", lockedEmotesList);
    fields.Require("scrollRect", scrollRect);
    fields.Require("emoteButtonTemplate", emoteButtonTemplate);
}

void EmotesWindow::Create() {
    Window::Create();
    ownedEmotesLayout = allEmotesGroup->GetObject().Get<Grid>();
    lockedEmotesLayout = lockedEmotesList->Get<Grid>();
}

void EmotesWindow::Start() {
    // The window's own start step would close it before its buttons are built.
    KeepOpen = true;
    Window::Start();
    selectedEmotes.clear();
    for (EmoteButtonMenu* slot : selectedEmotesGroup->GetObject().GetAllInChildren<EmoteButtonMenu>()) {
        selectedEmotes.emplace_back(slot);
    }
    // Sized up front with empty references, so that Init can store each button at its emote's
    // index.
    allEmotes.assign(Catalogue::I->emotes.size(), {});
    TemporaryStorage::I->OnEmoteUnlocked.Subscribe(this, &EmotesWindow::UnlockEmote);
    StartRoutine(Init());
    OnOpened.Subscribe(this, &EmotesWindow::OnOpenedOrClosed);
}

Routine EmotesWindow::Init() {
    TemporaryStorage& player = *TemporaryStorage::I;
    co_await Seconds(BUILD_STEP);
    for (int slot = 0; slot < std::ssize(selectedEmotes); ++slot) {
        EmoteButtonMenu& button = *selectedEmotes[static_cast<std::size_t>(slot)];
        button.SetEmote(player.GetSelectedEmote(slot), false);
        // The capture refers to the button itself and not to the loop's local name, so it stays
        // valid after this pass.
        button.OnTap.Subscribe(this, [&button] { button.PlayEmote(); });
    }
    for (std::size_t index = 0; index < allEmotes.size(); ++index) {
        EmoteButtonMenu& button = Instantiate(*emoteButtonTemplate, allEmotesGroup->GetObject());
        button.GetObject().name = player.GetEmote(static_cast<int>(index))->name;
        button.GetObject().SetActive(true);
        button.SetEmote(player.GetEmote(static_cast<int>(index)), false);
        button.OnTap.Subscribe(this, [this, &button] {
            // Checked at each tap, so a button made while its emote was locked can be chosen as
            // soon as the emote is unlocked. Until then a tap only plays it.
            if (button.GetEmote()->unlocked) {
                allEmotesGroup->Toggle(button);
            } else {
                button.PlayEmote();
            }
        });
        allEmotes[index] = &button;
        ownedEmotes.emplace_back(&button);
        co_await Seconds(BUILD_STEP);
    }
    // Both groups start on slot 0: this one on the emote in that slot, the other on the slot
    // itself.
    allEmotesGroup->Init(player.GetEmote(player.GetSelectedEmote(0)));
    selectedEmotesGroup->Init(0);
    // Walks from the back and inserts at the front, which keeps the locked emotes in catalogue
    // order: from A, b, C, d with b and d locked, d goes in first and then b before it, giving b,
    // d. The erase returns the position after the removed button, so the next decrement lands on
    // the one before it.
    for (auto button = ownedEmotes.end(); button != ownedEmotes.begin();) {
        --button;
        const Emote& emote = *(*button)->GetEmote();
        if (emote.unlocked) {
            continue;
        }
        // Copied out first, because the erase destroys the reference held in the list.
        const Ref<EmoteButtonMenu> moved = *button;
        button = ownedEmotes.erase(button);
        lockedEmotes.insert(lockedEmotes.begin(), moved);
        moved->GetObject().SetParent(*lockedEmotesList);
        // A locked exclusive emote stays hidden; UnlockEmote makes its button active.
        moved->GetObject().SetActive(!emote.isExclusive);
    }
    // Connected only after both groups are set up and the lists are sorted, so that nothing in the
    // set-up can change the player's choice.
    selectedEmotesGroup->OnChange.Subscribe(this, &EmotesWindow::OnSlotChanged);
    allEmotesGroup->OnChange.Subscribe(this, &EmotesWindow::OnEmoteChosen);
    KeepOpen = false;
    ResizeLists();
    SetActive(false);
}

void EmotesWindow::UnlockEmote(Emote& emote) {
    const auto button = std::ranges::find(lockedEmotes, &emote, [](const auto& each) { return each->GetEmote(); });
    // Covers an unlock during the build as well: the locked list is still empty then, and Init
    // reads the emote's state when it sorts the buttons.
    if (button == lockedEmotes.end()) {
        return;
    }
    const Ref<EmoteButtonMenu> moved = *button;
    lockedEmotes.erase(button);
    ownedEmotes.push_back(moved);
    moved->GetObject().SetActive(true);
    moved->GetObject().SetParent(allEmotesGroup->GetObject());
    moved->GetObject().scale = Vec3(1);
    ResizeLists();
}

void EmotesWindow::ResizeLists() {
    const auto resize = [](Object& list, const Grid& grid) {
        const auto active = std::ranges::count_if(list.Children(), [](const auto& child) { return child->IsActive(); });
        const int columns = grid.ColumnCount();
        // Rounds up to whole rows and leaves hidden buttons out: 7 active in 3 columns give (7 +
        // 2) / 3 = 3 rows, with two gaps between them. With none active there are 0 rows and -1
        // gaps, and the lower bound of 0 keeps the height from going negative.
        const int rows = static_cast<int>((active + columns - 1) / columns);
        list.size.y =
            std::max(0.0f, grid.cellSize.y * static_cast<float>(rows) + grid.spacing.y * static_cast<float>(rows - 1));
    };
    resize(allEmotesGroup->GetObject(), *ownedEmotesLayout);
    resize(*lockedEmotesList, *lockedEmotesLayout);
}

void EmotesWindow::OnSlotChanged(int from, int to) {
    if (from != ToggleGroup::NONE) {
        selectedEmotes.at(static_cast<std::size_t>(from))->StopPlaying();
    }
    const Emote* edited = selectedEmotes.at(static_cast<std::size_t>(to))->GetEmote();
    // An edited slot without an emote matches no button, and the list then keeps its selection.
    const auto button = std::ranges::find(allEmotes, edited, [](const auto& each) { return each->GetEmote(); });
    if (button != allEmotes.end()) {
        allEmotesGroup->Toggle(**button, true);
    }
}

void EmotesWindow::OnEmoteChosen(int from, int to) {
    if (from == ToggleGroup::NONE || to == ToggleGroup::NONE) {
        return;
    }
    TemporaryStorage& player = *TemporaryStorage::I;
    Emote* chosen = player.GetEmote(to);
    chosen->SetIsNew(false);
    const int edited = selectedEmotesGroup->SelectedIndex();
    // Read before any slot is written, because the swap below needs the old emote.
    Emote* replaced = selectedEmotes.at(static_cast<std::size_t>(edited))->GetEmote();
    for (int slot = 0; slot < std::ssize(selectedEmotes); ++slot) {
        EmoteButtonMenu& button = *selectedEmotes[static_cast<std::size_t>(slot)];
        // An emote that is already in a slot trades places, so it does not end up in two. With A,
        // B, C and the first slot edited, choosing C puts A in the third slot and C in the first.
        // An emote found in no slot simply replaces the edited one.
        if (button.GetEmote() == chosen) {
            player.SetEmote(slot, replaced);
            button.SetEmote(replaced, false);
            break;
        }
    }
    player.SetEmote(edited, chosen);
    selectedEmotes.at(static_cast<std::size_t>(edited))->SetEmote(chosen, true);
}

void EmotesWindow::OnOpenedOrClosed(bool opened) {
    if (!opened) {
        // Closing counts every emote as seen, including those that were never tapped.
        for (Emote* emote : Catalogue::I->emotes) {
            emote->SetIsNew(false);
        }
        return;
    }
    InGameNotifications::I->ClearNotifications(InGameNotifications::IDs::Emotes);
    if (HomeScreen::I) {
        HomeScreen::I->UpdateHomeNotifications();
    }
    // Each opening starts the scroll at the same place, wherever it was left.
    scrollRect->SetVerticalPosition(LIST_BOTTOM);
}

}  // namespace vantorel
