#pragma once
// The three purchase channels a tuning shop hears while its window is shown: its buy on a
// successful charge, its restore on a shortfall, its charge request on a confirmation.
// Every shop joins them on enable and leaves them on disable, so at most the open shop
// answers.
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

template <class Shop>
struct PurchaseHandlers {
  void (Shop::*buy)();
  void (Shop::*restore)();
  void (Shop::*tryBuy)();
};

template <class Shop>
void JoinPurchaseChannels(Shop* shop, PurchaseHandlers<Shop> handlers) {
  CurrencyEvents::OnDollarsSuccesfull.Subscribe(shop, handlers.buy);
  CurrencyEvents::OnDollarsDeficient.Subscribe(shop, handlers.restore);
  MenuUIEvents::OnConfirmButtonClicked.Subscribe(shop, handlers.tryBuy);
}

template <class Shop>
void LeavePurchaseChannels(Shop* shop, PurchaseHandlers<Shop> handlers) {
  CurrencyEvents::OnDollarsSuccesfull.Unsubscribe(shop, handlers.buy);
  CurrencyEvents::OnDollarsDeficient.Unsubscribe(shop, handlers.restore);
  MenuUIEvents::OnConfirmButtonClicked.Unsubscribe(shop, handlers.tryBuy);
}

}  // namespace Korvane::Menu
