/*
 * Builds object trees from content and hangs them in the world, either at once or through a queue.
 * A queued request is asked once per call of ServeRequest until it yields a result, and only the
 * front one is worked on, so a large scene holds back those behind it. Failures are caught by
 * guards and come out as null, also to the callback.
 */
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

// Looks only at the root's direct children, which are the scenes.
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
    auto building = std::make_shared<std::optional<TreeBuilding>>();
    const auto serve = [address, expanding, building]() -> std::optional<Object*> {
        // Until the templates are expanded there is nothing to build, and the frame goes on
        // without waiting.
        if (!*building && !expanding->IsDone()) {
            return std::nullopt;
        }
        // Holds a null rather than nothing, so if the guarded work throws, the request counts as
        // done and failed instead of being tried again each frame.
        std::optional<Object*> served = nullptr;
        Guarded([&] {
            if (!*building) {
                building->emplace(expanding->Take());
            }
            std::unique_ptr<Object> tree = (*building)->Continue(BUILD_STEPS_A_FRAME);
            // No tree yet means that steps remain, and the request stays at the front for the next
            // frame.
            served = tree ? std::optional(Place(address, std::move(tree))) : std::nullopt;
        });
        return served;
    };
    requests.push_back({owner, serve, std::move(loaded)});
}

Object* Scenes::LoadNow(const std::string& address) {
    Object* scene = nullptr;
    Guarded([&] { scene = Place(address, BuildTree(Content::I->ReadXml(address + ".xml"))); });
    return scene;
}

Object* Scenes::Place(const std::string& address, std::unique_ptr<Object> tree) {
    // Named before it is added, so creation steps already see the scene's name: "scenes/Menu"
    // becomes "Menu".
    tree->name = std::filesystem::path(address).filename();
    return &World::I->Root().AddChild(std::move(tree));
}

Object* Scenes::Spawn(const std::string& address, Object& parent, const Arguments& arguments) {
    // Stands for an element that uses the template, so spawning takes the same way through
    // BuildTree as one written in a file.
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
    // The parent is also the owner, so the captured reference is not used once it is destroyed.
    requests.push_back(
        {&parent, [this, address, &parent] { return std::optional(Spawn(address, parent)); }, std::move(loaded)});
}

void Scenes::ServeRequest() {
    // Drops lapsed requests anywhere in the queue, including a half-built one at the front.
    std::erase_if(requests, [](const Request& request) { return !request.owner; });
    if (requests.empty()) {
        return;
    }
    const std::optional<Object*> root = requests.front().serve();
    if (!root) {
        return;
    }
    // Taken out of the queue before the callback, which may add requests of its own.
    const Request request = std::move(requests.front());
    requests.pop_front();
    if (request.loaded) {
        Guarded([&] { request.loaded(*root); });
    }
}

}  // namespace vantorel
