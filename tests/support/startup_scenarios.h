// The names a main window is started with ("quorrin a.txt b.txt", Send to,
// Open with), as a user meets them, in every language, run against every
// main window through its scenario driver. The files dropped on it are
// choosing_scenarios.h's.
#pragma once

#include "generate_scenarios.h"

namespace testsupport {

// Runs every scenario, each on a fresh window from `makeWindow`.
void RunStartupScenarios(const TWindowMaker& makeWindow);

}  // namespace testsupport
