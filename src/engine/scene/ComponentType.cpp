/*
 * Maps registered component classes both by name and by C++ type, so that a name leads to a
 * factory and a live component leads back to its name. Registration fills both maps and lookups
 * give null for an unknown class.
 */
#include "engine/scene/ComponentType.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace vantorel {
namespace {

struct Registry {
    std::unordered_map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, ComponentType> byType;
};

Registry& Types() {
    // Built at the first call, because registrations run while other source files' statics are
    // still being initialised, in no fixed order.
    static Registry registry;
    return registry;
}

template <class Map, class Key>
const ComponentType* Find(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

const ComponentType* ComponentType::Named(std::string_view name) {
    return Find(Types().byName, name);
}

const ComponentType* ComponentType::Of(const Component& component) {
    return Find(Types().byType, std::type_index(typeid(component)));
}

std::string_view ComponentType::NameOf(const std::type_info& type) {
    const ComponentType* entry = Find(Types().byType, std::type_index(type));
    return entry ? entry->name : type.name();
}

// The first entry for a name or type stays; emplace ignores a later one. Names are views, so their
// text must outlive the registry, as the macros' literals do.
void ComponentType::Add(const std::type_info& type, const ComponentType& entry) {
    Types().byName.emplace(entry.name, entry);
    Types().byType.emplace(type, entry);
}

}  // namespace vantorel
