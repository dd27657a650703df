#pragma once
// The game's spine with the car catalogue registered as assets, cleared again after.
#include "content/cars/Cars.h"
#include "core/SpineFixture.h"
#include "engine/Assets.h"

namespace test {

class CarsFixture : public SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    engine::Assets::Clear();
    content::RegisterCars();
  }
  void TearDown() override {
    SpineFixture::TearDown();
    engine::Assets::Clear();
  }
};

}  // namespace test
