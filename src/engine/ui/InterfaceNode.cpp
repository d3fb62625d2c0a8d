/*
 * Turns the graphics that are drawn into a list of named labels and controls. List enters, for
 * each graphic in view, the control that handles its taps and then the object itself if it shows
 * text; Find searches a fresh list by the end of the path. Path, rectangle and tappability are
 * settled when an object is first entered.
 */
#include "engine/ui/InterfaceNode.h"

#include <fmt/format.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace vantorel {
namespace {

// The index counts the namesakes that come before the object: of the siblings Card, Title, Card,
// the last becomes "Card[1]" and Title stays bare.
std::string UniqueName(const Object& object) {
    int namesakes = 0;
    int index = 0;
    for (const auto& sibling : object.Parent()->Children()) {
        index = sibling.get() == &object ? namesakes : index;
        namesakes += sibling->name == object.name ? 1 : 0;
    }
    return namesakes > 1 ? fmt::format("{}[{}]", object.name, index) : object.name;
}

// Leaves out the topmost object, which has no parent and must not be passed in.
std::string UniquePath(const Object& object) {
    return object.Parent()->Parent() ? UniquePath(*object.Parent()) + "/" + UniqueName(object) : UniqueName(object);
}

bool IsInView(const PlacedGraphic& placed) {
    const Rect bounds = ScreenBounds(placed.pose, placed.rect);
    const bool isScaledAway = placed.pose.scale.x == 0 || placed.pose.scale.y == 0;
    // A label without a rectangle still shows its text about that point.
    return !isScaledAway && (placed.clip.Overlaps(bounds) || placed.clip.Contains(bounds.Center()));
}

/// Adds the object unless it is listed already. One without a rectangle of its own takes that of its graphic.
InterfaceNode& Enter(std::vector<InterfaceNode>& nodes, Object& object, const PlacedGraphic& placed) {
    const auto listed = std::ranges::find_if(nodes, [&object](const auto& node) { return node.object == &object; });
    if (listed != nodes.end()) {
        return *listed;
    }
    const Rect own = ScreenBounds(object);
    const Rect rect = own.IsEmpty() ? ScreenBounds(placed.pose, placed.rect) : own;
    Object* hit = Interface::I->ObjectAt(rect.Center());
    const Object* control = TapTarget(&object);
    // The control is tested for null first, or two objects without any would count as a match.
    const bool tappable = hit == &object || (control && TapTarget(hit) == control);
    return nodes.emplace_back(InterfaceNode{&object, UniquePath(object), rect, std::nullopt, tappable});
}

}  // namespace

std::vector<InterfaceNode> InterfaceNode::List() {
    std::vector<InterfaceNode> nodes;
    for (const PlacedGraphic& placed : Interface::I->VisibleGraphics()) {
        if (!IsInView(placed)) {
            continue;
        }
        Object& object = placed.graphic->GetObject();
        // A label that is itself a control is entered here, and the second Enter then finds that
        // node and only adds the text.
        if (Object* control = TapTarget(&object)) {
            Enter(nodes, *control, placed);
        }
        if (std::string text = placed.graphic->ShownText(); !text.empty() && placed.graphic->color.a > 0) {
            Enter(nodes, object, placed).text = std::move(text);
        }
    }
    return nodes;
}

InterfaceNode InterfaceNode::Find(std::string_view ending) {
    std::vector<InterfaceNode> nodes = List();
    // A whole path wins, so "Play" can be found even beside "Menu/Play".
    if (const auto whole = std::ranges::find(nodes, ending, &InterfaceNode::path); whole != nodes.end()) {
        return *whole;
    }
    // The slash keeps to whole names: "Play" matches "Menu/Play" but not "Menu/Replay".
    const std::string tail = ending.starts_with('/') ? std::string(ending) : fmt::format("/{}", ending);
    std::erase_if(nodes, [&tail](const InterfaceNode& node) { return !node.path.ends_with(tail); });
    if (nodes.empty()) {
        throw std::runtime_error(fmt::format("no visible label or control ends in \"{}\"", ending));
    }
    if (nodes.size() > 1) {
        throw std::runtime_error(fmt::format("both {} and {} end in \"{}\"", nodes[0].path, nodes[1].path, ending));
    }
    return nodes.front();
}

}  // namespace vantorel
