#pragma once
// Opens a web address, a setting of the scene, in the system browser.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace Korvane::Menu {

class LinkButton : public engine::Component {
 public:
  explicit LinkButton(std::string link) : _link(std::move(link)) {}

  void Open();

  void Describe(nlohmann::json& out) const override;

 private:
  std::string _link;
};

}  // namespace Korvane::Menu
