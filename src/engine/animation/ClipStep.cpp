/*
 * Reads the steps of a sequence and builds the playback for each. A StepReader fills a ClipStep
 * according to the element's name, then reads the attributes common to all kinds. Build later
 * chooses a Blend for steps that change a numeric field and a plain timed Playback for the others,
 * and applies the pacing last. Values are checked on reading, but whether the target still exists
 * is asked at each build.
 */
#include "engine/animation/ClipStep.h"

#include <map>

#include <fmt/format.h>

#include "engine/animation/Blend.h"
#include "engine/animation/Keys.h"
#include "engine/core/Strings.h"

namespace vantorel {
namespace {

/// Reads one step's element, taking each attribute off it as it goes, so that any other one is reported.
class StepReader {
public:
    StepReader(ClipStep& step, const FieldSource& source) : step(step), element(*source.element), scope(source.scope) {}

    void Read() {
        // A wait only needs its seconds read, since Wait is the action a step starts with.
        static const std::map<std::string_view, void (StepReader::*)()> KINDS = {
            {"tween", &StepReader::ReadTween}, {"track", &StepReader::ReadTrack}, {"set", &StepReader::ReadSet},
            {"show", &StepReader::ReadSwitch}, {"hide", &StepReader::ReadSwitch}, {"wait", &StepReader::ReadSeconds},
            {"call", &StepReader::ReadCall},
        };
        if (!KINDS.contains(element.name)) {
            FieldSource::Of(element, scope).Fail("expected tween, track, set, show, hide, wait or call");
        }
        (this->*KINDS.at(element.name))();
        Fields fields;
        fields.Add("at", step.at);
        fields.Add("join", step.join);
        step.pacing.Read(fields, unread, scope);
        // A track's key times count from the start of the sequence unless the step is placed
        // otherwise.
        if (step.action == ClipStep::Action::Track && !step.join && !step.at) {
            step.at = 0;
        }
    }

private:
    FieldSource Take(std::string_view name) {
        const XmlAttribute* attribute = element.Attribute(name);
        if (!attribute) {
            element.where.Fail(fmt::format("<{}> needs \"{}\"", element.name, name));
        }
        // Only the copy loses the attribute. The element keeps it, so a later check can take it
        // again to report an error at the right place.
        unread.Remove(name);
        return FieldSource::Of(*attribute, scope);
    }

    Object& TakeObject() { return element.Attribute("on") ? Take("on").FindObject() : *scope; }

    Vec4 Parse(const FieldSource& value) const {
        // A relative step is parsed against zero, because its numbers are differences; any other
        // is parsed against the field's present value.
        return step.target.Parse(value, step.relative ? Vec4(0) : step.target.Open().read());
    }

    void ReadNumericTarget() {
        step.target = FieldTarget(TakeObject(), Take("field"));
        if (!step.target.IsNumeric()) {
            Take("field").Fail("that field can only be set");
        }
    }

    void ReadSeconds() {
        ReadField(step.seconds, Take("seconds"));
        if (step.seconds < 0) {
            Take("seconds").Fail("must not be negative");
        }
    }

    void ReadTween() {
        step.action = ClipStep::Action::Blend;
        ReadNumericTarget();
        ReadSeconds();
        if (element.Attribute("from")) {
            step.from = Parse(Take("from"));
        }
        // This is set after "from" is parsed, because a start is an absolute value even when the
        // goal is given by "by".
        step.relative = element.Attribute("by") != nullptr;
        step.to = Parse(Take(step.relative ? "by" : "to"));
    }

    void ReadTrack() {
        step.action = ClipStep::Action::Track;
        ReadNumericTarget();
        bool smooth = true;
        if (element.Attribute("smooth")) {
            ReadField(smooth, Take("smooth"));
        }
        for (const KeySource& key : ReadKeys(Take("keys"))) {
            const Vec4 value = Parse(key.value);
            for (int axis = 0; axis < Vec4::length(); ++axis) {
                step.curves[axis].keys.push_back({key.time, value[axis]});
                step.curves[axis].smooth = smooth;
            }
            // The first key's value is kept as the start, while the duration is overwritten by
            // each key and ends as the last one's time. Keys at 0, 0.5 and 2 give a step of 2
            // seconds.
            step.from = step.from.value_or(value);
            step.seconds = key.time;
        }
    }

    void ReadSet() {
        step.target = FieldTarget(TakeObject(), Take("field"));
        if (step.target.IsNumeric()) {
            // Setting a number is a blend whose seconds stay 0.
            step.action = ClipStep::Action::Blend;
            step.to = Parse(Take("to"));
        } else {
            step.action = ClipStep::Action::Assign;
            // The text is checked now but kept as text, since it is only assigned when the step
            // completes.
            step.target.Check(Take("to"));
            step.text = *element.Attribute("to");
        }
    }

    void ReadSwitch() {
        step.action = ClipStep::Action::Blend;
        step.target = FieldTarget(TakeObject(), FieldSource{.text = "active"});
        step.to = Pack(element.name == "show");
    }

    void ReadCall() {
        step.action = ClipStep::Action::Call;
        ReadField(step.handler, Take("handler"));
    }

    ClipStep& step;
    const XmlNode& element;
    Object* scope;
    // Members are initialized in the order of declaration, so this copy has to stand below
    // `element`.
    XmlNode unread = element;
};

std::shared_ptr<Playback> BuildBlend(const ClipStep& step) {
    const auto blend = std::make_shared<Blend>(step.target.Owner(), step.target.Open(), step.to, step.seconds);
    blend->start = step.from;
    blend->relative = step.relative;
    return blend;
}

std::shared_ptr<Playback> BuildTrack(const ClipStep& step) {
    // The blend animates the time, not the field: it goes from 0 to the track's length, and each
    // write evaluates the four curves there. Halfway through a track of 2 seconds it evaluates
    // them at 1.
    const auto show = [curves = step.curves, write = step.target.Open().write](Vec4 time) {
        write({curves[0].Evaluate(time.x), curves[1].Evaluate(time.x), curves[2].Evaluate(time.x),
               curves[3].Evaluate(time.x)});
    };
    const Channel time{[] { return Pack(0); }, show};
    const auto track = std::make_shared<Blend>(step.target.Owner(), time, Pack(step.seconds), step.seconds);
    // A Blend starts out with OutQuad, which would distort the key times. An ease stated in the
    // step still replaces this one.
    track->ease = Ease::Linear;
    return track;
}

std::shared_ptr<Playback> BuildInterval(const ClipStep& step, Object& scope) {
    auto interval = std::make_shared<Playback>(&scope, step.seconds);
    if (step.action == ClipStep::Action::Call) {
        // The work hangs on completion, so it comes after the step's seconds have passed. An
        // assignment whose target is gone subscribes nothing and just takes its time.
        interval->Completed.Subscribe(&scope, [handler = step.handler] { handler.Call(); });
    } else if (step.action == ClipStep::Action::Assign && step.target.Owner()) {
        interval->Completed.Subscribe(step.target.Owner(), [target = step.target, text = step.text, &scope] {
            target.Assign(FieldSource::Of(text, &scope));
        });
    }
    return interval;
}

}  // namespace

void Pacing::Read(Fields others, const XmlNode& element, Object* scope) {
    std::string rounds = "1";
    others.Add("delay", delay);
    others.Add("loops", rounds);
    others.Add("loop", loop);
    others.Add("ease", ease);
    others.Read(element, scope);
    // Text that is not a number and counts below 1 both end as 0 and are rejected: "3" gives 3,
    // while "-2" gives 0.
    loops = rounds == "forever" ? FOREVER : std::max(ParseNumber<int>(rounds).value_or(0), 0);
    if (loops == 0) {
        // The attribute must exist here, because the default of "1" cannot lead to 0.
        FieldSource::Of(*element.Attribute("loops"), scope).Fail("expected a number of rounds or forever");
    }
}

void Pacing::ApplyTo(Playback& playback) const {
    playback.delay = delay;
    playback.rounds = loops;
    playback.loop = loop;
    // Without a stated ease the playback keeps its own, which is why the builders set theirs
    // before this is applied.
    playback.ease = ease.value_or(playback.ease);
}

std::shared_ptr<Playback> ClipStep::Build(Object& scope) const {
    std::shared_ptr<Playback> playback;
    if (Animates()) {
        playback = action == Action::Track ? BuildTrack(*this) : BuildBlend(*this);
    } else {
        playback = BuildInterval(*this, scope);
    }
    pacing.ApplyTo(*playback);
    return playback;
}

bool ClipStep::Animates() const {
    // An owner that has gone makes this false, and Build then falls back to a plain interval.
    return (action == Action::Blend || action == Action::Track) && target.Owner();
}

void ReadField(ClipStep& step, const FieldSource& source) {
    StepReader(step, source).Read();
}

}  // namespace vantorel
