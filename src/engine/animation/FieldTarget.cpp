/*
 * Resolves a dotted path once into an owner, a field name and an optional axis, and later reads,
 * writes or parses that field. Only references and the name are kept, so Find looks the field up
 * afresh for each use. Numeric fields then go through a table keyed by type, which supplies a
 * channel and a parser that work in Vec4. Assign bypasses the table and uses the field's own
 * reader, which is why it takes any type.
 */
#include "engine/animation/FieldTarget.h"

#include "engine/core/Strings.h"

namespace vantorel {
namespace {

constexpr std::string_view ACTIVE = "active";

/// A type of field that can be animated.
struct NumericType {
    const std::type_info* type;
    std::string_view axes;
    Channel (*open)(void* address);
    Vec4 (*parse)(const FieldSource& source, Vec4 fallback);
};

template <class T>
Channel OpenAs(void* address) {
    return Channel::Of(*static_cast<T*>(address));
}

template <class T>
Vec4 ParseAs(const FieldSource& source, Vec4 fallback) {
    T value{};
    // Filled before reading, so that a part the source leaves out, such as z, keeps the fallback's
    // value.
    Unpack(fallback, value);
    ReadField(value, source);
    return Pack(value);
}

/// Keeps whole turns, which a Quat would lose.
template <>
Vec4 ParseAs<Quat>(const FieldSource& source, Vec4) {
    std::array<float, 3> read{};
    // A single number is a turn about z: "720" gives (0, 0, 720), two whole turns.
    return Pack(source.ReadNumbers(read) == 1 ? Vec3(0, 0, read[0]) : Vec3(read[0], read[1], read[2]));
}

template <class T>
NumericType Numeric(std::string_view axes = {}) {
    return {&typeid(T), axes, OpenAs<T>, ParseAs<T>};
}

const NumericType* NumericTypeOf(const Field& field) {
    static const std::array TYPES = {
        Numeric<bool>(),      Numeric<int>(),        Numeric<float>(),     Numeric<Vec2>("xy"),
        Numeric<Vec3>("xyz"), Numeric<Vec4>("xyzw"), Numeric<Quat>("xyz"), Numeric<Color>("rgba"),
    };
    // Compares the type_info objects themselves, as one type may have several at different
    // addresses.
    const auto found = std::ranges::find_if(TYPES, [&field](const auto& entry) { return *entry.type == *field.type; });
    return found == TYPES.end() ? nullptr : &*found;
}

}  // namespace

FieldTarget::FieldTarget(Object& object, const FieldSource& path) : object(&object) {
    const std::vector<std::string_view> pieces = Split(path.text, '.');
    // A lone piece is a field even if a class has the same name. "position.y" has no class in
    // front, so both pieces stay in `rest`; "Image.color.a" leaves "color" and "a".
    const bool namesClass = pieces.size() > 1 && ComponentType::Named(pieces[0]);
    const std::span<const std::string_view> rest = std::span(pieces).subspan(namesClass ? 1 : 0);
    // Must be set before FindOwner, which searches by it.
    name = rest[0];
    if (!FindOwner(namesClass ? pieces[0] : std::string_view())) {
        path.Fail("that object has no such field");
    }
    if (rest.size() == 1) {
        return;
    }
    const NumericType* type = NumericTypeOf(Find());
    // The length is checked because `find` would also accept "xy" or an empty piece.
    if (!type || rest.size() > 2 || rest[1].size() != 1 || type->axes.find(rest[1]) == std::string_view::npos) {
        path.Fail("that field has no such axis");
    }
    // The letter's place is also its index in the Vec4: "a" in "rgba" gives 3.
    axis = static_cast<int>(type->axes.find(rest[1]));
}

bool FieldTarget::FindOwner(std::string_view className) {
    if (className.empty() && Fields::Of(*object).Find(name)) {
        return true;
    }
    for (const auto& candidate : object->Components()) {
        if ((className.empty() || candidate->TypeName() == className) && Fields::Of(*candidate).Find(name)) {
            component = candidate.get();
            return true;
        }
    }
    return false;
}

const Tracked* FieldTarget::Owner() const {
    // A component lives exactly as long as its object.
    return component ? static_cast<const Tracked*>(component.Get()) : object.Get();
}

Field FieldTarget::Find() const {
    // Relies on the constructor having found the name on this very owner.
    return *(component ? Fields::Of(*component) : Fields::Of(*object)).Find(name);
}

bool FieldTarget::IsNumeric() const {
    return NumericTypeOf(Find()) != nullptr;
}

Channel FieldTarget::Open() const {
    // Goes through SetActive instead of writing the field. A blend from 0 to 1 switches on once it
    // reaches 0.5.
    if (Switches(*object)) {
        return {[target = object] { return Pack(target->IsActive()); },
                [target = object](Vec4 value) { target->SetActive(value.x >= 0.5f); }};
    }
    const Field field = Find();
    // Callers check IsNumeric first, since other types have no entry in the table.
    const Channel whole = NumericTypeOf(field)->open(field.address);
    return axis == WHOLE ? whole : whole.Axis(axis);
}

Vec4 FieldTarget::Parse(const FieldSource& value, Vec4 fallback) const {
    return axis == WHOLE ? NumericTypeOf(Find())->parse(value, fallback) : ParseAs<float>(value, fallback);
}

void FieldTarget::Assign(const FieldSource& value) const {
    const Field field = Find();
    field.read(field.address, value);
}

void FieldTarget::Check(const FieldSource& value) const {
    // Tries the value on a throwaway object, with a new component of the same type where one is
    // needed, so the real field stays untouched.
    Object standIn;
    FieldTarget trial = *this;
    trial.object = &standIn;
    trial.component = component ? &standIn.Add(ComponentType::Of(*component)->make()) : nullptr;
    trial.Assign(value);
}

bool FieldTarget::Overlaps(const FieldTarget& other) const {
    // "position" overlaps "position.y", but "position.x" does not.
    return Owner() == other.Owner() && name == other.name &&
           (axis == other.axis || axis == WHOLE || other.axis == WHOLE);
}

bool FieldTarget::Switches(const Object& inner) const {
    return !component && name == ACTIVE && inner.IsWithin(*object);
}

// Both references move together, or the component would belong to another object; name and axis
// hold for the counterpart too.
void Retarget(FieldTarget& value, const Counterparts& counterparts) {
    Retarget(value.object, counterparts);
    Retarget(value.component, counterparts);
}

}  // namespace vantorel
