/*
 * Lets the player pick a name, either during the onboarding or from the settings at a price in
 * coins. One window serves both: Init shows one of two contents, clears both fields and works out
 * the price. Each change of a field runs UpdateButton, which puts the trimmed text through Check
 * and leaves the result in canChangeName, the tooltip and the button's look. The Confirm methods
 * rely on that flag instead of checking again, so Init must run after each opening to reset it.
 */
#include "game/ui/menus/settings/NameChangeWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/HintManager.h"
#include "game/onboarding/HintTrigger.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/AnalyticsController.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/shop/ShopWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/displays/UIBall.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/sound/SoundController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

constexpr int DISABLED_LOOK = 0;
constexpr int ENABLED_LOOK = 1;
constexpr int TOO_FEW_COINS_HINT = 81;

// The Cyrillic block.
constexpr char32_t CYRILLIC_FIRST = 0x0400;
constexpr char32_t CYRILLIC_LAST = 0x04FF;
// A space is not among them, so a name of two words is refused.
constexpr std::u32string_view ALLOWED_SIGNS = U"[\\]^_-{|}";

// Judges whole code points. A Cyrillic letter takes two bytes in UTF-8, so the name has to be
// decoded first.
bool IsAllowed(char32_t character) {
    const bool isLatin = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    const bool isDigit = character >= '0' && character <= '9';
    const bool isCyrillic = character >= CYRILLIC_FIRST && character <= CYRILLIC_LAST;
    return isLatin || isDigit || isCyrillic || ALLOWED_SIGNS.find(character) != std::u32string_view::npos;
}

/// Lower-cases Latin and Cyrillic capitals, as the forbidden names are written.
std::string LowerCase(std::string_view name) {
    constexpr char32_t CAPITALS_WITH_MARKS = 0x0400;
    constexpr char32_t CAPITALS = 0x0410;
    constexpr char32_t SMALL_LETTERS = 0x0430;
    constexpr char32_t SMALL_WITH_MARKS = 0x0450;
    std::u32string characters = DecodeUtf8(ToLower(name));
    // The two groups of capitals lie at different distances from their small letters: 0x0401 moves
    // by 0x50 to 0x0451, and 0x0416 by 0x20 to 0x0436.
    for (char32_t& character : characters) {
        if (character >= CAPITALS_WITH_MARKS && character < CAPITALS) {
            character += SMALL_WITH_MARKS - CAPITALS_WITH_MARKS;
        } else if (character >= CAPITALS && character < SMALL_LETTERS) {
            character += SMALL_LETTERS - CAPITALS;
        }
    }
    return EncodeUtf8(characters);
}

// Serves both the check and the saving, so what is stored is exactly what was checked, and spaces
// at the ends neither get a name refused nor become part of it.
std::string Candidate(const InputField& field) {
    return std::string(Trim(field.text));
}

}  // namespace

REGISTER_COMPONENT(NameChangeWindow);

void NameChangeWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Add("maxLength", maxLength);
    fields.Require("onboardingContent", onboardingContent);
    fields.Require("onboardingContent1", onboardingContent1);
    fields.Require("onboardingContent2", onboardingContent2);
    fields.Require("settingsContent", settingsContent);
    fields.Require("onboardingNameField", onboardingNameField);
    fields.Require("settingsNameField", settingsNameField);
    fields.Require("playerNameText", playerNameText);
    fields.Require("infoText", infoText);
    fields.Require("onboardingContinueText", onboardingContinueText);
    fields.Require("settingsContinueText", settingsContinueText);
    fields.Require("settingsDoneButton", settingsDoneButton);
    fields.Require("onboardingDoneButton", onboardingDoneButton);
    fields.Require("onboardingPlayButton", onboardingPlayButton);
    fields.Require("settingsButtonFader", settingsButtonFader);
    fields.Require("onboardingButtonFader", onboardingButtonFader);
    fields.Require("label", label);
    fields.Require("ball", ball);
    fields.Require("lightPS", lightPS);
    fields.Require("hint", hint);
    fields.Require("forbiddenNames", forbiddenNames);
    fields.Require("settingsPlaceholder", settingsPlaceholder);
}

void NameChangeWindow::OpenFromSettings(const Object& tapped) {
    if (auto* window = SharedWindowManager::Open<NameChangeWindow>()) {
        // Has to follow each opening, as the mode, the price and the empty fields are set there.
        window->Init(false);
    } else {
        HomeScreen::Refuse(tapped);
    }
}

void NameChangeWindow::Create() {
    Window::Create();
    onboardingNameField->characterLimit = maxLength;
    settingsNameField->characterLimit = maxLength;
    forbiddenNamesList.clear();
    // A failure is only logged: the window still opens, and the other rules of Check still hold.
    try {
        const std::string names = Content::I->Read(forbiddenNames);
        // LowerCase is applied to the typed name but not to these entries, so an entry with
        // capitals would match nothing.
        for (const std::string_view entry : Split(names, ',')) {
            forbiddenNamesList.emplace_back(Trim(entry));
        }
    } catch (const std::exception& error) {
        Log::Error("The forbidden names could not be read, so every name is allowed: {}", error.what());
    }
    TemporaryStorage::I->CoinsChanged.Subscribe(this, &NameChangeWindow::UpdateCoins);
    // The event tells of later changes, so the present amount is shown by hand.
    UpdateCoins();
    // Each field updates its own button and text, but both write the one canChangeName. This works
    // because only one field's content is shown at a time.
    onboardingNameField->Changed.Subscribe(
        this, [this] { UpdateButton(*onboardingNameField, *onboardingButtonFader, *onboardingContinueText); });
    settingsNameField->Changed.Subscribe(
        this, [this] { UpdateButton(*settingsNameField, *settingsButtonFader, *settingsContinueText); });
    settingsDoneButton->OnTapCoinsCheck.Subscribe(this, &NameChangeWindow::ConfirmSettings);
    onboardingDoneButton->OnTap.Subscribe(this, &NameChangeWindow::ConfirmOnboarding);
    onboardingPlayButton->OnTap.Subscribe(this, [this] { SetActive(false); });
}

void NameChangeWindow::Init(bool onboarding) {
    const TemporaryStorage& player = *TemporaryStorage::I;
    // A negative count becomes 0 before the cast, which would turn it into a huge index. Past the
    // end of the table the last price stays in force: with three prices and five changes made,
    // entry 2 is used.
    const auto changes = static_cast<std::size_t>(std::max(static_cast<int>(player.NameChanges), 0));
    const auto& prices = TemporaryStorage::NAME_CHANGE_PRICES;
    nameChangePrice = prices.at(std::min(changes, prices.size() - 1));
    infoText->text = Helper::Translate(player.NameChanges == 0 ? "FreeNameChange" : "WeCanChangeName");

    lightPS->SetActive(onboarding);
    onboardingContent->SetActive(onboarding);
    settingsContent->SetActive(!onboarding);
    onboardingContent1->SetActive(true);
    onboardingContent2->SetActive(false);
    // One tooltip serves both modes, at the end of the field that is in use.
    InputField& field = onboarding ? *onboardingNameField : *settingsNameField;
    hint->GetObject().SetParent(field.GetObject());

    settingsDoneButton->SetLabelText(nameChangePrice);
    ball->SetBall(*player.GetCustomization<Ball>(Enums::Customization::Ball, -1));
    settingsPlaceholder->text = player.Name;
    // The first name must be chosen, so only the settings' window can be closed without one.
    GetCloseButton()->GetObject().SetActive(!onboarding);
    onboardingNameField->SetText("");
    settingsNameField->SetText("");

    // Both fields are empty now, so the two calls agree and leave canChangeName false until the
    // player types.
    UpdateButton(*onboardingNameField, *onboardingButtonFader, *onboardingContinueText);
    UpdateButton(*settingsNameField, *settingsButtonFader, *settingsContinueText);
}

// The first reason that applies wins, so the order of the tests decides which hint is shown. The
// current name is compared exactly, so going from "Alex" to "alex" counts as a change.
NameChangeWindow::Refusal NameChangeWindow::Check(std::string_view name) const {
    if (IsBlank(name)) {
        return EMPTY;
    }
    if (const std::string current = TemporaryStorage::I->Name; name == current) {
        return UNCHANGED;
    }
    if (!std::ranges::all_of(DecodeUtf8(name), IsAllowed)) {
        return CHARACTERS;
    }
    return IsNameForbidden(name) ? FORBIDDEN : NONE;
}

void NameChangeWindow::UpdateButton(InputField& input, ImageFader& buttonFader, Label& text) {
    const Refusal refusal = Check(Candidate(input));
    canChangeName = refusal == NONE;
    if (!canChangeName) {
        // The refusal's own value selects the hint, so the values of Refusal and the tooltip's
        // hints must be kept in step.
        hint->SetHint(refusal);
    }
    hint->SetInteractive(!canChangeName);
    // Only the look changes here, not whether the button takes taps, which is why both Confirm
    // methods test canChangeName.
    buttonFader.FadeTo(canChangeName ? ENABLED_LOOK : DISABLED_LOOK);
    text.style = Helper::I->GetFontMaterial(canChangeName ? Enums::Color::Green : Enums::Color::Grey);
}

// Compares whole names, not parts of them: an entry "admin" refuses "Admin" but not "Admin1".
bool NameChangeWindow::IsNameForbidden(std::string_view name) const {
    return std::ranges::find(forbiddenNamesList, LowerCase(name)) != forbiddenNamesList.end();
}

void NameChangeWindow::UpdateCoins() {
    label->UpdateValue(TemporaryStorage::I->Coins);
}

void NameChangeWindow::ConfirmSettings(bool affordable) {
    // Coins come first, so a player who cannot pay is offered the shop even while the typed name
    // is not valid.
    if (!affordable) {
        OfferCoins();
        return;
    }
    if (!canChangeName) {
        return;
    }
    TemporaryStorage& player = *TemporaryStorage::I;
    player.Name = Candidate(*settingsNameField);
    player.Coins -= nameChangePrice;
    // The next Init reads this count to pick the price, so the following change moves on to the
    // next entry of the table.
    player.NameChanges += 1;
    SetActive(false);
}

void NameChangeWindow::OfferCoins() {
    if (auto* shop = SharedWindowManager::Open<ShopWindow>()) {
        shop->Init(ShopItemOrder::NoCoins);
        return;
    }
    // Without a shop to go to, the tap only tells why nothing happened.
    label->Shake();
    SoundController::I->PlaySound(Enums::Sounds::ClickLocked);
    HintManager::Instance->NewHintBubble(HintManager::GetHintText(TOO_FEW_COINS_HINT), settingsDoneButton->GetObject());
}

// Takes no coins and leaves NameChanges as it is, so the first change from the settings still has
// the first price. The window stays open on its second content, where the play button closes it.
void NameChangeWindow::ConfirmOnboarding() {
    if (!canChangeName) {
        return;
    }
    const std::string name = Candidate(*onboardingNameField);
    TemporaryStorage::I->Name = name;
    playerNameText->text = name;
    onboardingContent1->SetActive(false);
    onboardingContent2->SetActive(true);
    OnboardingController::I->SetLastStage(OnboardingStage::ShotsAndTimeout);
    AnalyticsController::Send("name_set");
}

}  // namespace vantorel
