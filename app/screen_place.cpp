#include "screen_place.h"

#include <algorithm>

TScreenPoint PlaceInArea(const TScreenArea& area, int width, int height, TVerticalPlace place) {
  const int freeWidth = std::max(0, area.width - width);
  const int freeHeight = std::max(0, area.height - height);
  return {area.left + freeWidth / 2, area.top + (place == TVerticalPlace::kCentred ? freeHeight / 2 : freeHeight / 3)};
}
