/*
 * Writes a countdown and keeps a clock hand ticking with it. The owner calls SetRemainingTime as
 * often as it likes: the text is written each time, the hand ticks when the whole second changes,
 * and the row is fitted when the whole minute changes.
 */
#include "game/ui/toolkit/displays/UIClock.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/FitRowOnce.h"

namespace vantorel {
namespace {

// A quarter turn, so four ticks bring the hand round.
constexpr float TICK_DEGREES = -90;

}  // namespace

REGISTER_COMPONENT(UIClock);

void UIClock::Describe(Fields& fields) {
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Require("frame", frame);
    fields.Require("hand", hand);
    fields.Add("labelText", labelText);
    fields.Require("timeText", timeText);
    fields.Require("frameSprites", frameSprites);
    fields.Require("handSprites", handSprites);
}

void UIClock::SetRemainingTime(TimeSpan time) {
    timeText->text = Helper::FormatTime(time);
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    // Calls within one second find the same value and leave the hand alone, so 12.9 and 12.1
    // seconds make one tick.
    if (std::exchange(lastSeconds, seconds) != seconds) {
        Animate();
    }
    const auto minutes = std::chrono::floor<std::chrono::minutes>(time);
    // SwitchedOn empties lastMinutes, so the first call after it always fits the row.
    if (std::exchange(lastMinutes, minutes) != minutes) {
        FitRowOnce(*object);
    }
}

void UIClock::SetColor(Enums::Color color) {
    const std::size_t look = color == Enums::Color::Purple ? 1 : 0;
    frame->sprite = frameSprites[look];
    hand->sprite = handSprites[look];
    timeText->style = Helper::I->GetFontMaterial(color);
    if (labelText) {
        labelText->style = timeText->style;
    }
}

void UIClock::SetLabel(std::string_view id) {
    Helper::Translate(labelText, id);
    FitRowOnce(*object);
}

void UIClock::Animate() {
    // The next turn is relative, so an unfinished tick must first reach its end. Otherwise the
    // hand would stray from its quarter positions.
    tick.Complete();
    tick = TweenRotate(&hand->GetObject(), TICK_DEGREES, rotationSpeed).Relative();
}

}  // namespace vantorel
