#pragma once
// Scenario checks of how an object looks in 3D: its materials, where it sits in its
// parent, how it is turned.
namespace app::scenario {

//   expect material PATH INDEX R G B A [TOLERANCE]
//   expect local-position PATH X Y Z [TOLERANCE]
//   expect rotation PATH X Y Z [TOLERANCE]
// Safe to call more than once.
void RegisterLookChecks();

}  // namespace app::scenario
