/*
 * Holds one number per id and fades that id's badge when the number leaves 0 or returns to it.
 * Changes go through SetCount, which stores the number, writes the label and decides whether to
 * fade. Each slot has its own sequence, so badges do not interrupt one another.
 */
#include "game/ui/toolkit/displays/InGameNotifications.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/toolkit/Helper.h"

namespace vantorel {

REGISTER_COMPONENT(InGameNotifications);

void InGameNotifications::Describe(Fields& fields) {
    fields.Add("notificationFlashCount", notificationFlashCount);
    fields.Add("notificationFlashSpeed", notificationFlashSpeed);
    fields.Add("notificationIcons", notificationIcons);
}

void InGameNotifications::Create() {
    I = this;
    // Gives all 13 ids a slot, empty where no badge was set, so SetCount can index without a range
    // check.
    notificationIcons.resize(ID_COUNT);
    for (CanvasGroup* icon : notificationIcons) {
        if (icon) {
            icon->alpha = 0;
        }
    }
}

void InGameNotifications::SetCount(IDs id, int count) {
    const auto slot = static_cast<std::size_t>(id);
    const int before = std::exchange(notifications.at(slot), count);
    if (const CanvasGroup* icon = notificationIcons[slot]; icon && count != before) {
        // At 0 the label keeps its old number while the badge fades out.
        if (count != 0) {
            Helper::SetText(icon->GetObject().GetInChildren<Label>(), Helper::FormatNumber(count));
        }
        // Going from 2 to 3 only changes the text; 0 to 1 and 3 to 0 fade.
        if (count == 0 || before == 0) {
            Fade(slot, count != 0);
        }
    }
    if (id == IDs::Profile) {
        SetCount(IDs::ProfileTop, count);
    }
}

void InGameNotifications::Fade(std::size_t slot, bool visible) {
    const auto fadeTo = [&](float alpha) {
        return TweenFade(notificationIcons[slot], alpha, notificationFlashSpeed).Ease(Ease::Linear);
    };
    Sequence& fade = notificationTweens[slot];
    fade.Kill();
    fade = Sequence(this).Append(fadeTo(visible ? 1 : 0));
    // With 2 flashes the alpha runs 1, 0, 1, 0, 1: five fades, 1.25 s at the default speed.
    for (int flash = 0; visible && flash < notificationFlashCount; ++flash) {
        fade.Append(fadeTo(0)).Append(fadeTo(1));
    }
}

}  // namespace vantorel
