// Choosing the source as a user does, by its dialog or by a drop, and the
// output by its dialog, in every language, run against every main window
// through its scenario driver: a text list fills both fields, any other
// name is told and changes nothing.
#pragma once

#include "generate_scenarios.h"

namespace testsupport {

// Runs every scenario, each on a fresh window from `makeWindow`.
void RunChoosingScenarios(const TWindowMaker& makeWindow);

}  // namespace testsupport
