// What a body costs the physics of a frame as a scene grows: N boxes in an empty scene,
// asleep on the ground, awake (gliding without gravity, so they never rest), or static
// colliders without a body, for N = 100, 1000 and 5000. The cost of one object is the
// frame's physics less that of the same scene with no boxes, divided by N; growth is the
// per-object cost at 5000 against that at 100.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/RatioTable.h"
#include "engine/Engine.h"
#include "engine/FrameSystems.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
enum class Kind { Sleeping, Awake, Static };

// Boxes 3 m apart on a square grid, so none touches another.
engine::Scene& Yard(Kind kind, int boxes) {
  engine::Engine::Reset();
  engine::SceneManager::Register("Yard", [kind, boxes](engine::Scene& scene) {
    // One body that never rests, so the world is stepped even with no boxes.
    auto& probe = scene.CreateRoot("Probe");
    probe.GetTransform().SetPosition({-10, 5, -10});
    auto& probeBody = probe.AddComponent<engine::Rigidbody>();
    probeBody.useGravity = false;
    probeBody.SetVelocity({0, 0, 0.2f});
    probe.AddComponent<engine::BoxCollider>();
    const int side = 1 + static_cast<int>(std::sqrt(static_cast<float>(boxes)));
    for (int i = 0; i < boxes; ++i) {
      auto& box = scene.CreateRoot("Box" + std::to_string(i));
      box.GetTransform().SetPosition({3.0f * (i % side), 0.5f, 3.0f * (i / side)});
      box.AddComponent<engine::BoxCollider>();
      if (kind == Kind::Static) continue;
      auto& body = box.AddComponent<engine::Rigidbody>();
      if (kind == Kind::Awake) {
        body.useGravity = false;
        box.GetTransform().SetPosition({3.0f * (i % side), 1.5f, 3.0f * (i / side)});
        body.SetVelocity({0, 0, 0.2f});
      }
    }
  });
  engine::SceneManager::LoadNow("Yard");
  engine::Scene& scene = *engine::SceneManager::Active();
  // Long enough for every resting body to fall asleep (two seconds still).
  for (int i = 0; i < 600; ++i) engine::StepPhysics(scene, kFrame);
  return scene;
}

// One measured frame, in a function of its own so that callgrind can count the measured
// frames alone: --toggle-collect='*MeasuredFrame*'.
[[gnu::noinline]] void MeasuredFrame(engine::Scene& scene) {
  engine::StepPhysics(scene, kFrame);
}

void Frames(benchmark::State& state, Kind kind) {
  const int boxes = static_cast<int>(state.range(0));
  engine::Scene& scene = Yard(kind, boxes);
  for (auto _ : state) MeasuredFrame(scene);
  state.counters["boxes"] = boxes;
  engine::Engine::Reset();
}

void BM_Sleeping(benchmark::State& state) {
  Frames(state, Kind::Sleeping);
}
void BM_Awake(benchmark::State& state) {
  Frames(state, Kind::Awake);
}
void BM_Static(benchmark::State& state) {
  Frames(state, Kind::Static);
}

constexpr int kSizes[] = {100, 1000, 5000};
BENCHMARK(BM_Sleeping)->Arg(0)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(BM_Awake)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(BM_Static)->Arg(100)->Arg(1000)->Arg(5000);

std::vector<bench::Row> Table(const bench::Results& r) {
  const double empty = r.Seconds("BM_Sleeping/0");
  struct Goal {
    const char* name;
    const char* label;
    double most;  // seconds per object per frame; 0 for no goal
  };
  const Goal goals[] = {{"BM_Sleeping", "sleeping body", 0.2e-6},
                        {"BM_Static", "static collider", 0.05e-6},
                        {"BM_Awake", "awake body", 0}};
  std::vector<bench::Row> rows;
  for (const Goal& goal : goals) {
    double first = 0;
    for (const int boxes : kSizes) {
      const double each =
          (r.Seconds(std::string(goal.name) + "/" + std::to_string(boxes)) - empty) / boxes;
      if (boxes == kSizes[0]) first = each;
      const std::string figure =
          std::string("Per ") + goal.label + " per frame, " + std::to_string(boxes) + " of them";
      if (goal.most > 0)
        rows.push_back({figure, bench::Time(each), "empty scene " + bench::Time(empty),
                        "at most " + bench::Time(goal.most), each <= goal.most});
      else
        rows.push_back({figure, bench::Time(each), "empty scene " + bench::Time(empty), "—", true});
    }
    const double last = (r.Seconds(std::string(goal.name) + "/5000") - empty) / 5000;
    rows.push_back({std::string("Growth of a ") + goal.label + "'s cost, 5000 against 100",
                    bench::Ratio(last / first), "per object at 100: " + bench::Time(first),
                    "linear or better (at most 1.5x)", last <= 1.5 * first});
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
