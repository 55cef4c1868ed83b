/*
 * Works out top-left corners in plain integers and asks no toolkit for anything. PlaceBeside takes
 * the coordinate along the owner's edge from KeepInArea, so a change to that clamping moves both
 * results.
 */
#include "screen_place.h"

#include <algorithm>

TScreenPoint PlaceInArea(const TScreenArea& area, int width, int height, TVerticalPlace place) {
  const int freeWidth = std::max(0, area.width - width);
  const int freeHeight = std::max(0, area.height - height);
  return {area.left + freeWidth / 2, area.top + (place == TVerticalPlace::kCentred ? freeHeight / 2 : freeHeight / 3)};
}

TScreenPoint KeepInArea(const TScreenArea& area, TScreenPoint wanted, int width, int height) {
  const auto kept = [](int at, int size, int start, int length) {
    // The outer max decides for a window larger than the area: with start 0, length 100, size 120
    // and at 10, the min gives -20 and the max brings it back to 0.
    return std::max(start, std::min(at, start + length - size));
  };
  return {kept(wanted.left, width, area.left, area.width), kept(wanted.top, height, area.top, area.height)};
}

std::optional<TScreenPoint> PlaceBeside(const TScreenArea& area, const TScreenRect& owner, int width, int height) {
  const int right = area.left + area.width;
  const int bottom = area.top + area.height;
  const TScreenPoint level = KeepInArea(area, {owner.left, owner.top}, width, height);
  // Each test looks only along the direction moved; `level` has already settled the other
  // coordinate.
  if (owner.left + owner.width + width <= right) return TScreenPoint{owner.left + owner.width, level.top};
  if (owner.left - width >= area.left) return TScreenPoint{owner.left - width, level.top};
  if (owner.top + owner.height + height <= bottom) return TScreenPoint{level.left, owner.top + owner.height};
  if (owner.top - height >= area.top) return TScreenPoint{level.left, owner.top - height};
  return std::nullopt;
}
