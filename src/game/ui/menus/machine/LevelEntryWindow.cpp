#include "game/ui/menus/machine/LevelEntryWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/menus/equipment/EquipmentStatsProgressBar.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {

REGISTER_COMPONENT(LevelEntryWindow);

void LevelEntryWindow::Face::Describe(Fields& fields) {
    fields.Require("background", background);
    fields.Require("elementIcon", elementIcon);
    fields.Require("worldText", worldText);
    fields.Require("nameText", nameText);
}

void LevelEntryWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Add("face", faces);
    fields.Require("playButton", playButton);
    fields.Require("clubCard", clubCard);
    fields.Require("statBars", statBars);
}

void LevelEntryWindow::Create() {
    Window::Create();
    playButton->OnTap.Subscribe(this, &LevelEntryWindow::OnPlayButtonTapped);
    OnOpened.Subscribe(this, [this](bool opened) {
        if (opened) {
            ShowLevels();
            UpdateCard();
        }
    });
    const OnboardingController& onboarding = *OnboardingController::I;
    if (onboarding.LastStage() >= OnboardingStage::FirstGame && !onboarding.PowerupOnboarding()) {
        TemporaryStorage::I->GenerateLevels(false, 1);
    }
}

void LevelEntryWindow::Start() {
    Window::Start();
    clubCard->DisableInteraction();
}

void LevelEntryWindow::ShowLevels() {
    TemporaryStorage& player = *TemporaryStorage::I;
    if (!player.GeneratedLevels.front()) {
        player.GenerateLevels(false, 1);
    }
    for (std::size_t round = 0; round < faces.size(); ++round) {
        const Level& level = *player.GeneratedLevels.at(round);
        const Face& face = faces[round];
        face.background->sprite = Helper::I->GetElementBackground(level.element);
        face.elementIcon->sprite = Helper::I->GetElementIcon(level.element);
        Helper::Translate(face.worldText, std::string("Levels") + level.element);
        Helper::Translate(face.nameText, level.translationID);
    }
}

void LevelEntryWindow::UpdateCard() {
    Club& club = *TemporaryStorage::I->GetCustomization<Club>(Enums::Customization::Club, -1);
    clubCard->Setup(club);
    for (std::size_t stat = 0; stat < statBars.size(); ++stat) {
        statBars[stat]->Init(Enums::Rarity::Rare, club.maxStats[stat], club.stats[stat], 0);
    }
}

void LevelEntryWindow::OnPlayButtonTapped() {
    HomeScreen::I->StartGame();
    SetActive(false);
}

}  // namespace vantorel
