#pragma once

#include "engine/animation/Playback.h"
#include "engine/core/Service.h"

namespace vantorel {

/// Advances every running tween once a frame, oldest first. One that is started meanwhile waits for the next frame.
class Tweens final : public Service<Tweens>, public Tracked {
public:
    Tweens();

    void Add(std::shared_ptr<Playback> playback) { running.push_back(std::move(playback)); }

    /// Kills all tweens of a target or owner, also inside sequences. An object and its components are separate targets.
    void Kill(const Tracked* target);

    /// How many are being advanced.
    std::size_t Count() const { return running.size(); }

private:
    void Advance();

    std::vector<std::shared_ptr<Playback>> running;
};

}  // namespace vantorel
