#pragma once
// A point in whole pixels: client coordinates of a window (y downward) or
// screen coordinates.
struct CPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const CPoint&, const CPoint&) = default;
};
