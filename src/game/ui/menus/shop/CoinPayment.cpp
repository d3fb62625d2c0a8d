/*
 * Settles a coin payment for the shop windows, either refusing it with feedback or taking the
 * price with a sound.
 */
#include "game/ui/menus/shop/CoinPayment.h"

#include "game/data/TemporaryStorage.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {

// Relies on the caller's flag and does not compare the price with the balance itself.
bool PayCoins(UILabel& balance, HintTrigger& hint, int price, bool affordable) {
    if (!affordable) {
        balance.Shake();
        hint.ShowHint();
        return false;
    }
    SoundController::I->PlaySound(Enums::Sounds::ClickClaim);
    TemporaryStorage::I->Coins -= price;
    return true;
}

}  // namespace vantorel
