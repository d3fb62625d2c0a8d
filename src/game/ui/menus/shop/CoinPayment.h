#pragma once

namespace vantorel {

class HintTrigger;
class UILabel;

/// Charges a coin price after a tap that checked the balance. Refused, it explains why and shakes the balance, in a
/// window that shows one.
bool PayCoins(UILabel* balance, HintTrigger& hint, int price, bool affordable);

}  // namespace vantorel
