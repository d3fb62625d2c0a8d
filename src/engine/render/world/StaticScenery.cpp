/*
 * Merges the static models into batches with their light baked into the vertex colours, and has a
 * light map made for the floor in the background. Refresh compares the present state with that of
 * the last bake and calls Bake on a difference; there a Merger sorts every triangle by look and
 * place. Collect then offers what each batch shows in a view. While `shading` is set, a light map
 * is still to be taken, by whichever of Refresh and Collect gets to it first.
 */
#include "engine/render/world/StaticScenery.h"

#include <deque>
#include <ranges>

#include "engine/scene/Object.h"

namespace vantorel {
namespace {

constexpr float CHUNK_SIDE = 12;

/// A prop is left out from this many times its size away, where it is a speck in the haze.
constexpr float RANGE_PER_SIZE = 50;
constexpr float SHORTEST_RANGE = 50;

// A range set on the model wins, even for ground. Otherwise a prop with a diagonal of 3 is drawn
// up to 150 away, and one of 0.5 up to 50 rather than 25.
float RangeOf(Model& model) {
    if (model.range) {
        return *model.range;
    }
    const Vec3 size = model.GetMesh()->GetBounds().Size() * model.GetObject().WorldPose().scale;
    return model.isGround ? std::numeric_limits<float>::max()
                          : std::max(SHORTEST_RANGE, RANGE_PER_SIZE * glm::length(size));
}

/// A model's vertices in the world's space, with their final colours.
std::vector<MeshVertex> LitVertices(Model& model, const Daylight& light) {
    const Mat4 placement = model.GetObject().WorldPose().Matrix();
    // The inverse transpose keeps normals at right angles to their faces when the scale is uneven.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
    const Material& material = model.material;
    const Vec3 toSun = light.ToSun();
    std::vector<MeshVertex> vertices = model.GetMesh()->Vertices();
    for (MeshVertex& vertex : vertices) {
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.normal = Normalized(turn * vertex.normal);
        const Color lighting = material.shading == SurfaceShading::Lit ? light.On(vertex.normal, toSun) : WHITE;
        // Material colour, light and glow all go into the vertex here. FinishIndex neutralises the
        // same three in the batch's material, or they would be applied twice.
        vertex.color = Pixel::Of(vertex.color.ToColor() * material.color * lighting + material.emissive);
    }
    return vertices;
}

}  // namespace

/// Sorts triangles into batches and chunks, and keeps them for the light map.
class StaticScenery::Merger {
public:
    explicit Merger(std::shared_ptr<const FloorCover> floor) : floor(std::move(floor)) {}

    void Add(Model& model, const Daylight& light) {
        const std::vector<MeshVertex> vertices = LitVertices(model, light);
        const std::vector<std::uint32_t>& indices = model.GetMesh()->Indices();
        // Both looks are entered before it is known whether the model has faces for them; a pile
        // that stays empty is skipped by TakeBatches.
        const std::array finishIndices{FinishIndex(model, false), FinishIndex(model, true)};
        const Vec3 scale = model.GetObject().WorldPose().scale;
        // A scale that mirrors the model turns its triangles inside out. Swapping the last two
        // corners, to first, first + 2, first + 1, turns them back, so that the normal below
        // points outward again.
        const std::size_t second = scale.x * scale.y * scale.z < 0 ? 2 : 1;
        const float range = RangeOf(model);
        // Indices count within one model, so what was noted for the last model must not be found
        // again.
        copies.assign(vertices.size(), {});
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            std::array corners{indices[first], indices[first + second], indices[first + 3 - second]};
            const Vec3 a = vertices[corners[0]].position;
            const Vec3 b = vertices[corners[1]].position;
            const Vec3 c = vertices[corners[2]].position;
            const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
            faces.push_back({{a, b, c}, normal, model.isGround, model.castsShadow});
            Pile& pile = piles[finishIndices[faces.back().IsFloor()]];
            for (std::uint32_t& corner : corners) {
                corner = IndexIn(pile, vertices[corner], copies[corner]);
            }
            pile.Add(faces.back(), corners, range, floor.get());
        }
    }

    // Empties the piles, so it can be called once, after the last Add. The faces for the light map
    // are not touched.
    std::vector<Batch> TakeBatches() {
        std::vector<Batch> made;
        for (Pile& pile : piles) {
            std::vector<SceneryBatch::Chunk> chunks;
            std::ranges::move(pile.chunks | std::views::values, std::back_inserter(chunks));
            if (!chunks.empty()) {
                // Handed over: once in the buffer, the pile's vertices are not kept a second time while the rest
                // of the batches and the light map are made.
                made.push_back(
                    {pile.finish,
                     {std::exchange(pile.vertices, {}), std::move(chunks), floor, std::move(pile.underFloor)}});
            }
        }
        return made;
    }

    std::vector<SceneryFace> faces;

private:
    struct Pile {
        void Add(const SceneryFace& face, std::array<std::uint32_t, 3> corners, float range, const FloorCover* floor) {
            const auto& [a, b, c] = face.corners;
            const Vec3 center = (a + b + c) / 3.0f;
            // Rounded down, not toward zero: a centre at x = -1 lies in cell -1 and one at 13 in
            // cell 1. Height plays no part in the key, so a chunk is a whole column.
            const glm::ivec3 cell = glm::floor(center / CHUNK_SIDE);
            // A model's faces come mostly in runs within one chunk.
            if (!lastChunk || lastCell != std::pair(cell.x, cell.z)) {
                lastCell = {cell.x, cell.z};
                // The pointer stays good while further chunks are added, as a map does not move
                // its entries.
                lastChunk = &chunks[lastCell];
            }
            SceneryBatch::Chunk& chunk = *lastChunk;
            float radius = 0;
            for (const Vec3& corner : face.corners) {
                // Grown by the corners, not the cell, since a face belongs to the cell of its
                // centre but may reach beyond it.
                chunk.bounds.Add(corner);
                radius = std::max(radius, glm::distance(corner, center));
            }
            // The product with an eye is its height above the face: a face at y = 2 that looks up
            // has (0, 1, 0, -2), which gives 3 for an eye at y = 5.
            const Vec4 plane = finish.material.twoSided ? Vec4(0) : Vec4(face.normal, -glm::dot(face.normal, a));
            chunk.faces.push_back({corners, range, plane, center, radius, UnderFloorIndex(face, floor)});
        }

        std::uint32_t UnderFloorIndex(const SceneryFace& face, const FloorCover* floor) {
            if (!floor) {
                return SceneryBatch::NOT_UNDER_FLOOR;
            }
            // The tops straight above its middle: those further off may rise or fall, as on a ramp, and those that
            // the lines of sight meet are found as they are looked at.
            const auto& [a, b, c] = face.corners;
            const Vec2 middle = Plan(a + b + c) / 3.0f;
            const FloorCover::Span span = floor->Near({middle, middle});
            // Even the highest corner must lie below the lowest floor found there; a face that
            // touches that height is not treated as under it.
            if (span.IsEmpty() || std::max({a.y, b.y, c.y}) >= span.lowest) {
                return SceneryBatch::NOT_UNDER_FLOOR;
            }
            underFloor.push_back({face.corners, span});
            return static_cast<std::uint32_t>(underFloor.size() - 1);
        }

        Finish finish;
        std::vector<MeshVertex> vertices;
        std::map<std::pair<int, int>, SceneryBatch::Chunk> chunks;
        std::vector<SceneryBatch::UnderFloor> underFloor;
        // Means something only once `lastChunk` is set.
        std::pair<int, int> lastCell;
        SceneryBatch::Chunk* lastChunk = nullptr;
    };

    /// Where a vertex of the present model was last put.
    struct Copy {
        const Pile* pile = nullptr;
        std::uint32_t index = 0;
    };

    static std::uint32_t IndexIn(Pile& pile, const MeshVertex& vertex, Copy& copy) {
        // Only the last pile is remembered. A vertex that floor and other faces use by turns is
        // copied again at each change, which costs space, but indices given out earlier still
        // point at their own copies.
        if (copy.pile != &pile) {
            copy = {&pile, static_cast<std::uint32_t>(pile.vertices.size())};
            pile.vertices.push_back(vertex);
        }
        return copy.index;
    }

    // Finds the pile for a look, or adds one. Colour, glow and shading are levelled out first, as
    // the vertices carry them, so a red and a blue model that are otherwise alike share a pile.
    // Layer and floor still keep piles apart.
    int FinishIndex(const Model& model, bool isFloor) {
        Finish finish{model.material, model.GetObject().layer, isFloor};
        finish.material.color = WHITE;
        finish.material.emissive = BLACK;
        finish.material.shading = SurfaceShading::Unlit;
        const auto index = std::ranges::find(piles, finish, &Pile::finish) - piles.begin();
        if (index == std::ssize(piles)) {
            piles.push_back({.finish = finish});
        }
        return static_cast<int>(index);
    }

    /// Not a vector: a pile's vertices and chunks stay where they are as piles are added, and are not copied over.
    std::deque<Pile> piles;
    std::vector<Copy> copies;
    std::shared_ptr<const FloorCover> floor;
};

void StaticScenery::Refresh(const Daylight& light, const std::shared_ptr<const FloorCover>& floor) {
    auto wanted = Model::All() | std::views::filter([](Model* model) { return model->IsMerged() && model->GetMesh(); });
    // Models are compared by identity and order, and the floor by its pointer. A change within a
    // listed model, such as its pose, does not set off a bake.
    if (gpu != Gpu::I || light != bakedLight || floor != bakedFloor ||
        !std::ranges::equal(wanted, models, {}, {}, &Ref<Model>::Get)) {
        models.assign(wanted.begin(), wanted.end());
        bakedLight = light;
        bakedFloor = floor;
        gpu = Gpu::I;
        Bake();
    }
    if (shading && shading->IsDone()) {
        TakeLightMap();
    }
}

void StaticScenery::Collect(const View& view, LayerMask layers, std::vector<Surface>& surfaces) {
    if (shading) {
        TakeLightMap();
    }
    for (auto& [finish, triangles] : batches) {
        if (!layers.Contains(finish.layer)) {
            continue;
        }
        // The surface points into the batch: its buffer holds this view's faces only until the
        // next SeenIn, and a new bake replaces the batches altogether.
        if (const TriangleBuffer& seen = triangles.SeenIn(view); seen.TriangleCount() > 0) {
            const bool isShaded = finish.isFloor && groundLight.texture.IsLive();
            surfaces.push_back({&seen, &finish.material, std::numeric_limits<float>::max(), std::nullopt,
                                isShaded ? &groundLight : nullptr});
        }
    }
}

void StaticScenery::ReleaseGone() {
    // A reference to a model that has gone tests false. The reset also clears `gpu` and the list
    // of models, so the next Refresh starts from nothing.
    if (std::ranges::any_of(models, [](const Ref<Model>& model) { return !model; })) {
        *this = {};
    }
}

void StaticScenery::Bake() {
    Merger merger(bakedFloor);
    std::size_t triangleCount = 0;
    for (Model* model : models) {
        triangleCount += model->GetMesh()->TriangleCount();
    }
    // Counted beforehand, so that the faces are not copied over as their list grows.
    merger.faces.reserve(triangleCount);
    for (Model* model : models) {
        merger.Add(*model, bakedLight);
    }
    // The last bake's map would darken the wrong places.
    groundLight = {};
    // The task owns the faces and a copy of the light, so it shares nothing with this object while
    // it runs. TakeBatches can still follow, since it reads only the piles.
    shading = std::make_unique<BackgroundTask<std::optional<LightMap>>>(
        [faces = std::move(merger.faces), light = bakedLight] { return LightMap::Bake(faces, light); });
    batches = merger.TakeBatches();
}

void StaticScenery::TakeLightMap() {
    // Clears `shading` as it takes the result, so the map is taken once and further views do not
    // wait.
    const std::optional<LightMap> map = std::exchange(shading, nullptr)->Take();
    // The task may yield no map, and then the floor gets an empty ground light.
    groundLight = map ? GroundLight{map->area, Texture(map->picture), map->dimming} : GroundLight();
}

}  // namespace vantorel
