#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Object.h"

namespace vantorel {

/// Turns content into objects. A scene is the tree of one file, named after it and loaded beside the others; destroying
/// its root unloads it. Addresses here have no ".xml". Whatever fails logs one line and gives null.
class Scenes final : public Service<Scenes>, public Tracked {
public:
    using Loaded = std::function<void(Object* root)>;
    using Arguments = std::map<std::string, std::string>;

    Scenes();

    bool Exists(const std::string& address) const;

    /// The loaded scene of that name.
    Object* Find(std::string_view name) const;

    /// Loads at the start of a later frame, one request at a time. The file is read and its templates are worked out
    /// on a thread of their own until then, so that the frames only make the objects: BUILD_STEPS_A_FRAME of them
    /// and their fields in each, apart from the world until the tree is whole, so that a large scene spreads over a
    /// few. `loaded` runs after the scene's creation steps and before its start steps. The request lapses if its owner
    /// is destroyed first.
    void Load(const Tracked* owner, std::string address, Loaded loaded);

    /// Elements made or components' fields read: a few milliseconds of a frame on a machine that draws in software.
    /// Twice as many made the launch's longest frames, which build the menu behind the intro, some 2 ms longer.
    static constexpr std::size_t BUILD_STEPS_A_FRAME = 2000;

    /// For the first scene, which no frame precedes.
    Object* LoadNow(const std::string& address);

    /// Builds a template under `parent` at once. The arguments are its parameters or attributes of its root.
    Object* Spawn(const std::string& address, Object& parent, const Arguments& arguments = {});

    /// Spawn at the start of a later frame. The request lapses if `parent` is destroyed first.
    void SpawnLater(std::string address, Object& parent, Loaded loaded);

private:
    struct Request {
        Ref<const Tracked> owner;
        /// Works on it for a frame: none until it is done, then the root, or null if it failed.
        std::function<std::optional<Object*>()> serve;
        Loaded loaded;
    };

    /// Names the tree after its file and adds it to the world.
    static Object* Place(const std::string& address, std::unique_ptr<Object> tree);

    void ServeRequest();

    std::deque<Request> requests;
};

}  // namespace vantorel
