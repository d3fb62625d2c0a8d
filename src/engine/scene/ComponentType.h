#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

namespace vantorel {

class Component;

/// A component class that XML can name and that Object::Copy can copy.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*make)();

    /// Its XML element makes a child object of its own instead of adding to the enclosing one.
    bool isElement;

    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(const Component& component);

    /// A class's registered name, or else the compiler's.
    static std::string_view NameOf(const std::type_info& type);

    template <class T>
    static bool Register(std::string_view name, bool isElement) {
        Add(typeid(T), {name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, isElement});
        return true;
    }

private:
    static void Add(const std::type_info& type, const ComponentType& entry);
};

}  // namespace vantorel

/// In the class's source file: <Class/> then adds the component to the enclosing object.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool REGISTERED_##Class = ::vantorel::ComponentType::Register<Class>(#Class, false)

/// For things one sees in a tree, such as images and meshes: <Class/> makes an object that holds the component.
#define REGISTER_ELEMENT(Class) \
    [[maybe_unused]] static const bool REGISTERED_##Class = ::vantorel::ComponentType::Register<Class>(#Class, true)
