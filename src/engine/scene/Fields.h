#pragma once

#include <array>
#include <functional>
#include <optional>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldSource.h"
#include "engine/scene/Object.h"

namespace vantorel {

/// From each object and component of a tree that is being copied to its twin in the copy.
using Counterparts = std::unordered_map<const Tracked*, Tracked*>;

// A type can be a field when there is a ReadField for it, or when it is a record: a struct with a Describe of its own,
// which is read from a child element. A type that holds references also has a Retarget, which points them into a copy.

/// One declared value of a component or record.
struct Field {
    std::string_view name;
    void* address;
    const std::type_info* type;
    bool isRequired;
    void (*read)(void* value, const FieldSource& source);
    void (*copy)(const void* from, void* to, const Counterparts& counterparts);

    /// Null when the field has another type.
    template <class T>
    T* As() const {
        return *type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

/// What a Describe declares. The one declaration serves loading, checking, copying and animating by name.
class Fields {
public:
    template <class Described>
    static Fields Of(Described& described) {
        Fields fields;
        // More than most declare, so that copying a tree grows no list.
        fields.fields.reserve(RESERVED_FIELDS);
        described.Describe(fields);
        return fields;
    }

    /// A value that keeps its default when the XML is silent.
    template <class T>
    void Add(std::string_view name, T& value) {
        Declare(name, value, false);
    }

    /// A value that the XML must give.
    template <class T>
    void Require(std::string_view name, T& value) {
        Declare(name, value, true);
    }

    /// An operation that XML can bind to as "#Object.Name".
    void AddHandler(std::string_view name, std::function<void()> call);

    const Field* Find(std::string_view name) const;
    const std::function<void()>* FindHandler(std::string_view name) const;

    /// Reads all of an element's attributes and children. Throws a ContentError at one that is unknown or missing.
    void Read(const XmlNode& element, Object* scope) const;

    /// `other` describes something of the same class.
    void CopyTo(const Fields& other, const Counterparts& counterparts) const;

private:
    static constexpr std::size_t RESERVED_FIELDS = 24;

    template <class T>
    void Declare(std::string_view name, T& value, bool isRequired);

    std::vector<Field> fields;
    std::vector<std::pair<std::string_view, std::function<void()>>> handlers;
};

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

template <Record T>
void CopyFields(const T& from, T& to, const Counterparts& counterparts) {
    // Describe only takes the addresses of the values.
    Fields::Of(const_cast<T&>(from)).CopyTo(Fields::Of(to), counterparts);
}

void ReadField(bool& value, const FieldSource& source);
void ReadField(int& value, const FieldSource& source);
void ReadField(float& value, const FieldSource& source);
void ReadField(std::string& value, const FieldSource& source);

/// One number stands for all axes; two numbers leave the z of a Vec3 as it is.
void ReadField(Vec2& value, const FieldSource& source);
void ReadField(Vec3& value, const FieldSource& source);
void ReadField(Vec4& value, const FieldSource& source);

/// Pitch, yaw and roll; one number is a turn in the plane of the screen.
void ReadField(Quat& value, const FieldSource& source);

/// "#RRGGBB" or "#RRGGBBAA", which an opacity may follow: "#14305C 0.6".
void ReadField(Color& value, const FieldSource& source);
void ReadField(Layer& value, const FieldSource& source);
void ReadField(LayerMask& value, const FieldSource& source);

[[noreturn]] void FailToFind(const FieldSource& source, const std::type_info& componentType);

template <class Enum>
std::enable_if_t<std::is_enum_v<Enum>> ReadField(Enum& value, const FieldSource& source) {
    const std::optional<Enum> parsed = ParseEnum<Enum>(source.text);
    if (!parsed) {
        std::string choices = "expected one of";
        for (const Enum choice : EnumValues<Enum>()) {
            choices.append(" ").append(EnumName(choice));
        }
        source.Fail(choices);
    }
    value = *parsed;
}

/// An empty text is no reference.
template <class T>
void ReadField(Ref<T>& value, const FieldSource& source) {
    if (source.text.empty()) {
        value = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
        value = &source.FindObject();
    } else {
        value = source.FindObject().template Get<T>();
        if (!value) {
            FailToFind(source, typeid(T));
        }
    }
}

template <Record T>
void ReadField(T& value, const FieldSource& source) {
    if (!source.element) {
        source.Fail("must be a child element");
    }
    Fields::Of(value).Read(*source.element, source.scope);
}

template <class T>
void ReadField(std::optional<T>& value, const FieldSource& source) {
    ReadField(value.emplace(), source);
}

/// An attribute gives the whole list; each child element adds one entry.
template <class T>
void ReadField(std::vector<T>& values, const FieldSource& source) {
    if (source.element) {
        ReadField(values.emplace_back(), source);
        return;
    }
    values.clear();
    for (const FieldSource& item : source.Items()) {
        ReadField(values.emplace_back(), item);
    }
}

template <class T, std::size_t COUNT>
void ReadField(std::array<T, COUNT>& values, const FieldSource& source) {
    const std::vector<FieldSource> items = source.Items();
    if (items.size() != COUNT) {
        source.Fail("expected " + std::to_string(COUNT) + " entries");
    }
    for (std::size_t index = 0; index < COUNT; ++index) {
        ReadField(values[index], items[index]);
    }
}

template <class T>
void Retarget(Ref<T>& value, const Counterparts& counterparts) {
    if (const auto twin = counterparts.find(value.Get()); twin != counterparts.end()) {
        value = static_cast<T*>(twin->second);
    }
}

template <class T>
void Retarget(T& value, const Counterparts& counterparts) {
    if constexpr (Record<T>) {
        CopyFields(value, value, counterparts);
    } else if constexpr (std::ranges::range<T>) {
        for (auto& entry : value) {
            Retarget(entry, counterparts);
        }
    } else if constexpr (requires { value.has_value(); }) {
        if (value) {
            Retarget(*value, counterparts);
        }
    }
}

template <class T>
void Fields::Declare(std::string_view name, T& value, bool isRequired) {
    const auto read = [](void* address, const FieldSource& source) { ReadField(*static_cast<T*>(address), source); };
    const auto copy = [](const void* from, void* to, const Counterparts& counterparts) {
        Retarget(*static_cast<T*>(to) = *static_cast<const T*>(from), counterparts);
    };
    fields.push_back({name, &value, &typeid(T), isRequired, read, copy});
}

}  // namespace vantorel
