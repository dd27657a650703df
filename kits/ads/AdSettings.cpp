/*
 * Hands out one shared, mutable settings object, built on first use.
 */
#include "kits/ads/AdSettings.h"

namespace adkit {

AdSettings& DefaultAdSettings() {
  static AdSettings settings;
  return settings;
}

}  // namespace adkit
