/*
 * Shared channels through which the garage's buttons, windows and camera reach each other without
 * holding pointers. A sender calls a static Send method, which passes its argument on to one
 * channel and its handlers. Opening and cancelling the race type choice do more: after their own
 * channel they also request a camera move. Nothing is remembered here between calls, so a listener
 * that needs an earlier value must keep it.
 */
#pragma once
// Garage menu, purchases, free reward and the garage camera.
#include <string>

#include "src/core/CamerasEnum.h"
#include "src/core/CarData.h"
#include "src/core/Channel.h"

namespace Korvane::Menu {

class MenuUIEvents {
 public:
  MenuUIEvents() = delete;

  // The text given to a channel is its name, which the channel guard prints when a destroyed
  // component still owns a handler.
  static inline Channel<> OnCancelMoneyDeficientButtonClicked{
      "MenuUIEvents.OnCancelMoneyDeficientButtonClicked"};
  static inline Channel<int> OnAdCostSend{"MenuUIEvents.OnAdCostSend"};
  static inline Channel<> OnCancelFreeRewardButtonClicked{
      "MenuUIEvents.OnCancelFreeRewardButtonClicked"};
  static inline Channel<> OnFreeRewardFinished{"MenuUIEvents.OnFreeRewardFinished"};
  static inline Channel<> OnFreeRewardButtonClicked{"MenuUIEvents.OnFreeRewardButtonClicked"};
  // Carries the price, while OnConfirmButtonClicked carries nothing: a listener that needs the
  // price at confirmation must keep it from this signal.
  static inline Channel<int> OnPurchaseConfirmation{"MenuUIEvents.OnPurchaseConfirmation"};
  static inline Channel<> OnConfirmButtonClicked{"MenuUIEvents.OnConfirmButtonClicked"};
  static inline Channel<> OnCancelPurchaseButtonClicked{
      "MenuUIEvents.OnCancelPurchaseButtonClicked"};
  static inline Channel<> OnTypeOfRaceButtonClicked{"MenuUIEvents.OnTypeOfRaceButtonClicked"};
  static inline Channel<> OnCancelTypeOfRaceButtonClicked{
      "MenuUIEvents.OnCancelTypeOfRaceButtonClicked"};
  static inline Channel<> OnLevelsWindowButtonClicked{"MenuUIEvents.OnLevelsWindowButtonClicked"};
  static inline Channel<> OnCancelLevelsWindowButtonClicked{
      "MenuUIEvents.OnCancelLevelsWindowButtonClicked"};
  // Handlers get a reference to text that may be a temporary of the sender: one that needs it
  // after the call must copy it.
  static inline Channel<const std::string&> OnGetLevelsInProgress{
      "MenuUIEvents.OnGetLevelsInProgress"};
  static inline Channel<CamerasEnum> OnCameraMove{"MenuUIEvents.OnCameraMove"};
  static inline Channel<> OnCameraLockedToMove{"MenuUIEvents.OnCameraLockedToMove"};
  static inline Channel<> OnCameraUnlockedToMove{"MenuUIEvents.OnCameraUnlockedToMove"};
  static inline Channel<> OnChoosingCar{"MenuUIEvents.OnChoosingCar"};
  static inline Channel<> OnEndChoosingCar{"MenuUIEvents.OnEndChoosingCar"};
  // A reference as well, so a handler must not keep the car's address unless it knows that the car
  // outlives the call.
  static inline Channel<const CarData&> OnSwitchingCar{"MenuUIEvents.OnSwitchingCar"};

  static void SendCancelMoneyDeficientButtonClicked() {
    OnCancelMoneyDeficientButtonClicked.Send();
  }
  static void SendAdCost(int dollars) { OnAdCostSend.Send(dollars); }
  static void SendCancelFreeRewardButtonClicked() { OnCancelFreeRewardButtonClicked.Send(); }
  static void SendFreeRewardFinished() { OnFreeRewardFinished.Send(); }
  // Called by FreeRewardShowPopupButton; its counterpart for closing is
  // SendCancelFreeRewardButtonClicked.
  static void SendOnFreeRewardButtonClicked() { OnFreeRewardButtonClicked.Send(); }
  static void SendPurchaseConfiramtion(int price) { OnPurchaseConfirmation.Send(price); }
  static void SendConfirmButtonClicked() { OnConfirmButtonClicked.Send(); }
  static void SendCancelPurchaseButtonClicked() { OnCancelPurchaseButtonClicked.Send(); }
  // Also moves the camera to the race station, with or without listeners.
  static void SendTypeOfRaceButtonClicked() {
    // The click goes out before the camera request; swapping the two would put the camera's move
    // ahead of the window's own signal.
    OnTypeOfRaceButtonClicked.Send();
    // Goes through the ordinary camera channel, so its listeners need no special case for this
    // button.
    SendCameraMove(CamerasEnum::Race);
  }
  // Also moves the camera back to the main station, with or without listeners.
  static void SendCancelTypeOfRaceButtonClicked() {
    OnCancelTypeOfRaceButtonClicked.Send();
    // Reverses the move made on opening: a click followed by a cancel sends Race, then Main.
    SendCameraMove(CamerasEnum::Main);
  }
  static void SendLevelsWindowButtonClicked() { OnLevelsWindowButtonClicked.Send(); }
  static void SendCancelLevelsWindowButtonClicked() { OnCancelLevelsWindowButtonClicked.Send(); }
  static void SendCareerProgress(const std::string& percent) {
    OnGetLevelsInProgress.Send(percent);
  }
  static void SendCameraMove(CamerasEnum station) { OnCameraMove.Send(station); }
  static void SendCameraLockedToMove() { OnCameraLockedToMove.Send(); }
  static void SendCameraUnlockedToMove() { OnCameraUnlockedToMove.Send(); }
  static void SendOnChoosingCar() { OnChoosingCar.Send(); }
  static void SendOnEndChoosingCar() { OnEndChoosingCar.Send(); }
  static void SendOnSwitchingCar(const CarData& car) { OnSwitchingCar.Send(car); }
};

}  // namespace Korvane::Menu
