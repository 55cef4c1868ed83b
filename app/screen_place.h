// Where the program's own windows and dialogs appear on the screen: the same
// rule in every window, within the screen's work area (without the task bar
// or panels).
#pragma once

#include <optional>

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

struct TScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Where the main window's frame is placed when the screen has room for it.
inline constexpr TScreenPoint kMainPlace{336, 187};

// The top-left corner of a window of `width` by `height` at `wanted`, moved
// just far enough to lie wholly inside `area`; a window larger than the area
// starts at its edge. Scaled screens are smaller in window pixels, so a
// fixed place alone can put a window past the screen's edge.
TScreenPoint KeepInArea(const TScreenArea& area, TScreenPoint wanted, int width, int height);

// The top-left corner of a window of `width` by `height` beside `owner`, not
// over it, inside `area`: to its right, else its left, else below, else
// above, each level with the owner's edge and kept in the area; nothing when
// none of these has room.
std::optional<TScreenPoint> PlaceBeside(const TScreenArea& area, const TScreenRect& owner, int width, int height);
