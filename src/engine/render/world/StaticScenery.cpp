#include "engine/render/world/StaticScenery.h"

#include <ranges>

#include "engine/scene/Object.h"

namespace vantorel {
namespace {

constexpr float CHUNK_SIDE = 16;

/// A prop is left out from this many times its size away, where it is a speck in the haze.
constexpr float RANGE_PER_SIZE = 50;
constexpr float SHORTEST_RANGE = 50;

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
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
    const Material& material = model.material;
    const Vec3 toSun = light.ToSun();
    std::vector<MeshVertex> vertices = model.GetMesh()->Vertices();
    for (MeshVertex& vertex : vertices) {
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.normal = Normalized(turn * vertex.normal);
        const Color lighting = material.shading == SurfaceShading::Lit ? light.On(vertex.normal, toSun) : WHITE;
        vertex.color = Pixel::Of(vertex.color.ToColor() * material.color * lighting + material.emissive);
    }
    return vertices;
}

}  // namespace

/// Sorts triangles into chunks, and keeps them for the light map.
class StaticScenery::Merger {
public:
    void Add(Model& model, const Daylight& light) {
        const std::vector<MeshVertex> vertices = LitVertices(model, light);
        const std::vector<std::uint32_t>& indices = model.GetMesh()->Indices();
        const std::array finishIndices{FinishIndex(model, false), FinishIndex(model, true)};
        const Vec3 scale = model.GetObject().WorldPose().scale;
        const std::size_t second = scale.x * scale.y * scale.z < 0 ? 2 : 1;
        const float range = RangeOf(model);
        copies.assign(vertices.size(), {});
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            std::array corners{indices[first], indices[first + second], indices[first + 3 - second]};
            const Vec3 a = vertices[corners[0]].position;
            const Vec3 b = vertices[corners[1]].position;
            const Vec3 c = vertices[corners[2]].position;
            const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
            faces.push_back({{a, b, c}, normal, model.isGround, model.castsShadow});
            const glm::ivec3 cell = glm::floor((a + b + c) / (3 * CHUNK_SIDE));
            Pile& pile = piles[{finishIndices[faces.back().IsFloor()], cell.x, cell.z}];
            for (std::uint32_t& corner : corners) {
                corner = IndexIn(pile, vertices[corner], copies[corner]);
            }
            pile.faces.push_back(
                {corners, model.material.twoSided ? Vec4(0) : Vec4(normal, -glm::dot(normal, a)), range});
        }
    }

    std::vector<Chunk> TakeChunks() {
        std::vector<Chunk> made;
        for (auto& [key, pile] : piles) {
            const Finish& finish = finishes[key.front()];
            made.push_back({finish, {pile.vertices, std::move(pile.faces)}});
        }
        return made;
    }

    std::vector<SceneryFace> faces;

private:
    struct Pile {
        std::vector<MeshVertex> vertices;
        std::vector<SceneryChunk::Face> faces;
    };

    /// Where a vertex of the present model was last put.
    struct Copy {
        const Pile* pile = nullptr;
        std::uint32_t index = 0;
    };

    static std::uint32_t IndexIn(Pile& pile, const MeshVertex& vertex, Copy& copy) {
        if (copy.pile != &pile) {
            copy = {&pile, static_cast<std::uint32_t>(pile.vertices.size())};
            pile.vertices.push_back(vertex);
        }
        return copy.index;
    }

    int FinishIndex(const Model& model, bool isFloor) {
        Finish finish{model.material, model.GetObject().layer, isFloor};
        finish.material.color = WHITE;
        finish.material.emissive = BLACK;
        finish.material.shading = SurfaceShading::Unlit;
        const auto index = std::ranges::find(finishes, finish) - finishes.begin();
        if (index == std::ssize(finishes)) {
            finishes.push_back(finish);
        }
        return static_cast<int>(index);
    }

    std::vector<Finish> finishes;
    std::map<std::array<int, 3>, Pile> piles;
    std::vector<Copy> copies;
};

void StaticScenery::Refresh(const Daylight& light) {
    auto wanted = Model::All() | std::views::filter([](Model* model) { return model->IsMerged() && model->GetMesh(); });
    if (gpu != Gpu::I || light != bakedLight || !std::ranges::equal(wanted, models, {}, {}, &Ref<Model>::Get)) {
        models.assign(wanted.begin(), wanted.end());
        bakedLight = light;
        gpu = Gpu::I;
        Bake();
    }
}

void StaticScenery::Collect(const View& view, LayerMask layers, std::vector<Surface>& surfaces) {
    const Vec3 eye = view.eye.position;
    for (auto& [finish, triangles] : chunks) {
        const Bounds& bounds = triangles.GetBounds();
        if (layers.Contains(finish.layer) && view.Sees(bounds)) {
            const bool isShaded = finish.isFloor && groundLight.texture.IsLive();
            surfaces.push_back({&triangles.SeenFrom(eye), &finish.material, glm::distance(bounds.Center(), eye),
                                std::nullopt, isShaded ? &groundLight : nullptr});
        }
    }
}

void StaticScenery::Bake() {
    Merger merger;
    std::size_t triangleCount = 0;
    for (Model* model : models) {
        triangleCount += model->GetMesh()->TriangleCount();
    }
    merger.faces.reserve(triangleCount);
    for (Model* model : models) {
        merger.Add(*model, bakedLight);
    }
    chunks = merger.TakeChunks();
    const std::optional<LightMap> map = LightMap::Bake(merger.faces, bakedLight);
    groundLight = map ? GroundLight{map->area, Texture(map->picture)} : GroundLight();
}

}  // namespace vantorel
