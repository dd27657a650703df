#pragma once
// A car body on four ray-cast wheels, without a controller, for the wheels' tests.
#include <functional>

#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleWheels.h"

namespace test {

class WheeledCarFixture : public SceneFixture {
 protected:
  // A car 4 m long on four wheels, its chassis 0.35 m above its object, settled for half
  // a second after `around` built what stands near it.
  engine::VehicleWheels& SettledCar(const std::function<void(engine::Scene&)>& around) {
    engine::VehicleWheels* wheels = nullptr;
    Load("Wheels", [&](engine::Scene& built) {
      auto& car = built.CreateRoot("Car");
      car.GetTransform().SetPosition({0, 0.1f, 0});
      car.AddComponent<engine::BoxCollider>(engine::Vec3(1.6f, 0.5f, 4), engine::Vec3(0, 0.6f, 0));
      car.AddComponent<engine::Rigidbody>().mass = 1000;
      wheels = &car.AddComponent<engine::VehicleWheels>();
      for (const engine::Vec3 at :
           {engine::Vec3(-0.7f, 0.5f, 1.4f), engine::Vec3(0.7f, 0.5f, 1.4f),
            engine::Vec3(-0.7f, 0.5f, -1.4f), engine::Vec3(0.7f, 0.5f, -1.4f)})
        wheels->wheels.push_back({.attachment = at});
      around(built);
    });
    Frames(30);
    return *wheels;
  }
  static void AddBox(engine::Scene& scene, const char* name, engine::Vec3 at, engine::Vec3 size) {
    auto& box = scene.CreateRoot(name);
    box.GetTransform().SetPosition(at);
    box.AddComponent<engine::BoxCollider>(size);
  }
};

}  // namespace test
