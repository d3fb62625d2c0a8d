/*
 * Fills the catalogue through a reader that lives for one call.
 */
#include "game/data/definitions/Catalogue.h"

#include "game/data/definitions/CatalogueReader.h"

namespace vantorel {

void Catalogue::Load(std::string_view folder) {
    CatalogueReader(*this, folder).Read();
}

}  // namespace vantorel
