/*
 * Supplies a component for scene tests that binds its fields and a handler in Describe and records
 * its life-cycle calls and rings as "name step" lines. The journal is one static list shared by
 * all probes, so a test that compares the whole of it has to clear it first.
 */
#pragma once

#include "engine/scene/Handler.h"
#include "engine/scene/Localization.h"

namespace vantorel {

/// A component with one field of each kind, which writes its steps into a journal.
class Probe final : public Component {
public:
    enum class Mood { Calm, Cross };

    struct Stop {
        Ref<Object> at;
        float seconds = 0;

        void Describe(Fields& fields) {
            // A <stop> without "at" is an error, while one without "seconds" keeps 0.
            fields.Require("at", at);
            fields.Add("seconds", seconds);
        }
    };

    void Describe(Fields& fields) override {
        fields.Add("mood", mood);
        fields.Add("color", color);
        fields.Add("counts", counts);
        fields.Add("other", other);
        // The name is singular because it is the child element: one <stop> in the file makes one
        // entry in the list.
        fields.Add("stop", stops);
        fields.Add("done", done);
        fields.Add("title", title);
        fields.AddHandler("Ring", [this] { Note("ring"); });
    }

    static inline std::vector<std::string> journal;

    Mood mood = Mood::Calm;
    Color color;
    std::vector<int> counts;
    Ref<Probe> other;
    std::vector<Stop> stops;
    Handler done;
    TextId title;

private:
    void Create() override { Note("create"); }
    void Start() override { Note("start"); }
    void SwitchedOff() override { Note("off"); }
    void Destroyed() override { Note("destroyed"); }
    // The object's name is read at the moment of the call, so a renamed object shows its new name
    // in later lines.
    void Note(const char* step) const { journal.push_back(object->name + " " + step); }
};

}  // namespace vantorel
