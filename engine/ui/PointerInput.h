#pragma once
// How the pointers reach the UI; ProcessPointerInput (FrameSystems.h) runs once per
// frame before the frame hooks and applies these rules to engine::Input.
//
// Press: the pointer is cast; only the top-most hit counts (a panel on top takes the
// press even without a control; what lies below gets nothing). From the hit object the
// search walks up to the first object with a Button, a Slider or a PointerHandler: that
// object's controls are the targets of the whole press.
//   - Button: shows Pressed until the release. On release it is clicked when the top-most
//     hit is then the button's object or inside it and the button is interactable.
//   - Slider (interactable): the press, and every held frame in which the pointer moved,
//     set the value from the pointer's x.
//   - PointerHandler, per frame: OnPointerDown on the press; in a held frame in which the
//     pointer moved, OnBeginDrag before the first OnDrag, then OnDrag; on release,
//     OnPointerUp then OnEndDrag if a drag began. Movement in the release frame is
//     delivered as a last OnDrag first. A press and release in the same frame run the
//     press steps first.
// On release the handlers' events come before the button's click.
// Targets that are no longer active and enabled get no further events; destroyed ones
// are forgotten. Exceptions from listeners and handlers are logged against their
// component and the frame goes on.

#include "engine/FrameSystems.h"
