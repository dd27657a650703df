/*
 * Each method passes a fixed state to SetActive, so a repeated call asks for the same state again
 * and does not toggle.
 */
#include "src/core/PopUp.h"

namespace Korvane {

void PopUp::EnablePopUp() {
  Object().SetActive(true);
}

void PopUp::DisablePopUp() {
  Object().SetActive(false);
}

}  // namespace Korvane
