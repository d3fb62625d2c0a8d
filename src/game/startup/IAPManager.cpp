/*
 * Builds the table from product to store identifier that Purchase looks up. It is filled once,
 * while the component is constructed, and is constant from then on.
 */
#include "game/startup/IAPManager.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(IAPManager);

std::map<IAPManager::Products, std::string> IAPManager::ListProducts() {
    struct Series {
        std::string_view name;
        Products first;
        Products last;
    };
    constexpr Series SERIES[] = {
        {"coins", Products::Coins1, Products::Coins6},
        {"treasure", Products::Treasure1, Products::Treasure11},
        {"offer", Products::Offer1, Products::Offer6},
    };

    std::map<Products, std::string> ids{{Products::Pass, "vantorel_pass"}};
    for (const Series& series : SERIES) {
        const int first = static_cast<int>(series.first);
        // Relies on each series being consecutive in Products. Treasure3 is 8 and Treasure1 is 6,
        // so 8 - 6 + 1 = 3 gives "vantorel_treasure_003". A product left out of the table makes
        // productIDs.at throw.
        for (int product = first; product <= static_cast<int>(series.last); ++product) {
            ids[static_cast<Products>(product)] = fmt::format("vantorel_{}_{:03}", series.name, product - first + 1);
        }
    }
    return ids;
}

void IAPManager::Create() {
    I = this;
    InitializeIAP();
}

}  // namespace vantorel
