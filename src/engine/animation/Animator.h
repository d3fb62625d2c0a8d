#pragma once

#include <set>

#include "engine/animation/SequencePlayer.h"

namespace vantorel {

/// A player that picks its sequence by flags: the first whose `when` holds, or else the one marked `autoplay`. With
/// neither it goes back to rest. `CurrentName` is its state.
class Animator final : public SequencePlayer {
public:
    /// Flags start out false, and are kept while the animator is off.
    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const { return raised.contains(flag); }

private:
    std::optional<int> Choose() const override;
    bool Holds(std::string_view condition) const;

    std::set<std::string, std::less<>> raised;
};

}  // namespace vantorel
