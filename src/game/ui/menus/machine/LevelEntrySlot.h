#pragma once

#include <functional>
#include <vector>

#include "engine/render/flat/Sprite.h"
#include "engine/scene/Component.h"

namespace vantorel {

class HintTrigger;
class Image;
class Level;
class SequencePlayer;

/// One reel of the level machine: its faces run down, wrap round to the top and settle on a course of the next match.
class LevelEntrySlot final : public Component {
public:
    enum class States { Off, On, StopPending, Stopping };

    void Describe(Fields& fields) override;

    /// Only from Off.
    void StartScroll();
    void StartScrollWithDelay(int order);

    /// Only from On. `done` gets false once a face as the settle begins, and true when it has ended.
    void StopScroll(std::function<void(bool)> done);

    void ResetAllAnims();
    void ResetAllSlots();

    /// Puts this reel's course of the match on a face; in the magnet lesson, a coin.
    void SetGeneratedLevel(int face);

    Object& GetSlot(int face) const;
    SequencePlayer& GetFinalAnim() const;
    HintTrigger& GetFinalHint() const;
    Image& GetFinalSlotElementIcon() const;

    States State() const { return state; }
    bool IsCoinLevel() const { return isCoinLevel; }
    int FaceCount() const { return static_cast<int>(faces.size()); }
    int FinalFace() const { return finalSlotIndex; }

    /// Which of the match's courses this reel shows.
    int index = 0;

    /// In canvas units a second.
    float scrollSpeed = 1500;

    /// In seconds.
    float decelerationSpeed = 1.5f;

    /// In canvas units.
    float spacing = 7;

private:
    struct Face {
        void Describe(Fields& fields);

        Ref<Object> slot;
        Ref<Image> background;
        /// The course's own picture, framed by its world's backdrop.
        Ref<Image> picture;
        Ref<Image> elementIcon;
        Ref<Image> coinIcon;
        Ref<SequencePlayer> anim;
        Ref<HintTrigger> hint;
    };

    void Create() override;
    void Update() override;

    void SetRandomLevel(int face);
    void SetLevel(int face, const Level* level);
    void CheckAndResetPosition(int face);
    void Settle(int wrapped);

    float Height() const;
    float FaceHeight(int face) const;

    std::vector<Face> faces;
    Sprite coinIconSelector;
    States state = States::Off;
    bool isCoinLevel = false;
    bool scrollStopDelayed = false;
    int finalSlotIndex = 0;
    std::function<void(bool)> onStop;
};

}  // namespace vantorel
