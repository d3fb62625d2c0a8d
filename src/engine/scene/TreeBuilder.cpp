/*
 * Builds objects and components from an expanded element tree, in steps that may be spread over
 * many calls. MakeObject turns an element into an object and puts its children on a stack;
 * Continue works them off one by one, and AddTo makes each a child object or a component.
 * Component fields wait in a second list, read only once the stack is empty. The finished tree is
 * handed over once; later calls give null.
 */
#include "engine/scene/TreeBuilder.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Templates.h"

namespace vantorel {
namespace {

// x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top. Where min
// and max differ on an axis, the object stretches along it.
struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

const std::array<AnchorPreset, 16> ANCHOR_PRESETS = {{
    {"Center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"Top", {0.5f, 1}, {0.5f, 1}},
    {"Bottom", {0.5f, 0}, {0.5f, 0}},
    {"Left", {0, 0.5f}, {0, 0.5f}},
    {"Right", {1, 0.5f}, {1, 0.5f}},
    {"TopLeft", {0, 1}, {0, 1}},
    {"TopRight", {1, 1}, {1, 1}},
    {"BottomLeft", {0, 0}, {0, 0}},
    {"BottomRight", {1, 0}, {1, 0}},
    {"Fill", {0, 0}, {1, 1}},
    {"FillTop", {0, 1}, {1, 1}},
    {"FillBottom", {0, 0}, {1, 0}},
    {"FillLeft", {0, 0}, {0, 1}},
    {"FillRight", {1, 0}, {1, 1}},
    {"FillWidth", {0, 0.5f}, {1, 0.5f}},
    {"FillHeight", {0.5f, 0}, {0.5f, 1}},
}};

void ApplyAnchor(Object& object, const FieldSource& source) {
    const auto preset = std::ranges::find(ANCHOR_PRESETS, source.text, &AnchorPreset::name);
    if (preset == ANCHOR_PRESETS.end()) {
        source.Fail("expected an anchor such as Top, BottomLeft, Fill or FillTop");
    }
    object.anchorMin = preset->min;
    object.anchorMax = preset->max;
    // The pivot lands in the middle of the anchors: FillTop gives (0.5, 1), TopLeft gives (0, 1).
    object.pivot = (preset->min + preset->max) * 0.5f;
}

/// Insets the sides that stretch.
void ApplyMargin(Object& object, const FieldSource& source) {
    Vec4 leftTopRightBottom;
    ReadField(leftTopRightBottom, source);
    // The text lists left, top, right, bottom. As y points up, the low corner is left and bottom,
    // the high one right and top.
    const Vec2 low{leftTopRightBottom.x, leftTopRightBottom.w};
    const Vec2 high{leftTopRightBottom.z, leftTopRightBottom.y};
    for (const int axis : {0, 1}) {
        if (object.anchorMin[axis] != object.anchorMax[axis]) {
            // On a stretched axis the size is added to the span between the anchors, so insets
            // make it negative. Left 10 and right 30 with a pivot of 0.5 give a width of -40 and a
            // position of -10. Other axes ignore the margin.
            object.size[axis] = -low[axis] - high[axis];
            object.position[axis] = LerpUnclamped(low[axis], -high[axis], object.pivot[axis]);
        }
    }
}

}  // namespace

/// Makes all objects and components first and reads the components' fields afterwards, so references can point ahead.
/// Works through the elements depth first, as a recursion would, but from a list of its own, so that it can stop
/// between any two and go on later.
class TreeBuilding::Builder {
public:
    // The root object is made here and takes no step from Continue.
    explicit Builder(XmlNode root) : tree(MakeObject(std::move(root))) {}

    bool Continue(std::size_t steps) {
        while (!pending.empty()) {
            if (steps-- == 0) {
                return false;
            }
            Pending& innermost = pending.back();
            // Dropping a finished entry uses up a step as well.
            if (innermost.next == innermost.children.size()) {
                pending.pop_back();
                continue;
            }
            // AddTo may push onto `pending` and move its entries, so `innermost` must not be used
            // after the call. The parent is fetched and `next` advanced before it.
            Object& parent = *innermost.object;
            AddTo(parent, std::move(innermost.children[innermost.next++]));
        }
        // `read` is a member, so a later call resumes at the first component not yet read.
        for (; read < unread.size(); ++read) {
            if (steps-- == 0) {
                return false;
            }
            const auto& [component, element] = unread[read];
            Fields::Of(*component).Read(element, &component->GetObject());
        }
        return true;
    }

    std::unique_ptr<Object> Take() { return std::move(tree); }

private:
    /// An object whose child elements are still to be made, up to `next`.
    struct Pending {
        Object* object;
        std::vector<XmlNode> children;
        std::size_t next = 0;
    };

    std::unique_ptr<Object> MakeObject(XmlNode element) {
        auto object = std::make_unique<Object>(element.name);
        // Taken out first, so that ReadObjectFields gets attributes only and the remaining
        // children become elements of their own.
        std::vector<XmlNode> children = std::exchange(element.children, {});
        if (const ComponentType* type = ComponentType::Named(element.name)) {
            Component& component = object->Add(type->make());
            QueueFields(component, TakeFields(Fields::Of(component), element, children));
        }
        ReadObjectFields(*object, std::move(element));
        // The pointer stays good while ownership passes to the parent or to `tree`. The new entry
        // lies on top, so its children are made before its later siblings.
        pending.push_back({object.get(), std::move(children)});
        return object;
    }

    void AddTo(Object& object, XmlNode element) {
        if (MakesObject(element)) {
            object.AddChild(MakeObject(std::move(element)));
            return;
        }
        const ComponentType* type = ComponentType::Named(element.name);
        if (!type) {
            element.where.Fail(fmt::format("unknown element <{}>", element.name));
        }
        // Only a mark for MakesObject, not a field of the component.
        element.Remove("attached");
        QueueFields(object.Add(type->make()), std::move(element));
    }

    void QueueFields(Component& component, XmlNode element) {
        // Applied at once instead of with the other fields, so a component that is switched off is
        // already off while the rest of the tree is made.
        if (const XmlAttribute* attribute = element.Attribute("enabled")) {
            bool enabled = true;
            ReadField(enabled, FieldSource::Of(*attribute, nullptr));
            component.SetEnabled(enabled);
            element.Remove("enabled");
        }
        unread.emplace_back(&component, std::move(element));
    }

    /// Splits an element that is both an object and a component: gives the component's share and leaves the object's.
    static XmlNode TakeFields(const Fields& fields, XmlNode& element, std::vector<XmlNode>& children) {
        XmlNode taken{.name = element.name, .where = element.where};
        // Moves the component's entries behind the object's, then over to `taken`. A name known to
        // the component goes to it, and so does `enabled`, which QueueFields handles. From <Canvas
        // name="hud" sortOrder="2"> the component gets sortOrder and the object keeps name. The
        // partition is stable because children are made in their order.
        const auto take = [&fields](auto& from, auto& to) {
            const auto theirs = std::ranges::stable_partition(
                from, [&fields](const auto& entry) { return entry.name != "enabled" && !fields.Find(entry.name); });
            std::ranges::move(theirs, std::back_inserter(to));
            from.erase(theirs.begin(), theirs.end());
        };
        take(element.attributes, taken.attributes);
        take(children, taken.children);
        return taken;
    }

    static void ReadObjectFields(Object& object, XmlNode element) {
        // The anchor goes first, so that the object's other fields can override what the preset
        // set. The margin goes last, as it needs the final anchors and pivot.
        if (const XmlAttribute* anchor = element.Attribute("anchor")) {
            ApplyAnchor(object, FieldSource::Of(*anchor, nullptr));
            element.Remove("anchor");
        }
        std::optional<XmlAttribute> margin;
        if (const XmlAttribute* attribute = element.Attribute("margin")) {
            // Copied, because Remove erases the original.
            margin = *attribute;
            element.Remove("margin");
        }
        Fields::Of(object).Read(element, &object);
        if (margin) {
            ApplyMargin(object, FieldSource::Of(*margin, nullptr));
        }
    }

    std::vector<Pending> pending;
    std::vector<std::pair<Component*, XmlNode>> unread;
    std::size_t read = 0;
    // Must stay below `pending` and `unread`: the constructor initialises it with MakeObject,
    // which already fills both.
    std::unique_ptr<Object> tree;
};

TreeBuilding::TreeBuilding(XmlNode expanded) {
    // Only the root may be a <Scene>. MakeObject itself would accept an element of any name.
    if (expanded.name != "Scene" && !MakesObject(expanded)) {
        expanded.where.Fail(fmt::format("expected <Scene> or an object, not <{}>", expanded.name));
    }
    builder = std::make_unique<Builder>(std::move(expanded));
}

// Defaulted here because the unique_ptr needs the complete Builder, which the header only
// declares.
TreeBuilding::TreeBuilding(TreeBuilding&&) noexcept = default;
TreeBuilding& TreeBuilding::operator=(TreeBuilding&&) noexcept = default;
TreeBuilding::~TreeBuilding() = default;

std::unique_ptr<Object> TreeBuilding::Continue(std::size_t steps) {
    return builder->Continue(steps) ? builder->Take() : nullptr;
}

std::unique_ptr<Object> BuildTree(const XmlNode& root) {
    return BuildExpandedTree(ExpandTemplates(root));
}

std::unique_ptr<Object> BuildExpandedTree(XmlNode expanded) {
    // The step limit is too high to be reached, so a single call returns the whole tree.
    return TreeBuilding(std::move(expanded)).Continue(std::numeric_limits<std::size_t>::max());
}

}  // namespace vantorel
