#pragma once
// Pictures of what the window would show, from a headless run:
//   screenshot FILE                          writes a PNG at the run's --size
//   expect screenshot-not-blank FILE         the picture is not one flat colour
//   expect pixel FILE X Y R G B [TOLERANCE]  the pixel at X Y (origin bottom-left, like
//                                            pointer positions) has channels R G B (0..255)
//   expect pixel-in FILE PATH FX FY R G B [TOLERANCE]
//                                            the same at fractions FX FY of PATH's rectangle
// The checks read FILE back, so they test the file a person would look at. The default
// tolerance is 8 per channel.
namespace app::scenario {

// Safe to call more than once.
void RegisterScreenshotCommand();

}  // namespace app::scenario
