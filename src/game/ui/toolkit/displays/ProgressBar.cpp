/*
 * Shows a value against its maximum by moving the mask's right anchor and writing a caption.
 * Create, Setup and Set all end in Set, which redraws both, while LateUpdate keeps adjusting the
 * fill to the mask's present size.
 */
#include "game/ui/toolkit/displays/ProgressBar.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/ImageFader.h"

namespace vantorel {
namespace {

constexpr int COMPLETED = 2;
constexpr float WIDEST_SHINE = 2;
constexpr float PERCENT = 100;

}  // namespace

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Describe(Fields& fields) {
    fields.Require("mask", mask);
    fields.Add("text", text);
    fields.Add("barAnim", barAnim);
    fields.Add("shiny", shiny);
    fields.Add("maxValue", maxValue);
    fields.Add("value", value);
    fields.Add("showPercentage", showPercentage);
    fields.Add("customCompleteTextID", customCompleteTextID);
}

void ProgressBar::Setup(int maximum, bool asPercentage, std::string completeTextID) {
    maxValue = maximum;
    showPercentage = asPercentage;
    customCompleteTextID = std::move(completeTextID);
    // Redraws the value already held, so Setup and Set may come in either order.
    Set(value);
}

void ProgressBar::Set(int newValue) {
    value = newValue;
    // 3 of 10 puts the anchor at 0.3 and 12 of 10 at 1. A maximum of 0 or less shows an empty bar
    // and avoids the division.
    mask->anchorMax.x =
        maxValue > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(maxValue), 0.0f, 1.0f) : 0;
    Helper::SetText(text, Caption());
}

void ProgressBar::Resize(float width) {
    object->SetRectSize({width, object->RectSize().y});
}

void ProgressBar::FadeImageTo(int index) {
    // Without an ImageFader on the object nothing happens.
    if (auto* fader = object->Get<ImageFader>()) {
        fader->FadeTo(index);
    }
}

void ProgressBar::AnimationUpdate(int progress) {
    if (shiny) {
        // A width of 0 hides the shine on completion; otherwise it gets a random width from 1 to
        // 2.
        shiny->scale.x = progress == COMPLETED ? 0 : Random::I->Float(1, WIDEST_SHINE);
    }
    if (barAnim && progress == COMPLETED) {
        barAnim->Play();
    }
}

CanvasGroup& ProgressBar::Group() const {
    return object->GetOrAdd<CanvasGroup>();
}

void ProgressBar::Create() {
    Set(value);
}

// A fill that is too short for its round ends reaches out of the mask instead of being squeezed.
void ProgressBar::LateUpdate() {
    Object& fill = mask->Child(0);
    const Vec2 shown = mask->RectSize();
    fill.pivot.x = 0;
    // A mask 30 high and 10 wide gives 20 here; once it is at least as wide as it is high, this is
    // 0.
    fill.size.x = std::max(shown.y - shown.x, 0.0f);
}

std::string ProgressBar::Caption() const {
    // Only an exact match shows the phrase; a value past the maximum gets the usual caption.
    if (value == maxValue && !customCompleteTextID.empty()) {
        return Helper::Translate(customCompleteTextID);
    }
    if (showPercentage) {
        // Unlike the bar, the percentage is not clamped: 12 of 10 reads 120%.
        const float percent = maxValue > 0 ? PERCENT / static_cast<float>(maxValue) * static_cast<float>(value) : 0;
        return Helper::FormatNumber(RoundToEven(percent)) + "%";
    }
    return Helper::FormatNumber(value) + "/" + Helper::FormatNumber(maxValue);
}

}  // namespace vantorel
