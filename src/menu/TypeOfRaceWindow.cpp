#include "src/menu/TypeOfRaceWindow.h"

#include <cstdio>

#include "engine/Preferences.h"
#include "engine/ui/Label.h"
#include "src/core/AnalyticsEvents.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

using Analytics::AnalyticsEvents;
using Analytics::SingleEventButtons;
using engine::Preferences;

// The levels counter hears the progress only if it was created before this window.
void TypeOfRaceWindow::OnCreated() {
  MenuUIEvents::OnTypeOfRaceButtonClicked.Subscribe(this, &TypeOfRaceWindow::EnablePopUp);
  MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Subscribe(this, &TypeOfRaceWindow::DisablePopUp);
  SetCareerProgress();
  GetCareerProgress();
  DisablePopUp();
}

// Hiding it in OnCreated runs no disabled hook (it was never enabled), so this fires only
// for a window that was shown. The broadcast reaches this window's own DisablePopUp,
// which finds it hidden already. A scene being torn down tells nobody.
void TypeOfRaceWindow::OnDisabled() {
  if (IsDestroyed() || Object().IsDestroyed()) return;
  MenuUIEvents::SendCancelTypeOfRaceButtonClicked();
}

void TypeOfRaceWindow::OnDestroyed() {
  MenuUIEvents::OnTypeOfRaceButtonClicked.Unsubscribe(this, &TypeOfRaceWindow::EnablePopUp);
  MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Unsubscribe(this, &TypeOfRaceWindow::DisablePopUp);
}

void TypeOfRaceWindow::ShowLevelsWindow() {
  MenuUIEvents::SendLevelsWindowButtonClicked();
  MenuUIEvents::SendCancelTypeOfRaceButtonClicked();
}

void TypeOfRaceWindow::SendLevelsButtonClicked() {
  AnalyticsEvents::SendSingleEventButtonClicked(SingleEventButtons::Levels);
}

void TypeOfRaceWindow::SendFreeModeButtonClicked() {
  AnalyticsEvents::SendSingleEventButtonClicked(SingleEventButtons::FreeMode);
}

// Only existence counts, and the first missing level ends the count.
void TypeOfRaceWindow::SetCareerProgress() {
  int completed = 0;
  while (Preferences::HasKey(CompletedKey + std::to_string(completed))) ++completed;
  Preferences::SetInt(LevelsInProgressKey, completed + 1);
}

std::string TypeOfRaceWindow::GetCareerProgress() {
  const int levels = Preferences::GetInt(LevelsInProgressKey, 1) - 1;
  _levelsProgress->text = std::to_string(levels) + Delimiter + std::to_string(MaxLevels);

  std::string percent = "0";
  if (levels >= 1) {
    const float share =
        static_cast<float>(levels) / static_cast<float>(MaxLevels) * PercentMultiplier;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7g", share);
    percent = digits;
  }
  MenuUIEvents::SendCareerProgress(percent);
  _careerProgress->text = percent + Percent;
  return percent;
}

}  // namespace Korvane::Menu
