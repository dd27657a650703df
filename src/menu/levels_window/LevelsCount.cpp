/*
 * Copies each announced progress text into the label on its own object, listening from creation to
 * destruction; without a label it warns once and ignores the announcements.
 */
#include "src/menu/levels_window/LevelsCount.h"

#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu::LevelsWindow {

void LevelsCount::OnCreated() {
  _text = GetComponent<engine::Label>();
  if (!_text)
    engine::Log::Warning("LevelsCount on '" + Object().Path() +
                         "' has no Label on its object; add one to show the career progress");
  MenuUIEvents::OnGetLevelsInProgress.Subscribe(this, &LevelsCount::SetLevelsText);
}

void LevelsCount::OnDestroyed() {
  // The channel was given this object as the receiver, so the subscription must not outlive it.
  MenuUIEvents::OnGetLevelsInProgress.Unsubscribe(this, &LevelsCount::SetLevelsText);
}

void LevelsCount::SetLevelsText(const std::string& levelsInProgress) {
  if (_text) _text->text = levelsInProgress;
}

}  // namespace Korvane::Menu::LevelsWindow
