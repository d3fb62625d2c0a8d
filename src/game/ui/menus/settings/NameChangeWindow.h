#pragma once

#include <string>
#include <vector>

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class HintTrigger;
class ImageFader;
class InputField;
class Label;
class UIBall;
class UILabel;

/// Lets the player choose the name that rivals see: for free in the first lesson, and for coins after the first
/// change from the settings. A name that is refused shows why.
class NameChangeWindow final : public Window<NameChangeWindow> {
public:
    /// The texts "Hint" + these say why a name is refused.
    enum Refusal { NONE = 0, EMPTY = 73, UNCHANGED = 82, CHARACTERS = 89, FORBIDDEN = 88 };

    void Describe(Fields& fields) override;

    /// Opens it in settings mode, or tells the player that it is not open to them.
    static void OpenFromSettings(const Object& tapped);

    /// For a window that has just been opened.
    void Init(bool onboarding);

    /// Checks the field's name, and shows on the confirm button whether it may be taken.
    void UpdateButton(InputField& input, ImageFader& buttonFader, Label& text);

    bool IsNameForbidden(std::string_view name) const;
    void UpdateCoins();

    /// The first rule that a trimmed name breaks.
    Refusal Check(std::string_view name) const;

private:
    void Create() override;

    void ConfirmSettings(bool affordable);

    /// Sends a player who is short of coins to the shop.
    void OfferCoins();
    void ConfirmOnboarding();

    int maxLength = 12;
    Ref<Object> onboardingContent;
    Ref<Object> onboardingContent1;
    Ref<Object> onboardingContent2;
    Ref<Object> settingsContent;
    Ref<InputField> onboardingNameField;
    Ref<InputField> settingsNameField;
    Ref<Label> playerNameText;
    Ref<Label> infoText;
    Ref<Label> onboardingContinueText;
    Ref<Label> settingsContinueText;
    Ref<CustomButton> settingsDoneButton;
    Ref<CustomButton> onboardingDoneButton;
    Ref<CustomButton> onboardingPlayButton;
    Ref<ImageFader> settingsButtonFader;
    Ref<ImageFader> onboardingButtonFader;
    Ref<UILabel> label;
    Ref<UIBall> ball;
    Ref<Object> lightPS;
    Ref<HintTrigger> hint;

    /// The content address of the forbidden names, which are lower case and separated by commas.
    std::string forbiddenNames;

    /// Shows the present name while the settings field is empty.
    Ref<Label> settingsPlaceholder;

    bool canChangeName = false;
    int nameChangePrice = 0;
    std::vector<std::string> forbiddenNamesList;
};

}  // namespace vantorel
