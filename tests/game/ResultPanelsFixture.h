#pragma once
// A finish panel and a failure panel as the vehicle kit shows them, holding the result
// components: the kit's hit-count and clock labels, the status banner, the statistics
// (which hand over to the reward pop-up) and the failure statistics. Both panels start
// hidden; Pass and Fail fill the kit's labels and show one, as the kit does.
#include <string>
#include <vector>

#include "core/SpineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/core/AdsEvents.h"
#include "src/core/AnalyticsEvents.h"
#include "src/core/CurrencyEvents.h"

namespace test {

// Records payments, rewarded-ad requests and level reports, in order.
struct ResultRecorder {
  std::vector<std::string> entries;

  void Listen();
  void Stop();
  void Paid(int dollars) { entries.push_back("paid " + std::to_string(dollars)); }
  void AskedForAd(int dollars) { entries.push_back("ad " + std::to_string(dollars)); }
  void Reported(int level, Korvane::Analytics::MultipleEventButtons button);
  std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

class ResultPanelsFixture : public SpineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the panels; `moneyMultiplier` goes to the statistics.
  void LoadPanels(int moneyMultiplier = 1);
  // The kit's pass: its labels, then its finish panel, then one frame.
  void Pass(const std::string& clock, const std::string& hits);
  // The kit's failure: its hit labels, then its failure panel, then one frame.
  void Fail(const std::string& hits);
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  engine::SceneObject& Get(const std::string& name) const;
  std::string Text(const std::string& name) const;
  bool Shown(const std::string& name) const { return Get(name).ActiveInHierarchy(); }
  engine::Color LabelColour(const std::string& name) const;
  engine::Color ImageColour(const std::string& name) const;

  ResultRecorder recorder;
};

inline constexpr engine::Color kRowColour{0.9f, 0.9f, 0.9f, 1};
inline constexpr engine::Color kFrameColour{0.2f, 0.3f, 0.4f, 1};
inline constexpr engine::Color kRed{1, 0, 0, 1};

}  // namespace test
