#pragma once

#include "engine/animation/Playback.h"

namespace vantorel {

/// Plays other playbacks, each at its time.
class Timeline final : public Playback {
public:
    explicit Timeline(const Tracked* owner) : Playback(owner, 0) {}

    /// After all that it holds so far.
    void Append(std::shared_ptr<Playback> part) { Insert(appendAt = roundSeconds, std::move(part)); }

    /// Together with the part appended last.
    void Join(std::shared_ptr<Playback> part) { Insert(appendAt, std::move(part)); }

    /// A part that is null or already belongs to a timeline is ignored.
    void Insert(double seconds, std::shared_ptr<Playback> part);

    void KillOwnedBy(const Tracked* target) override;

private:
    struct Entry {
        double seconds;
        std::shared_ptr<Playback> part;

        double Start() const { return seconds + part->delay; }
    };

    void Show(double seconds) override;
    void Undo() override;

    /// In the order they start.
    std::vector<Entry> entries;
    double appendAt = 0;
    double shown = 0;
};

}  // namespace vantorel
