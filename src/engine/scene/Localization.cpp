/*
 * Gathers the phrases of one language into a map when it is constructed, and checks text ids
 * against that map as fields are read, so the service must exist before such fields are.
 */
#include "engine/scene/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/Guarded.h"
#include "engine/scene/Content.h"

namespace vantorel {

Localization::Localization(std::string_view language) : Service(this) {
    for (const std::string& address : Content::I->List(fmt::format("text/{}", language))) {
        // Each address has its own guard, so a file that fails does not keep the others from
        // loading.
        Guarded([&] { Load(address); });
    }
}

const std::string& Localization::Phrase(std::string_view id) const {
    static const std::string NONE;
    const auto found = phrases.find(id);
    return found == phrases.end() ? NONE : found->second;
}

void Localization::Load(const std::string& address) {
    const nlohmann::json table = Content::I->ReadJson(address);
    // On a duplicate id emplace changes nothing, so the phrase loaded first stays.
    for (const auto& [id, phrase] : table.items()) {
        if (!phrase.is_string()) {
            Log::Error("{}: the phrase \"{}\" is not a text", address, id);
        } else if (!phrases.emplace(id, phrase).second) {
            Log::Error("{}: the phrase \"{}\" is already given in another file", address, id);
        }
    }
}

void ReadField(TextId& value, const FieldSource& source) {
    // An empty id passes, as a field may name no phrase.
    if (!source.text.empty() && !Localization::I->Has(source.text)) {
        source.Fail("there is no such text id");
    }
    value.id = source.text;
}

}  // namespace vantorel
