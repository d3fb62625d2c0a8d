/*
 * Builds a playback from a clip, runs it, and remembers what the touched fields held before. Play,
 * autoplay and following clips all meet in Run, while Pose and Duration build a playback that is
 * never started. Prepare records rest values before a clip shows its start, and Reset writes them
 * back. `wasAsked` separates a requested clip from one that came by itself, which decides what
 * switching on and off does.
 */
#include "engine/animation/SequencePlayer.h"

#include <ranges>

#include "engine/core/Log.h"

namespace vantorel {

REGISTER_COMPONENT(SequencePlayer);

void SequencePlayer::Describe(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("sequence", clips);
}

Tween SequencePlayer::Play(std::string_view name) {
    const std::optional<int> index = IndexOf(name);
    return index ? Play(*index) : Tween();
}

Tween SequencePlayer::Play(int index) {
    if (index < 0 || index >= std::ssize(clips)) {
        Log::Error("{} has no sequence {}", object->Path(), index);
        return {};
    }
    wasAsked = true;
    return Run(index);
}

void SequencePlayer::Stop() {
    running.Kill();
    current.reset();
}

void SequencePlayer::Reset() {
    Stop();
    const std::vector<RestValue> values = std::exchange(restValues, {});
    // Backwards, as targets may overlap. Say one clip moved "position.y" from 0 to 5 and a later
    // one recorded "position" with y 5: writing "position" first and "position.y" last restores 0.
    for (const RestValue& rest : values | std::views::reverse) {
        if (rest.target.Owner()) {
            rest.target.Open().write(rest.value);
        }
    }
}

void SequencePlayer::Pose(std::string_view name, float seconds) {
    if (const std::optional<int> index = IndexOf(name)) {
        // Only after the name is found, so an unknown one disturbs nothing.
        Reset();
        Prepare(clips[*index]);
        // The playback is dropped after this one step, so the still stands without running on.
        clips[*index].Build(*this, Calls::Skipped)->Advance(seconds);
    }
}

bool SequencePlayer::Has(std::string_view name) const {
    return std::ranges::count(clips, name, &Clip::name) > 0;
}

float SequencePlayer::Duration(std::string_view name) {
    const std::optional<int> index = IndexOf(name);
    return index ? static_cast<float>(clips[*index].Build(*this, Calls::Skipped)->Length()) : 0;
}

std::string_view SequencePlayer::CurrentName() const {
    return current ? clips[*current].name : std::string_view();
}

void SequencePlayer::SwitchedOn() {
    // A requested sequence that is still active carries on; otherwise autoplay gets its turn.
    if (!wasAsked || !running.IsActive()) {
        PlayChosen();
    }
}

void SequencePlayer::SwitchedOff() {
    // An idle loop would cost time unseen, and a relative one would drift at every restart.
    if (!wasAsked && isEndless && running.IsActive()) {
        Reset();
    }
}

std::optional<int> SequencePlayer::Choose() const {
    return FirstWhere(&Clip::autoplay);
}

void SequencePlayer::PlayChosen() {
    if (const std::optional<int> index = Choose()) {
        wasAsked = false;
        Run(*index);
    }
}

std::optional<int> SequencePlayer::FirstWhere(const std::function<bool(const Clip&)>& matches) const {
    const auto found = std::ranges::find_if(clips, matches);
    return found == clips.end() ? std::nullopt : std::optional(static_cast<int>(found - clips.begin()));
}

std::optional<int> SequencePlayer::IndexOf(std::string_view name) const {
    const std::optional<int> index = FirstWhere([name](const Clip& clip) { return clip.name == name; });
    if (!index) {
        Log::Error("{} has no sequence \"{}\"", object->Path(), name);
    }
    return index;
}

Tween SequencePlayer::Run(int index) {
    const Clip& clip = clips[index];
    Stop();
    Prepare(clip);
    const std::shared_ptr<Playback> playback = clip.Build(*this, Calls::Made);
    // A pointer, so a later change of `speed` acts on the running sequence.
    playback->speed = &speed;
    isEndless = playback->Length() == Playback::NEVER;
    current = index;
    running = Tween::Start(playback);
    // A clip follows if its `after` names this one; the first such clip in the list wins.
    const auto follows = [&clip](const Clip& other) { return !other.after.empty() && other.after == clip.name; };
    if (const std::optional<int> next = FirstWhere(follows)) {
        running.OnComplete(this, [this, next] {
            if (wasAsked || IsOn()) {
                // Run instead of Play leaves `wasAsked` as it is, so a chain begun by autoplay
                // still counts as unasked.
                Run(*next);
            }
        });
    }
    return running;
}

void SequencePlayer::Prepare(const Clip& clip) {
    for (const ClipStep& step : clip.steps) {
        // A reset must not switch the player itself on or off.
        const bool isRestored = step.Animates() && !step.target.Switches(*object);
        // The first value recorded stays until a reset. A scale that rests at 1 and stands at 1.2
        // when the next clip starts keeps 1.
        if (isRestored && std::ranges::count(restValues, step.target, &RestValue::target) == 0) {
            restValues.push_back({step.target, step.target.Open().read()});
        }
    }
    // Comes last, or the clip's start values would be recorded as the rest.
    clip.ShowStart();
}

}  // namespace vantorel
