/*
 * Turns a press on its object into a tooltip when the pointer is released. OnPointerDown starts
 * the press, and OnDrag ends it early if the pointer strays. OnPointerUp shows the tooltip only if
 * the press still stands. ShowHint then picks what to show from the state that the setters left.
 */
#include "game/onboarding/HintTrigger.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/onboarding/HintManager.h"

namespace vantorel {
namespace {

constexpr float HIGHLIGHT_SECONDS = 1;
constexpr std::string_view PLACEHOLDER = "{0}";

/// By Enums::Booster.
constexpr std::array BOOSTER_HINTS{15, 85, 16};

}  // namespace

REGISTER_COMPONENT(HintTrigger);

void HintTrigger::Describe(Fields& fields) {
    fields.Add("img", img);
    fields.Add("hintId", hintId);
    fields.Add("isBubbleHint", isBubbleHint);
    fields.Add("isDoubleHint", isDoubleHint);
    fields.Add("interactive", interactive);
    fields.Add("movementThreshold", movementThreshold);
}

void HintTrigger::OnPointerDown(const PointerEvent& event) {
    if (!interactive) {
        return;
    }
    firstPressPosition = event.position;
    Highlight(1);
    Log::Info("OnPointerDown");
    isDown = true;
}

void HintTrigger::OnDrag(const PointerEvent& event) {
    // Measured in a straight line from the first position, not along the path. With a threshold of
    // 10, a distance of 10 still counts as a press.
    if (isDown && glm::distance(event.position, firstPressPosition) > static_cast<float>(movementThreshold)) {
        EndPress();
    }
}

void HintTrigger::OnPointerUp(const PointerEvent& event) {
    if (isDown && !event.interrupted) {
        ShowHint();
    }
    EndPress();
}

void HintTrigger::ShowHint() {
    HintManager& manager = *HintManager::Instance;
    // The order is the precedence: a reward hides the double hint, and both hide the text of
    // hintId.
    if (reward) {
        manager.NewHintBubble(*reward, *object);
    } else if (isDoubleHint) {
        manager.NewHintBubble(*object);
    } else if (const std::string text = HintText(); text.empty()) {
        // Without a text, a press still dismisses the tooltip that another trigger may have
        // opened.
        manager.ReleaseHint();
    } else if (isBubbleHint) {
        manager.NewHintBubble(text, *object);
    } else {
        manager.NewHint(text);
    }
}

void HintTrigger::SetHint(int id) {
    hintId = id;
    // A reward left from before would win over the new id in ShowHint, and an old parameter would
    // end up in the new text.
    reward.reset();
    parameter.reset();
    if (id == 0) {
        SetInteractive(false);
    }
}

void HintTrigger::SetHint(std::optional<Enums::Booster> booster) {
    // No booster leaves the trigger as it was.
    if (booster) {
        interactive = true;
        SetHint(BOOSTER_HINTS.at(static_cast<std::size_t>(*booster)));
    }
}

void HintTrigger::SetInteractive(bool value) {
    interactive = value;
    object->SetActive(value);
}

void HintTrigger::SwitchedOff() {
    if (HintManager::Instance) {
        // Only a bubble of this very trigger goes; a tooltip that belongs to another one stays.
        HintManager::Instance->ReleaseBubbleOf(*object);
    }
}

std::string HintTrigger::HintText() const {
    std::string text = HintManager::GetHintText(hintId);
    // Fills in the first placeholder only: "Win {0} cups" with the parameter "5" becomes "Win 5
    // cups". Without a parameter the text stays as it is.
    if (const std::size_t place = text.find(PLACEHOLDER); parameter && place != std::string::npos) {
        text.replace(place, PLACEHOLDER.size(), *parameter);
    }
    return text;
}

void HintTrigger::EndPress() {
    // Runs again at the release after a drag has ended the press, so the flag makes sure that the
    // highlight fades out once.
    if (std::exchange(isDown, false)) {
        Highlight(0);
    }
    if (interactive) {
        Log::Info("OnPointerUp");
    }
}

void HintTrigger::Highlight(float alpha) {
    // A fade that is still running would compete with the new one for the same image.
    highlight.Kill();
    highlight = TweenFade(img, alpha, HIGHLIGHT_SECONDS);
}

}  // namespace vantorel
