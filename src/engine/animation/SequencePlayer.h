#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/Tween.h"

namespace vantorel {

/// Plays sequences that are authored in XML, one at a time; docs/animation.md shows how to write them.
class SequencePlayer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Kills the one that runs and starts another: `Play("Out").OnComplete(this, &Hint::Hide)`. One that does not
    /// exist logs an error and gives an empty tween.
    Tween Play(std::string_view name);
    Tween Play(int index = 0);

    /// Leaves everything as it is now.
    void Stop();

    /// Stops, and puts every numeric field and switch that a sequence has touched back to what it was before.
    void Reset();

    /// Resets, and shows a still of one sequence. Calls no handlers.
    void Pose(std::string_view name, float seconds);

    bool Has(std::string_view name) const;

    /// In seconds at speed 1, with all rounds.
    float Duration(std::string_view name);

    bool IsPlaying() const { return running.IsPlaying(); }
    bool IsPlaying(int index) const { return IsPlaying() && current == index; }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && CurrentName() == name; }

    /// The one started last, to pause it, complete it or read its progress.
    Tween Current() const { return running; }

    /// Stays after the sequence has ended, until a stop or a reset.
    std::string_view CurrentName() const;

    /// Multiplies the passing time; 0 freezes.
    float speed = 1;

protected:
    void SwitchedOn() override;
    void SwitchedOff() override;

    /// The index of the sequence that plays without being asked.
    virtual std::optional<int> Choose() const;
    void PlayChosen();

    std::optional<int> FirstWhere(const std::function<bool(const Clip&)>& matches) const;

private:
    struct RestValue {
        FieldTarget target;
        Vec4 value;
    };

    /// Logs an error when there is none.
    std::optional<int> IndexOf(std::string_view name) const;
    Tween Run(int index);
    void Prepare(const Clip& clip);

    std::vector<Clip> clips;
    std::vector<RestValue> restValues;
    Tween running;
    std::optional<int> current;
    bool wasAsked = false;
    bool isEndless = false;
};

}  // namespace vantorel
