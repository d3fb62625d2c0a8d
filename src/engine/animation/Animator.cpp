/*
 * Keeps a set of raised flags and plays the sequence they select. SetBool compares the choice
 * before and after a change, so a flag that does not alter the choice leaves the running sequence
 * undisturbed.
 */
#include "engine/animation/Animator.h"

namespace vantorel {

REGISTER_COMPONENT(Animator);

void Animator::SetBool(std::string_view flag, bool value) {
    const std::optional<int> before = Choose();
    if (value) {
        raised.emplace(flag);
    } else {
        raised.erase(std::string(flag));
    }
    const std::optional<int> chosen = Choose();
    if (chosen == before) {
        return;
    }
    if (chosen && IsOn()) {
        PlayChosen();
    } else {
        Reset();
    }
}

std::optional<int> Animator::Choose() const {
    const std::optional<int> flagged = FirstWhere([this](const Clip& clip) {
        // A clip without conditions has to be excluded here, since all_of holds for an empty list
        // and would select it every time.
        return !clip.when.empty() && std::ranges::all_of(clip.when, std::bind_front(&Animator::Holds, this));
    });
    return flagged ? flagged : SequencePlayer::Choose();
}

bool Animator::Holds(std::string_view condition) const {
    return condition.starts_with('!') ? !GetBool(condition.substr(1)) : GetBool(condition);
}

}  // namespace vantorel
