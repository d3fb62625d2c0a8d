/*
 * Drives its parts by seeking each to its own local time, in order of start, and backwards when
 * time runs back.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>

namespace vantorel {

void Timeline::Insert(double seconds, std::shared_ptr<Playback> part) {
    if (!part || part->parent) {
        return;
    }
    // A sequence inside itself would make the walks along `parent` endless.
    for (const Playback* outer = this; outer; outer = outer->parent) {
        if (outer == part.get()) {
            return;
        }
    }
    part->parent = this;
    roundSeconds = std::max(roundSeconds, seconds + part->Length());
    const Entry entry{seconds, std::move(part)};
    // Parts with equal starts keep the order in which they were added.
    entries.insert(std::ranges::upper_bound(entries, entry.Start(), {}, &Entry::Start), entry);
}

void Timeline::KillOwnedBy(const Tracked* target) {
    Playback::KillOwnedBy(target);
    for (const Entry& entry : entries) {
        entry.part->KillOwnedBy(target);
    }
}

void Timeline::Show(double seconds) {
    const bool isEased = ease != Ease::Linear || !easeCurve.keys.empty();
    if (isEased && seconds != NEVER && roundSeconds != NEVER) {
        // An ease that swings below 0 is held at the start. InQuad at 1 s of 2 s shows 0.5 s.
        seconds = roundSeconds * std::max(EasedShare(seconds), 0.0f);
    }
    const bool isWayBack = seconds < std::exchange(shown, seconds);
    // By index: a callback may add further parts.
    for (std::size_t index = 0; index < entries.size() && !IsHalted(); ++index) {
        const Entry& entry = entries[isWayBack ? entries.size() - 1 - index : index];
        // A part not yet due gets a negative time, which rewinds it.
        entry.part->Seek(seconds == NEVER ? NEVER : seconds - entry.seconds);
    }
}

void Timeline::Undo() {
    shown = 0;
    // Last to first, so the earliest part has the final word on a shared field.
    for (std::size_t index = entries.size(); index > 0; --index) {
        entries[index - 1].part->Rewind();
    }
}

}  // namespace vantorel
