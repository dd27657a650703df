#pragma once
// Build settings of the analytics reporter, in one place. The application key is the one
// the analytics provider issued for the game; a build passes its own with
// -DPG_ANALYTICS_KEY='"..."', and without one the game reports under the default below.
#ifndef PG_ANALYTICS_KEY
#define PG_ANALYTICS_KEY "HQ4TZNW8RKD2MPLJ7VXA"
#endif

namespace Korvane::Analytics {

inline constexpr const char* kAnalyticsKey = PG_ANALYTICS_KEY;

}  // namespace Korvane::Analytics
