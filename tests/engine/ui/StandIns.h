/*
 * Gives interface tests a text of predictable size and components that log pointer events into one
 * shared string. A witness hears an event through its handler interface and passes a word to Note,
 * which puts the object's name before it, so the string shows the order of events across objects.
 */
#pragma once

#include <ostream>

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantorel {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// A text whose letters are all 10 wide and 20 high, and which wraps after any of them.
class BlockText final : public Graphic {
public:
    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        fields.Add("text", text);
    }

    float PreferredWidth() override { return 10 * static_cast<float>(text.size()); }
    float PreferredHeight() override {
        // Five letters are 50 wide, so a rectangle 20 wide needs ceil(50 / 20) = 3 lines, 60 high.
        // The floor of 10 keeps an unsized rectangle from dividing by zero.
        return 20 * std::ceil(PreferredWidth() / std::max(object->RectSize().x, 10.0f));
    }
    std::string ShownText() override { return text; }

    std::string text;
};

/// Notes what it hears, as "Name.event".
class Witness : public Component {
public:
    // Shared by all witnesses and not emptied here, so entries pile up until a test clears it.
    static inline std::string heard;

protected:
    void Note(std::string_view what) const {
        heard += fmt::format("{}{}.{}", heard.empty() ? "" : " ", object->name, what);
    }
};

class PressWitness final : public Witness, public PressHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent& event) override { Note(event.interrupted ? "lost" : "up"); }
};

class ClickWitness final : public Witness, public ClickHandler {
    void OnClick(const PointerEvent&) override { Note("click"); }
};

class DragWitness final : public Witness, public DragHandler {
    void OnPotentialDrag(const PointerEvent&) override { Note("potential"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

}  // namespace vantorel
