/*
 * Applies a car's saved look to its model and then follows live previews from the tuning shops.
 * Paint and neon are set at start, while rims, stance and glass wait for the SetUp routine.
 * Opening a shop window raises a global event, on which Join subscribes the matching Update method
 * to that shop's own channel. Saved values and previews go through the same Update methods, which
 * ignore any index but this car's.
 */
#include "src/menu/tuning/CarLoad.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Projector.h"
#include "src/core/TuningWindowsEvents.h"
#include "src/menu/tuning/CarKey.h"
#include "src/menu/tuning/CarParts.h"
#include "src/menu/tuning/Collapse.h"
#include "src/menu/tuning/ColorChange.h"
#include "src/menu/tuning/GlassCustomization.h"
#include "src/menu/tuning/NeonChange.h"
#include "src/menu/tuning/WheelsSelection.h"

using engine::Preferences;
using Korvane::Menu::CarKey;
using Korvane::Menu::TuningWindowsEvents;

engine::MeshRenderer* CarLoad::GetCarBodyRenderer() const {
  return Korvane::Menu::BodyRendererOf(&Object());
}

void CarLoad::BeforeFirstFrame() {
  _renderer = GetCarBodyRenderer();
  _glass = Korvane::Menu::GlassRendererOf(&Object());
  _neon = Korvane::Menu::NeonProjectorOf(&Object());

  // The model's own paint must be recorded before the saved paint is applied below; the other way
  // round, the bought colour would be stored as the factory one.
  if (_renderer) {
    float h = 0, s = 0, v = 0;
    _renderer->GetMaterial().color.ToHSV(h, s, v);
    Preferences::SetFloat(CarKey("DH", _index), h);
    Preferences::SetFloat(CarKey("DS", _index), s);
    Preferences::SetFloat(CarKey("DV", _index), v);
  }
  // The hue key alone decides whether paint was saved; without it the model keeps its own colour.
  if (Preferences::HasKey(CarKey(H, _index)))
    UpdateColor(Preferences::GetFloat(CarKey(H, _index)), Preferences::GetFloat(CarKey(S, _index)),
                Preferences::GetFloat(CarKey(V, _index)), _index);
  if (Preferences::HasKey(CarKey("NH", _index)))
    UpdateNeon(Preferences::GetFloat(CarKey("NH", _index)),
               Preferences::GetFloat(CarKey("NS", _index)),
               Preferences::GetFloat(CarKey("NV", _index)), _index);

  _body = Korvane::Menu::CarPart(&Object(), {0});
  for (std::size_t k = 0; k < _wheelParents.size(); ++k)
    _wheelParents[k] = Korvane::Menu::CarPart(&Object(), {1, k});
  // The body's resting position has to be taken before SetUp first shifts it, since UpdateCollapse
  // measures every amount from here.
  if (_body) _startBody = _body->GetTransform().LocalPosition();

  TuningWindowsEvents::OnColorWindowActivated.Subscribe(this, &CarLoad::ColorWindowActivated);
  TuningWindowsEvents::OnRimsWindowActivated.Subscribe(this, &CarLoad::RimsWindowActivated);
  TuningWindowsEvents::OnCollapseWindowActivated.Subscribe(this, &CarLoad::CollapseWindowActivated);
  TuningWindowsEvents::OnNeonWindowActivated.Subscribe(this, &CarLoad::NeonWindowActivated);
  TuningWindowsEvents::OnGlassWindowActivated.Subscribe(this, &CarLoad::GlassWindowActivated);
  // Set before the routine starts, so that hiding the model during the wait leaves a mark for
  // OnEnabled to act on.
  _setUpPending = true;
  StartRoutine(SetUp());
}

// Hiding the model stops its routines: a car browsed past in the garage in less than the
// set-up's wait would otherwise never get its rims, stance and tint.
void CarLoad::OnEnabled() {
  // False before the first frame and again once the look is applied, so only an interrupted set-up
  // is started over.
  if (!_setUpPending) return;
  // Clears any earlier run first, so that two set-ups never wait side by side.
  StopAllRoutines();
  StartRoutine(SetUp());
}

engine::Routine CarLoad::SetUp() {
  co_await engine::WaitSeconds{0.1};
  // Cleared only after the wait: a routine stopped during it never gets here, and the flag stays
  // set.
  _setUpPending = false;
  UpdateWheel(Preferences::GetInt(CarKey(WheelKey, _index)), _index);
  UpdateCollapse(Preferences::GetFloat(CarKey(CollapseKey, _index)),
                 Preferences::GetFloat(CarKey(CamberKey, _index)), _index);
  UpdateGlass(Preferences::GetFloat(CarKey(GlassKey, _index)), _index);
}

// A shop destroyed before this model took its event with it; only the events still
// alive are left.
void CarLoad::OnDestroyed() {
  TuningWindowsEvents::OnColorWindowActivated.Unsubscribe(this, &CarLoad::ColorWindowActivated);
  TuningWindowsEvents::OnRimsWindowActivated.Unsubscribe(this, &CarLoad::RimsWindowActivated);
  TuningWindowsEvents::OnCollapseWindowActivated.Unsubscribe(this,
                                                             &CarLoad::CollapseWindowActivated);
  TuningWindowsEvents::OnNeonWindowActivated.Unsubscribe(this, &CarLoad::NeonWindowActivated);
  TuningWindowsEvents::OnGlassWindowActivated.Unsubscribe(this, &CarLoad::GlassWindowActivated);
  const auto& alive = Korvane::ChannelBase::All();
  // A joined pointer may refer to a channel already destroyed, so it is only compared by address
  // until it is found among the living ones.
  for (Korvane::ChannelBase* event : _joined)
    if (std::find(alive.begin(), alive.end(), event) != alive.end())
      event->RemoveOwner(Korvane::OwnerIdentity(this));
  _joined.clear();
}

// The shop is the one active and enabled component of its type in this model's scene.
template <class Shop, class... Args>
void CarLoad::Join(Korvane::Channel<Args...> Shop::*event, void (CarLoad::*apply)(Args...)) {
  // Without a scene or an active shop nothing is joined, and the next opening of the window tries
  // again.
  engine::Scene* scene = Object().GetScene();
  if (!scene) return;
  for (Shop* shop : scene->FindComponents<Shop>()) {
    if (!shop->IsActiveAndEnabled()) continue;
    Korvane::Channel<Args...>& joined = shop->*event;
    // Reopening a window finds its channel already in the list; subscribing again would apply each
    // preview twice.
    if (std::find(_joined.begin(), _joined.end(), &joined) != _joined.end()) return;
    joined.Subscribe(this, apply);
    _joined.push_back(&joined);
    return;
  }
}

void CarLoad::ColorWindowActivated() {
  Join(&Korvane::Menu::ColorChange::OnColorChanged, &CarLoad::UpdateColor);
}

void CarLoad::RimsWindowActivated() {
  Join(&Korvane::Menu::WheelsSelection::OnWheelsChanged, &CarLoad::UpdateWheel);
}

void CarLoad::CollapseWindowActivated() {
  Join(&Korvane::Menu::Collapse::OnCollapseChanged, &CarLoad::UpdateCollapse);
}

void CarLoad::NeonWindowActivated() {
  Join(&Korvane::Menu::NeonChange::OnNeonChanged, &CarLoad::UpdateNeon);
}

void CarLoad::GlassWindowActivated() {
  Join(&Korvane::Menu::GlassCustomization::OnGlassChanged, &CarLoad::UpdateGlass);
}

// Every material of the body gets the same paint, although the factory colour was read from
// GetMaterial alone.
void CarLoad::UpdateColor(float h, float s, float v, int index) {
  if (index != _index || !_renderer) return;
  const engine::Color paint = engine::Color::FromHSV(h, s, v);
  for (engine::Material& material : _renderer->materials) material.color = paint;
}

void CarLoad::UpdateNeon(float h, float s, float v, int index) {
  if (index != _index || !_neon) return;
  _neon->material.color = engine::Color::FromHSV(h, s, v);
}

// Changes only the alpha, so the glass keeps its own colour.
void CarLoad::UpdateGlass(float amount, int index) {
  if (index != _index || !_glass) return;
  _glass->GetMaterial().color.a = amount;
}

void CarLoad::UpdateCollapse(float amount, float camber, int index) {
  if (index != _index || !_body) return;
  engine::Vec3 position = _body->GetTransform().LocalPosition();
  // The height is set from the resting position, not added to the current one: previews of 0.1 and
  // then 0.2 leave the body 0.2 above its start, not 0.3.
  position.y = _startBody.y + amount;
  _body->GetTransform().SetLocalPosition(position);

  const engine::SceneObject* wheels = Korvane::Menu::CarPart(&Object(), {1});
  if (!wheels) return;
  // A camber of 0.5 gives a roll of -15 degrees.
  const float roll = camber * CamberDegrees;
  for (const auto& wheel : wheels->Children())
    for (const auto& part : wheel->Children()) {
      // Roll is replaced while the other two angles are kept, so repeated previews do not add up.
      engine::Transform& transform = part->GetTransform();
      const engine::Vec3 euler = transform.EulerAngles();
      transform.SetEulerAngles({euler.x, euler.y, roll});
    }
}

void CarLoad::UpdateWheel(int wheelIndex, int index) {
  if (index != _index) return;
  for (engine::SceneObject* wheel : _wheelParents) {
    if (!wheel) continue;
    const auto& children = wheel->Children();
    const int n = static_cast<int>(children.size());
    // The first and last children always stay visible, with the chosen rim between them. With 6
    // children, wheelIndex 2 shows children 0, 3 and 5; an index past the end shows just the first
    // and last.
    for (int j = 0; j < n; ++j) children[j]->SetActive(j == 0 || j == wheelIndex + 1 || j == n - 1);
  }
}

void CarLoad::Describe(nlohmann::json& out) const {
  out["index"] = _index;
}
