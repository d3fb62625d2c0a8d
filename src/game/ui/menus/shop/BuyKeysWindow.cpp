/*
 * Sells a fixed pack of keys. Start shows the balance and the price and routes the checked tap to
 * Buy, which charges through PayCoins, adds the keys and closes the window. A refused payment
 * leaves it open.
 */
#include "game/ui/menus/shop/BuyKeysWindow.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/menus/shop/CoinPayment.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/UILabel.h"

namespace vantorel {

REGISTER_COMPONENT(BuyKeysWindow);

void BuyKeysWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("label", label);
    fields.Require("keys", keys);
    fields.Require("buyButton", buyButton);
    fields.Require("hint", hint);
    fields.Add("price", price);
    fields.Add("keysNumber", keysNumber);
}

void BuyKeysWindow::Start() {
    Window::Start();
    CloseOnRequest();
    TemporaryStorage::I->CoinsChanged.Subscribe(this, &BuyKeysWindow::UpdateCoins);
    UpdateCoins();
    buyButton->OnTapCoinsCheck.Subscribe(this, &BuyKeysWindow::Buy);
    buyButton->SetLabelText(price);
    Helper::Translate(keys, "Keys");
}

void BuyKeysWindow::UpdateCoins() {
    label->UpdateValue(TemporaryStorage::I->Coins);
}

void BuyKeysWindow::Buy(bool affordable) {
    if (!PayCoins(*label, *hint, price, affordable)) {
        return;
    }
    // The keys are added before the event, so a listener sees the new total and must not add them
    // again. With the default pack, 1800 coins go and 3 keys come.
    TemporaryStorage::I->Keys += keysNumber;
    OnKeysBought.Raise(keysNumber);
    SetActive(false);
}

}  // namespace vantorel
