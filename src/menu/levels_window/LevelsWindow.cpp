/*
 * Pages a strip of level tiles by moving it to a stored x for each page, and opens or closes on
 * two menu channels. MoveLeft and MoveRight only change the page index and wrap it; ShowPage then
 * applies it to the strip.
 */
#include "src/menu/levels_window/LevelsWindow.h"

#include <nlohmann/json.hpp>

#include "engine/Assert.h"
#include "engine/ui/RectTransform.h"
#include "src/core/AnalyticsEvents.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu::LevelsWindow {

using Analytics::AnalyticsEvents;
using Analytics::SingleEventButtons;

// The last page is the last position, so the page index can never leave the positions.
LevelsWindow::LevelsWindow(engine::RectTransform& levelsWindow, std::vector<LevelGUI*> levels,
                           std::vector<float> levelsPositionsX)
    : _levels(std::move(levels)),
      _levelsWindow(&levelsWindow),
      _levelsPositionsX(std::move(levelsPositionsX)),
      _maxLevelIndex(static_cast<int>(_levelsPositionsX.size()) - 1) {
  // The page count is taken from the member, not the moved-from parameter; this relies on the
  // header declaring _levelsPositionsX before _maxLevelIndex.
  ENGINE_ASSERT(!_levelsPositionsX.empty(),
                "LevelsWindow needs the strip position of at least one page");
}

void LevelsWindow::BeforeFirstFrame() {
  MenuUIEvents::OnLevelsWindowButtonClicked.Subscribe(this, &LevelsWindow::EnablePopUp);
  MenuUIEvents::OnCancelLevelsWindowButtonClicked.Subscribe(this, &LevelsWindow::DisablePopUp);
  DisablePopUp();
}

void LevelsWindow::OnDestroyed() {
  MenuUIEvents::OnLevelsWindowButtonClicked.Unsubscribe(this, &LevelsWindow::EnablePopUp);
  MenuUIEvents::OnCancelLevelsWindowButtonClicked.Unsubscribe(this, &LevelsWindow::DisablePopUp);
}

// With three pages, going left from page 0 gives -1, which wraps to page 2.
void LevelsWindow::MoveLeft() {
  --_levelIndex;
  if (_levelIndex < 0) _levelIndex = _maxLevelIndex;
  ShowPage();
}

void LevelsWindow::MoveRight() {
  ++_levelIndex;
  if (_levelIndex > _maxLevelIndex) _levelIndex = 0;
  ShowPage();
}

void LevelsWindow::SendFirstLevelButtonClicked() {
  AnalyticsEvents::SendSingleEventButtonClicked(SingleEventButtons::FirstLevel);
}

void LevelsWindow::ShowPage() {
  // An empty position list makes the maximum -1; returning here keeps the lookup below from
  // indexing it.
  if (_maxLevelIndex < 0) return;
  _levelsWindow->anchoredPosition = {_levelsPositionsX[_levelIndex],
                                     _levelsWindow->anchoredPosition.y};
}

void LevelsWindow::Describe(nlohmann::json& out) const {
  out["page"] = _levelIndex;
}

}  // namespace Korvane::Menu::LevelsWindow
