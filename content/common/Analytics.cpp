/*
 * Creates a fresh root with the analytics component on every call, without looking for an existing
 * one.
 */
#include "content/common/Analytics.h"

#include "src/analytics/AnalyticsInitializator.h"

namespace content {

engine::SceneObject& AddAnalytics(engine::Scene& scene) {
  engine::SceneObject& analytics = scene.CreateRoot("Analytics");
  analytics.AddComponent<Korvane::Analytics::AnalyticsInitializator>();
  return analytics;
}

}  // namespace content
