#include "engine/scene/Scenes.h"

#include "engine/core/Guarded.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/scene/Content.h"
#include "engine/scene/Templates.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace vantorel {

Scenes::Scenes() : Service(this) {
    World::I->Load.Subscribe(this, &Scenes::ServeRequest);
}

bool Scenes::Exists(const std::string& address) const {
    return Content::I->Exists(address + ".xml");
}

Object* Scenes::Find(std::string_view name) const {
    for (const auto& scene : World::I->Root().Children()) {
        if (scene->name == name) {
            return scene.get();
        }
    }
    return nullptr;
}

void Scenes::Load(const Tracked* owner, std::string address, Loaded loaded) {
    // Shared, as a request must be copyable; a request that lapses waits for its work.
    auto expanding = std::make_shared<BackgroundTask<XmlNode>>(
        [address] { return ExpandTemplates(Content::I->ReadXml(address + ".xml")); });
    requests.push_back(
        {owner,
         [address, expanding] { return Place(address, [&expanding] { return BuildExpandedTree(expanding->Take()); }); },
         std::move(loaded)});
}

Object* Scenes::LoadNow(const std::string& address) {
    return Place(address, [&address] { return BuildTree(Content::I->ReadXml(address + ".xml")); });
}

Object* Scenes::Place(const std::string& address, const std::function<std::unique_ptr<Object>()>& build) {
    Object* scene = nullptr;
    Guarded([&] {
        std::unique_ptr<Object> tree = build();
        tree->name = std::filesystem::path(address).filename();
        scene = &World::I->Root().AddChild(std::move(tree));
    });
    return scene;
}

Object* Scenes::Spawn(const std::string& address, Object& parent, const Arguments& arguments) {
    XmlNode use{.name = "Object", .where = {std::make_shared<const std::string>(address + ".xml"), 1}};
    use.Set({"template", address, use.where});
    for (const auto& [name, value] : arguments) {
        use.Set({name, value, use.where});
    }
    Object* spawned = nullptr;
    Guarded([&] { spawned = &parent.AddChild(BuildTree(use)); });
    return spawned;
}

void Scenes::SpawnLater(std::string address, Object& parent, Loaded loaded) {
    requests.push_back({&parent, [this, address, &parent] { return Spawn(address, parent); }, std::move(loaded)});
}

void Scenes::ServeRequest() {
    std::erase_if(requests, [](const Request& request) { return !request.owner; });
    if (requests.empty()) {
        return;
    }
    const Request request = std::move(requests.front());
    requests.pop_front();
    Object* root = request.build();
    if (request.loaded) {
        Guarded([&] { request.loaded(root); });
    }
}

}  // namespace vantorel
