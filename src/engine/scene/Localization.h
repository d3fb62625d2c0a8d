#pragma once

#include <map>
#include <string>

#include "engine/core/Service.h"
#include "engine/scene/FieldSource.h"

namespace vantorel {

/// The phrases of one language by text id, from every JSON file below "text/<language>".
class Localization final : public Service<Localization> {
public:
    explicit Localization(std::string_view language = "en");

    bool Has(std::string_view id) const { return phrases.contains(id); }

    /// Empty for an unknown id.
    const std::string& Phrase(std::string_view id) const;

private:
    void Load(const std::string& address);

    std::map<std::string, std::string, std::less<>> phrases;
};

/// A field that names a phrase. An id without one is an error in the XML.
struct TextId {
    std::string id;

    const std::string& Phrase() const { return Localization::I->Phrase(id); }
};

void ReadField(TextId& value, const FieldSource& source);

}  // namespace vantorel
