// Where the program's own windows and dialogs appear on the screen: the same
// rule in every window, within the screen's work area (without the task bar
// or panels).
#pragma once

struct TScreenArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct TScreenPoint {
  int left = 0;
  int top = 0;
};

enum class TVerticalPlace {
  kCentred,    // the instructions
  kThirdDown,  // the file, font and colour dialogs: a third of the free height above
};

// The top-left corner of a window of `width` by `height` centred across
// `area`, and centred or a third of the way down it. A window larger than
// the area starts at its edge.
TScreenPoint PlaceInArea(const TScreenArea& area, int width, int height, TVerticalPlace place);
