#include "engine/ui/graphics/InterfacePainter.h"

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/GraphicEffect.h"

namespace vantorel {
namespace {

/// The sine of half the angle.
constexpr float LEAST_TURN = 1e-4f;

void BuildMesh(const PlacedGraphic& placed, FlatMesh& mesh) {
    mesh.Clear();
    placed.graphic->Emit(mesh, placed.rect);
    for (const auto& component : placed.graphic->GetObject().Components()) {
        auto* effect = component.get() == placed.graphic ? nullptr : dynamic_cast<GraphicEffect*>(component.get());
        if (effect && effect->IsOn()) {
            effect->Apply(mesh, placed.rect);
        }
    }
}

/// A picture that reaches the edge of its rectangle would show steps there when it is turned.
void SmoothIfTurned(const Pose& pose, FlatMesh::Layer& layer) {
    if (std::abs(pose.rotation.z) > LEAST_TURN && layer.brush.shading != Shading::Letters) {
        FeatherEdges(layer.triangles, glm::abs(pose.Unscale(Vec3(1))));
    }
}

/// The part of `frame` within `area`, in pixels with y up.
Bitmap Cut(const Bitmap& frame, const Rect& area) {
    const int left = std::clamp(static_cast<int>(std::round(area.min.x)), 0, frame.width);
    const int right = std::clamp(static_cast<int>(std::round(area.max.x)), left, frame.width);
    const int top = std::clamp(frame.height - static_cast<int>(std::round(area.max.y)), 0, frame.height);
    const int bottom = std::clamp(frame.height - static_cast<int>(std::round(area.min.y)), top, frame.height);
    Bitmap cut(right - left, bottom - top);
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x) {
            cut.At(x, y) = frame.At(left + x, top + y);
        }
    }
    return cut;
}

}  // namespace

void InterfacePainter::Collect(std::optional<Color> emptyWorld) {
    // A scene shows from the frame after the one that made it, which its making fills.
    const auto shown = [](const Object& object) { return !World::I->IsInNewScene(object); };
    const std::span<const PlacedGraphic> graphics = Interface::I->VisibleGraphics();
    const auto held = std::ranges::find_if(graphics, &PlacedGraphic::holdsBehind);
    behind.Begin(Interface::ScreenSize());
    if (held != graphics.end()) {
        CollectInto(behind, {graphics.begin(), held}, shown);
    }
    // Nothing holds where the 3D world shows: it would stop moving.
    isHolding = held != graphics.end() && !behind.Vertices().empty() && (behind.CoversScreen() || emptyWorld);
    // Frames that went undrawn, as the driver's do between its pictures, may have seen the hold end and another begin.
    const std::uint64_t frame = Interface::I->FramesBegun();
    const bool followsOn = frame <= std::exchange(collectedFrame, frame) + 1;
    isStillDrawn = isStillDrawn && isHolding && followsOn;
    stillBackground = emptyWorld.value_or(CLEAR);
    CollectInto(list, isHolding ? std::span(held, graphics.end()) : graphics, shown);
    for (const PlacedGraphic& placed : Interface::I->AnticipatedGraphics()) {
        BuildMesh(placed, mesh);
        for (const FlatMesh::Layer& layer : mesh) {
            DrawList::Anticipate(layer, placed.pose);
        }
    }
}

void InterfacePainter::Paint() {
    if (!isHolding) {
        still = {};
    } else {
        const glm::ivec2 size = glm::round(list.ScreenSize());
        if (!isStillDrawn || !still.Fits(size)) {
            if (!still.Fits(size)) {
                still = PictureFrame(size);
            }
            still.BindCleared(stillBackground);
            painter.Paint(behind);
            PictureFrame::BindWindow();
            isStillDrawn = true;
        }
        painter.Paint(still.Picture(), size);
    }
    painter.Paint(list);
    FlatPainter::EndFrame();
}

Bitmap InterfacePainter::Photograph(const Object& root, Color background) {
    CollectWhere([&root](const Object& object) { return object.IsWithin(root); });
    const glm::ivec2 size = glm::round(Interface::ScreenSize());
    if (!photoFrame.Fits(size)) {
        photoFrame = FrameTarget(size);
    }
    photoFrame.BindCleared(background);
    painter.Paint(list);
    const Bitmap frame = photoFrame.Read();
    list.Begin(Interface::ScreenSize());
    return Cut(frame, ScreenBounds(root));
}

void InterfacePainter::CollectWhere(const Wanted& wanted) {
    CollectInto(list, Interface::I->VisibleGraphics(), wanted);
}

void InterfacePainter::CollectInto(DrawList& into, std::span<const PlacedGraphic> graphics, const Wanted& wanted) {
    into.Begin(Interface::ScreenSize());
    for (const PlacedGraphic& placed : graphics) {
        if (!wanted(placed.graphic->GetObject())) {
            continue;
        }
        BuildMesh(placed, mesh);
        for (FlatMesh::Layer& layer : mesh) {
            SmoothIfTurned(placed.pose, layer);
            into.Add(layer, placed.pose, placed.alpha, placed.clip);
        }
    }
    into.End();
}

}  // namespace vantorel
