#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// The in-app store's catalogue. No store is connected: prices are empty and no purchase ever completes.
class IAPManager final : public Component {
public:
    enum class Products {
        Coins1,
        Coins2,
        Coins3,
        Coins4,
        Coins5,
        Coins6,
        Treasure1,
        Treasure2,
        Treasure3,
        Treasure4,
        Treasure5,
        Treasure6,
        Treasure7,
        Treasure8,
        Treasure9,
        Treasure10,
        Treasure11,
        Offer1,
        Offer2,
        Offer3,
        Offer4,
        Offer5,
        Offer6,
        Pass
    };

    static inline Ref<IAPManager> I;

    bool IsInitialized() const { return true; }
    std::string GetPrice(std::string_view /*id*/) const { return {}; }
    void Purchase(Products product) { Purchase(productIDs.at(product)); }

    // Where a store joins in.
    void InitializeIAP() {}
    void Purchase(std::string_view /*id*/) {}
    void Restore(bool /*silent*/) {}
    void Restored(bool /*result*/, bool /*silent*/) {}

    /// Prices can be read.
    Event<> OnReady;
    Event<Products, const std::string&> OnPurchased;

    const std::map<Products, std::string> productIDs = ListProducts();

private:
    static std::map<Products, std::string> ListProducts();

    void Create() override;
};

}  // namespace vantorel
