#pragma once

namespace vantorel {

class HintTrigger;
class UILabel;

/// Charges a coin price after a tap that checked the balance. Refused, it shakes the balance and explains why.
bool PayCoins(UILabel& balance, HintTrigger& hint, int price, bool affordable);

}  // namespace vantorel
