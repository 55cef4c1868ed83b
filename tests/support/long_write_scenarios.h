// The presses of 开工 as a user meets them, in every language, run against
// every main window through its scenario driver: a long write held between
// two blocks of its list, pressed again and cancelled, the older page kept;
// and a double-click.
#pragma once

#include "generate_scenarios.h"

namespace testsupport {

// Runs the long write once for each way the window offers to cancel it,
// each on a fresh window from `makeWindow`.
void RunLongWriteScenarios(const TWindowMaker& makeWindow);

// A double-click on 开工 writes and opens the page once; a press after the
// double-click time is a press of its own.
void RunDoubleClickScenarios(const TWindowMaker& makeWindow);

}  // namespace testsupport
