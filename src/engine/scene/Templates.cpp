/*
 * Works out templates, repeats and placeholders in an element tree before objects are built from
 * it. Expand copies an element and fills in its values; where the copy names a template,
 * ApplyTemplate expands that template's single element and merges the copy over it. Merge and
 * Insert call each other to bring overrides and additions to their places. One Expander serves one
 * whole expansion, so its theme is read once and its element count covers all nested templates.
 * MakesObject, which tells objects from components and fields, steers the name search and the
 * merging.
 */
#include "engine/scene/Templates.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Content.h"

namespace vantorel {
namespace {

const std::string THEME_ADDRESS = "ui/theme.xml";
constexpr int DEEPEST_NESTING = 24;

/// Far more than any list needs; a mistyped count would otherwise build without end.
constexpr int MOST_REPEATS = 10'000;

/// Far more than any tree needs; repeats within repeats would otherwise build without end.
constexpr std::size_t MOST_ELEMENTS = 100'000;

using Values = std::map<std::string, std::string, std::less<>>;

// Searches breadth first, so the shallowest object of that name wins, then the earliest. The root
// itself is not a candidate, and elements that make no object are passed over with all they hold.
// "panel/title" takes the first "panel" and looks for "title" at any depth below it; it does not
// try a second "panel".
XmlNode* FindNamed(XmlNode& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<XmlNode*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (XmlNode& child : queue[next]->children) {
            if (!MakesObject(child)) {
                continue;
            }
            if (child.Value("name") == path.substr(0, slash)) {
                return slash == path.npos ? &child : FindNamed(child, path.substr(slash + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

/// The element that already stands for the component which `addition` names, if `host` has that component.
XmlNode* FindSameComponent(XmlNode& host, const XmlNode& addition) {
    // Objects are never matched by type: two of the same type stay separate children.
    if (MakesObject(addition) || !ComponentType::Named(addition.name)) {
        return nullptr;
    }
    if (host.name == addition.name) {
        return &host;
    }
    const auto found = std::ranges::find_if(
        host.children, [&](const XmlNode& child) { return child.name == addition.name && !MakesObject(child); });
    return found == host.children.end() ? nullptr : &*found;
}

void Merge(XmlNode& base, XmlNode changes);

void Insert(XmlNode& root, XmlNode addition) {
    XmlNode* host = &root;
    if (const XmlAttribute* into = addition.Attribute("into")) {
        host = FindNamed(root, into->value);
        if (!host) {
            into->where.Fail(fmt::format("the template has no object \"{}\"", into->value));
        }
        // Removed so that it does not become an attribute of the result. This ends what `into`
        // points to.
        addition.Remove("into");
    }
    // A Change is never put into the tree itself; only its attributes and children reach the host.
    if (addition.name == "Change") {
        Merge(*host, std::move(addition));
    } else if (XmlNode* same = FindSameComponent(*host, addition)) {
        // Merged along, attached="true" would make MakesObject take a host that is an object for a
        // component.
        addition.Remove("attached");
        Merge(*same, std::move(addition));
    } else {
        host->children.push_back(std::move(addition));
    }
}

// Attributes of `changes` win over those of the same name. Each child is inserted relative to
// `base`, so its `into` path starts there.
void Merge(XmlNode& base, XmlNode changes) {
    for (XmlAttribute& attribute : changes.attributes) {
        base.Set(std::move(attribute));
    }
    for (XmlNode& child : changes.children) {
        Insert(base, std::move(child));
    }
}

class Expander {
public:
    Expander() {
        if (Content::I->Exists(THEME_ADDRESS)) {
            for (const XmlNode& group : Content::I->ReadXml(THEME_ADDRESS).children) {
                for (const XmlAttribute& value : group.attributes) {
                    // With no parameters given, a theme value can only refer to values read before
                    // it. A name that occurs again replaces the earlier one.
                    theme[value.name] = Substitute(value, {});
                }
            }
        }
    }

    XmlNode Expand(const XmlNode& source, const Values& values, int nesting) const {
        if (++made > MOST_ELEMENTS) {
            source.where.Fail(fmt::format("this tree grows past {} elements", MOST_ELEMENTS));
        }
        XmlNode node{.name = source.name, .where = source.where};
        for (const XmlAttribute& attribute : source.attributes) {
            // AddExpanded has already used the count. An element expanded directly, such as the
            // root, is made once whatever its `repeat` says.
            if (attribute.name != "repeat") {
                node.attributes.push_back({attribute.name, Substitute(attribute, values), attribute.where});
            }
        }
        for (const XmlNode& child : source.children) {
            AddExpanded(node, child, values, nesting);
        }
        // Not a conditional expression: its plain branch would copy the whole subtree at every level.
        if (node.Attribute("template")) {
            // The using element's attributes and children are filled in by now, so a {name} in
            // them means a value from its surroundings, not a parameter of the template.
            return ApplyTemplate(std::move(node), nesting);
        }
        return node;
    }

private:
    void AddExpanded(XmlNode& parent, const XmlNode& child, const Values& values, int nesting) const {
        const XmlAttribute* repeat = child.Attribute("repeat");
        if (!repeat) {
            parent.children.push_back(Expand(child, values, nesting));
            return;
        }
        const std::optional<int> count = ParseNumber<int>(Substitute(*repeat, values));
        if (!count || *count < 0 || *count > MOST_REPEATS) {
            repeat->where.Fail(fmt::format("repeat must be a whole number from 0 to {}", MOST_REPEATS));
        }
        // A copy, so that {index} ends with the loop and an inner repeat hides the index of an
        // outer one. A repeat of 3 gives 0, 1 and 2; a repeat of 0 leaves the element out.
        Values withIndex = values;
        for (int index = 0; index < *count; ++index) {
            withIndex["index"] = std::to_string(index);
            parent.children.push_back(Expand(child, withIndex, nesting));
        }
    }

    XmlNode ApplyTemplate(XmlNode use, int nesting) const {
        const XmlNode& definition = ReadTemplate(*use.Attribute("template"), nesting);
        use.Remove("template");
        Values arguments;
        for (const XmlAttribute& parameter : definition.attributes) {
            const XmlAttribute* given = use.Attribute(parameter.name);
            // Defaults are filled in from the parameters before them: with size="10"
            // width="{size}" and a given size of 20, width becomes 20 too.
            arguments[parameter.name] = given ? given->value : Substitute(parameter, arguments);
            use.Remove(parameter.name);
        }
        // The template sees its own arguments and the theme, but none of the values around its
        // use.
        XmlNode result = Expand(definition.children.front(), arguments, nesting + 1);
        Merge(result, std::move(use));
        return result;
    }

    static const XmlNode& ReadTemplate(const XmlAttribute& reference, int nesting) {
        const std::string address = reference.value + ".xml";
        // Nesting grows by one per template within a template, not per child element. No names are
        // tracked: a chain that reaches level 24 is taken for a cycle.
        if (nesting == DEEPEST_NESTING) {
            reference.where.Fail(fmt::format("the template \"{}\" contains itself", reference.value));
        }
        if (!Content::I->Exists(address)) {
            reference.where.Fail(fmt::format("there is no template \"{}\"", reference.value));
        }
        const XmlNode& definition = Content::I->ReadXml(address);
        // ApplyTemplate takes the first child unchecked and relies on this.
        if (definition.name != "Template" || definition.children.size() != 1) {
            definition.where.Fail("expected a <Template> that holds exactly one element");
        }
        return definition;
    }

    /// Works from the innermost braces outward, so that "{{tone}.dark}" picks a theme value by a parameter.
    std::string Substitute(const XmlAttribute& attribute, const Values& values) const {
        // With tone set to "warm", "{{tone}.dark}" first becomes "{warm.dark}", and the next round
        // looks up "warm.dark".
        std::string text = attribute.value;
        for (std::size_t close = text.find('}'); close != text.npos; close = text.find('}', close)) {
            const std::size_t open = text.rfind('{', close);
            if (open == text.npos) {
                break;
            }
            const std::string name = text.substr(open + 1, close - open - 1);
            // A parameter hides a theme value of the same name.
            const Values& source = values.contains(name) ? values : theme;
            if (!source.contains(name)) {
                attribute.where.Fail(fmt::format("{{{}}} is neither a parameter nor a theme value", name));
            }
            text.replace(open, close - open + 1, source.at(name));
            // Goes on behind the inserted text, so a closing brace inside it starts no
            // substitution.
            close = open + source.at(name).size();
        }
        return text;
    }

    Values theme;
    mutable std::size_t made = 0;
};

}  // namespace

XmlNode ExpandTemplates(const XmlNode& root) {
    return Expander().Expand(root, {}, 0);
}

bool MakesObject(const XmlNode& element) {
    const ComponentType* type = ComponentType::Named(element.name);
    // Of the names that are no component type, only "Object" makes an object; a component type
    // does so if it is an element type and not marked as attached.
    return type ? type->isElement && element.Value("attached") != "true" : element.name == "Object";
}

}  // namespace vantorel
