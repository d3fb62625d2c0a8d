/*
 * Reads authored sequences from XML and builds playbacks from them. ReadField checks each clip
 * against the earlier ones before adding it. Build then turns the steps into parts of a Timeline,
 * while ShowStart writes start values without any playback.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/Timeline.h"

namespace vantorel {
namespace {

Clip ReadClip(XmlNode element, Object* scope) {
    Clip clip;
    // The steps are taken out first, so that the element handed to the pacing holds no children.
    const std::vector<XmlNode> steps = std::exchange(element.children, {});
    Fields fields;
    fields.Add("name", clip.name);
    fields.Add("unscaled", clip.unscaled);
    fields.Add("autoplay", clip.autoplay);
    fields.Add("after", clip.after);
    fields.Add("when", clip.when);
    clip.pacing.Read(fields, element, scope);
    for (const XmlNode& step : steps) {
        ReadField(clip.steps.emplace_back(), FieldSource::Of(step, scope));
    }
    return clip;
}

}  // namespace

std::shared_ptr<Playback> Clip::Build(Component& owner, Calls calls) const {
    const auto timeline = std::make_shared<Timeline>(&owner);
    for (const ClipStep& step : steps) {
        const std::shared_ptr<Playback> part = step.Build(owner.GetObject());
        if (step.action == ClipStep::Action::Call && calls == Calls::Skipped) {
            // The step keeps its place and delay in the timeline, but nothing is called when it
            // completes.
            part->Completed.Clear();
        }
        // A stated time wins over `join` if a step has both.
        if (step.at) {
            timeline->Insert(*step.at, part);
        } else if (step.join) {
            timeline->Join(part);
        } else {
            timeline->Append(part);
        }
    }
    pacing.ApplyTo(*timeline);
    timeline->unscaled = unscaled;
    return timeline;
}

void Clip::ShowStart() const {
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        const auto overlaps = [&step](const ClipStep& earlier) { return earlier.target.Overlaps(step->target); };
        const std::optional<Vec4>& from = step->from;
        // Only the first step on a field counts. If a field is tweened twice, the second step's
        // start is not shown, even when the first states none.
        if (from && step->Animates() && std::none_of(steps.begin(), step, overlaps)) {
            step->target.Open().write(*from);
        }
    }
}

void ReadField(std::vector<Clip>& clips, const FieldSource& source) {
    if (!source.element) {
        source.Fail("must be a child element");
    }
    Clip clip = ReadClip(*source.element, source.scope);
    // Unnamed clips may repeat, as nothing can refer to them.
    if (!clip.name.empty() && std::ranges::count(clips, clip.name, &Clip::name) > 0) {
        source.Fail("an earlier sequence has the same name");
    }
    // The clip itself is not in the list yet, so it can follow neither itself nor a later one, and
    // chains cannot form a circle.
    if (!clip.after.empty() && std::ranges::count(clips, clip.after, &Clip::name) == 0) {
        source.Fail("\"after\" must name an earlier sequence");
    }
    clips.push_back(std::move(clip));
}

void Retarget(Clip& clip, const Counterparts& counterparts) {
    for (ClipStep& step : clip.steps) {
        Retarget(step.target, counterparts);
        Retarget(step.handler, counterparts);
    }
}

}  // namespace vantorel
