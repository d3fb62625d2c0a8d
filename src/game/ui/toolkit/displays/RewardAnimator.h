#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/data/Enums.h"

namespace vantorel {

class Image;
class Label;

/// Bursts copies of a reward's picture out of it and flies them to its counter.
class RewardAnimator final : public Component {
public:
    static inline Ref<RewardAnimator> I;

    void Describe(Fields& fields) override;

    /// `onFinished` gets true at the first arrival and false at the last; if its caller may be gone by then, it must
    /// capture a Ref. With `noRange` one copy flies straight from the source. A copy of `text` floats up from the
    /// source, and `sound` plays at each arrival.
    void Animate(const Image& source, const Object& target, int count, std::function<void(bool)> onFinished = {},
                 bool noRange = false, const Label* text = nullptr, std::optional<Enums::Sounds> sound = std::nullopt);

private:
    struct Flight {
        Vec2 from;
        Vec2 to;
        int count;
        bool noRange;
        std::function<void(bool)> onFinished;
        std::optional<Enums::Sounds> sound;

        void Arrive(int index) const;
    };

    void Create() override;

    Vec2 CenterOf(const Object& other) const;
    Object& HiddenCopy(const Object& original, Vec2 place) const;
    Vec2 Scatter(const Object& copy, float range) const;
    void Launch(const Image& source, const Flight& flight, int index);
    void Float(const Label& text, const Flight& flight);

    /// As a share of a picture's size.
    float spawnRange = 0.9f;

    // In seconds.
    float spawnDelay = 0.03f;
    float spawnSpeed = 0.25f;
    float animationSpeed = 0.5f;
    float animationDelay = 0.04f;

    int maxItems = 10;

    /// Holds all that flies; by default the animator's own object.
    Ref<Object> rewardParent;
};

}  // namespace vantorel
