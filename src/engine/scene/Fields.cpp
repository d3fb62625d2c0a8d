/*
 * Looks up declared fields and handlers by name, fills fields from an XML element and copies them
 * between two objects of one class. Read passes each attribute and child to the reader that
 * Declare stored for the field's type, which leads to the ReadField overloads here or in the
 * header. The list holds raw addresses, so it must not outlive the object it describes.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace vantorel {

void Fields::AddHandler(std::string_view name, std::function<void()> call) {
    handlers.emplace_back(name, std::move(call));
}

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const std::function<void()>* Fields::FindHandler(std::string_view name) const {
    const auto found = std::ranges::find_if(handlers, [name](const auto& handler) { return handler.first == name; });
    return found == handlers.end() ? nullptr : &found->second;
}

// Attributes go before children because a list's attribute replaces its entries while each child
// appends one; the other order would lose the children's entries.
void Fields::Read(const XmlNode& element, Object* scope) const {
    const auto read = [&](const FieldSource& source) {
        const Field* field = Find(source.name);
        if (!field) {
            const char* kind = source.element ? "element" : "attribute";
            source.where.Fail(fmt::format("unknown {} \"{}\" in <{}>", kind, source.name, element.name));
        }
        field->read(field->address, source);
    };
    for (const XmlAttribute& attribute : element.attributes) {
        read(FieldSource::Of(attribute, scope));
    }
    for (const XmlNode& child : element.children) {
        read(FieldSource::Of(child, scope));
    }
    // Checked last and against the element, since a field's value cannot tell whether it was read
    // or is a default.
    for (const Field& field : fields) {
        if (field.isRequired && element.Value(field.name).empty() &&
            std::ranges::count(element.children, field.name, &XmlNode::name) == 0) {
            element.where.Fail(fmt::format("<{}> needs \"{}\"", element.name, field.name));
        }
    }
}

void Fields::CopyTo(const Fields& other, const Counterparts& counterparts) const {
    // Entries are paired by index, which holds because both lists come from the same Describe and
    // so have the same order.
    for (std::size_t index = 0; index < fields.size(); ++index) {
        fields[index].copy(fields[index].address, other.fields[index].address, counterparts);
    }
}

void ReadField(bool& value, const FieldSource& source) {
    // An exact match, without trimming or other spellings.
    if (source.text != "true" && source.text != "false") {
        source.Fail("expected true or false");
    }
    value = source.text == "true";
}

void ReadField(int& value, const FieldSource& source) {
    const std::optional<int> number = ParseNumber<int>(Trim(source.text));
    if (!number) {
        source.Fail("expected a whole number");
    }
    value = *number;
}

void ReadField(float& value, const FieldSource& source) {
    source.ReadNumbers({&value, 1});
}

void ReadField(std::string& value, const FieldSource& source) {
    value = source.text;
}

void ReadField(Vec2& value, const FieldSource& source) {
    std::array<float, 2> read{};
    value = source.ReadNumbers(read) == 1 ? Vec2(read[0]) : Vec2(read[0], read[1]);
}

void ReadField(Vec3& value, const FieldSource& source) {
    // Starting from the old z keeps it when only two numbers come: (1, 2, 5) read from "7 8"
    // becomes (7, 8, 5), while "7" gives (7, 7, 7).
    std::array<float, 3> read{0, 0, value.z};
    value = source.ReadNumbers(read) == 1 ? Vec3(read[0]) : Vec3(read[0], read[1], read[2]);
}

void ReadField(Vec4& value, const FieldSource& source) {
    std::array<float, 4> read{};
    const std::size_t count = source.ReadNumbers(read);
    if (count == 3) {
        source.Fail("expected 1, 2 or 4 numbers");
    }
    // The remainder repeats what was given: one number fills all four, "3 7" becomes 3, 7, 3, 7,
    // and four stay as they are. Three would wrap unevenly, hence the refusal above.
    value = {read[0], read[1 % count], read[2 % count], read[3 % count]};
}

void ReadField(Quat& value, const FieldSource& source) {
    std::array<float, 3> read{};
    // With two numbers the third angle stays 0.
    value = FromEuler(source.ReadNumbers(read) == 1 ? Vec3(0, 0, read[0]) : Vec3(read[0], read[1], read[2]));
}

void ReadField(Color& value, const FieldSource& source) {
    const std::vector<std::string_view> words = Words(source.text);
    const std::optional<Color> color = words.empty() ? std::nullopt : Color::Parse(words[0]);
    // A missing opacity counts as 1, and so does the case of three or more words, which the size
    // test below then refuses.
    const std::optional<float> opacity = words.size() == 2 ? ParseNumber<float>(words[1]) : 1;
    if (!color || !opacity || words.size() > 2) {
        source.Fail("expected a colour such as #2F8FE8");
    }
    // The opacity multiplies the colour's own alpha: an alpha of 0.5 followed by 0.6 gives 0.3.
    value = color->WithAlpha(color->a * *opacity);
}

void ReadField(Layer& value, const FieldSource& source) {
    value = Layer(source.text);
}

void ReadField(LayerMask& value, const FieldSource& source) {
    // Cleared first so that the list replaces the default mask; a blank list leaves no bits set.
    value.bits = 0;
    for (const FieldSource& item : source.Items()) {
        value.bits |= Layer(item.text).Bit();
    }
}

void FailToFind(const FieldSource& source, const std::type_info& componentType) {
    source.Fail(fmt::format("that object has no {}", ComponentType::NameOf(componentType)));
}

}  // namespace vantorel
