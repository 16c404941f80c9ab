/*
 * Paints the robot's skin as palette indices rather than direct colours. PaintSkin fills the
 * palette and a background first, then lets one painter after another write into the rectangles
 * that SampleLayout.h assigns to the parts. Pixels are simply overwritten, so the order of calls
 * decides what shows: base shades first, details last. The drawing methods of Canvas all end in
 * Set, which drops whatever falls outside the canvas.
 */
#pragma once
// Rivet's skin, painted in code on a 256-colour canvas: eight colour ramps of
// 32 shades, flat panels and vertical gradients (they keep the PCX runs long),
// a face on the head and a name on the back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/SampleLayout.h"
#include "tools/SampleMath.h"

namespace samples {

// The order must match the rows of base in FillPalette, since a ramp's value picks both its row
// and its block of 32 palette entries.
enum Ramp { kSteel, kBlue, kOrange, kYellow, kRed, kGreen, kGlow, kRubber };
constexpr int kShades = 32;

// Palette index of a shade (0 darkest, 31 brightest) of a ramp.
constexpr std::uint8_t Colour(Ramp ramp, int shade) {
  // Clamping keeps an out-of-range shade from running into the neighbouring ramp. Orange 22 is 2 *
  // 32 + 22 = 86, and orange 40 stops at 95.
  return static_cast<std::uint8_t>(ramp * kShades + (shade < 0 ? 0 : shade > 31 ? 31 : shade));
}

struct Canvas {
  int width = kSkinSize, height = kSkinSize;
  // One palette index per pixel, row after row. The buffer is sized from kSkinSize, so width *
  // height must not exceed it.
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kSkinSize * kSkinSize, 0);
  std::uint8_t palette[256][3] = {};

  void Set(int x, int y, std::uint8_t colour) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[y * width + x] = colour;
  }
  void Fill(Rect r, std::uint8_t colour) {
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) Set(x, y, colour);
  }
  // Shades from top to bottom of the rectangle.
  void Gradient(Rect r, Ramp ramp, int topShade, int bottomShade) {
    for (int y = 0; y < r.h; ++y) {
      // Dividing by h - 1 makes the last row land exactly on bottomShade, and a one-row rectangle
      // divides by 1 instead of 0. From 21 to 14 over 40 rows, row 20 gets 21 - 140 / 39 = 18.
      const int shade = topShade + (bottomShade - topShade) * y / (r.h > 1 ? r.h - 1 : 1);
      Fill({r.x, r.y + y, r.w, 1}, Colour(ramp, shade));
    }
  }
  void Frame(Rect r, std::uint8_t colour) {
    Fill({r.x, r.y, r.w, 1}, colour);
    Fill({r.x, r.y + r.h - 1, r.w, 1}, colour);
    Fill({r.x, r.y, 1, r.h}, colour);
    Fill({r.x + r.w - 1, r.y, 1, r.h}, colour);
  }
  // A filled disc whose colour steps brighter toward the middle.
  void Disc(double cx, double cy, double radius, Ramp ramp, int rimShade, int middleShade) {
    for (int y = static_cast<int>(cy - radius) - 1; y <= cy + radius + 1; ++y)
      for (int x = static_cast<int>(cx - radius) - 1; x <= cx + radius + 1; ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        const double d2 = dx * dx + dy * dy;
        if (d2 > radius * radius) continue;
        // Falls from 1 in the middle to 0 at the rim with the square of the distance. In an eye of
        // radius 4.5, a pixel centre 0.5 from the middle gets 1 - 0.25 / 20.25, about 0.99, so its
        // shade is 14 + 16 = 30.
        const double inner = 1.0 - d2 / (radius * radius);
        Set(x, y, Colour(ramp, rimShade + static_cast<int>((middleShade - rimShade) * inner)));
      }
  }
  void Rivets(Rect r, int inset, std::uint8_t colour) {
    // The extra 2 is the rivet's own size, which makes the margin equal on both sides: inset 2 in
    // a 40-pixel cell gives columns 2 and 36.
    for (int x : {r.x + inset, r.x + r.w - inset - 2})
      for (int y : {r.y + inset, r.y + r.h - inset - 2}) Fill({x, y, 2, 2}, colour);
  }
  void HorizontalLines(Rect r, int every, std::uint8_t colour) {
    // Starts half a step in, so a step of 3 over 18 rows draws rows 1, 4, 7, 10, 13 and 16. The
    // step must be positive or the loop would not advance.
    for (int y = r.y + every / 2; y < r.y + r.h; y += every) Fill({r.x, y, r.w, 1}, colour);
  }
  void VerticalBars(Rect r, int every, std::uint8_t colour) {
    for (int x = r.x + every / 2; x < r.x + r.w; x += every) Fill({x, r.y, every / 2, r.h}, colour);
  }
  // Diagonal warning stripes.
  void Hazard(Rect r, int period, std::uint8_t a, std::uint8_t b) {
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) Set(r.x + x, r.y + y, ((x + y) / period) % 2 ? a : b);
  }
  // Capital letters from a 3 x 5 pixel font, each pixel drawn as a scale x scale square.
  void Text(int x, int y, const std::string& text, int scale, std::uint8_t colour) {
    for (char letter : text) {
      const char* rows = Glyph(letter);
      for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column)
          if (rows[row * 3 + column] == '#')
            Fill({x + column * scale, y + row * scale, scale, scale}, colour);
      x += 4 * scale;
    }
  }

 private:
  // Fifteen characters per letter, read row by row with '#' as ink. A letter without a case is
  // blank but still takes its space.
  static const char* Glyph(char letter) {
    switch (letter) {
      case 'R':
        return "##."
               "#.#"
               "##."
               "#.#"
               "#.#";
      case 'I':
        return "###"
               ".#."
               ".#."
               ".#."
               "###";
      case 'V':
        return "#.#"
               "#.#"
               "#.#"
               "#.#"
               ".#.";
      case 'E':
        return "###"
               "#.."
               "##."
               "#.."
               "###";
      case 'T':
        return "###"
               ".#."
               ".#."
               ".#."
               ".#.";
      default:
        return "...............";
    }
  }
};

// Eight ramps from near black through the base colour to a pale highlight.
inline void FillPalette(Canvas& canvas) {
  const double base[8][3] = {{150, 160, 172}, {40, 96, 205}, {240, 128, 24}, {248, 208, 40},
                             {214, 40, 36},   {60, 192, 84}, {70, 232, 255}, {64, 58, 54}};
  for (int ramp = 0; ramp < 8; ++ramp)
    for (int shade = 0; shade < kShades; ++shade) {
      const double t = shade / 31.0;
      for (int c = 0; c < 3; ++c) {
        // Two straight pieces that meet at the base colour at t = 0.7: below it the value climbs
        // from 12% of the base, above it it goes 60% of the way to white. A base channel of 40
        // runs from 5 at shade 0 to 169 at shade 31.
        const double value = t < 0.7
                                 ? base[ramp][c] * (0.12 + 0.88 * t / 0.7)
                                 : base[ramp][c] + (255 - base[ramp][c]) * (t - 0.7) / 0.3 * 0.6;
        canvas.palette[ramp * kShades + shade][c] = static_cast<std::uint8_t>(value + 0.5);
      }
    }
}

inline void PaintHead(Canvas& c) {
  for (int f = 0; f < kBoxFaces; ++f) {
    const Rect r = kHeadSkin.Cell(f);
    c.Gradient(r, kBlue, 21, 14);
    c.Frame(r, Colour(kBlue, 7));
  }
  const Rect front = kHeadSkin.Cell(kFront);
  c.Fill({front.x + 4, front.y + 3, 32, 4}, Colour(kOrange, 22));  // brow
  c.Fill({front.x + 3, front.y + 9, 34, 14}, Colour(kSteel, 24));  // visor rim
  c.Fill({front.x + 4, front.y + 10, 32, 12}, Colour(kRubber, 3));
  c.Disc(front.x + 12.5, front.y + 16, 4.5, kGlow, 14, 31);  // eyes
  c.Disc(front.x + 27.5, front.y + 16, 4.5, kGlow, 14, 31);
  const Rect mouth{front.x + 10, front.y + 27, 20, 7};
  c.Fill(mouth, Colour(kRubber, 4));
  c.VerticalBars(mouth, 4, Colour(kSteel, 22));
  for (BoxFace side : {kLeft, kRight}) {
    const Rect r = kHeadSkin.Cell(side);
    c.Disc(r.x + 20, r.y + 20, 9, kSteel, 12, 24);  // ear bolts
    c.Disc(r.x + 20, r.y + 20, 4, kOrange, 16, 28);
  }
  const Rect back = kHeadSkin.Cell(kBack);
  c.Fill({back.x + 8, back.y + 10, 24, 18}, Colour(kSteel, 14));
  c.HorizontalLines({back.x + 8, back.y + 10, 24, 18}, 3, Colour(kRubber, 3));
  c.Rivets(back, 3, Colour(kSteel, 26));
  const Rect top = kHeadSkin.Cell(kTop);
  c.Disc(top.x + 20, top.y + 20, 7, kSteel, 10, 20);  // antenna socket
}

inline void PaintTorso(Canvas& c) {
  for (int f = 0; f < kBoxFaces; ++f) {
    const Rect r = kTorsoSkin.Cell(f);
    c.Gradient(r, kBlue, 20, 12);
    c.Frame(r, Colour(kBlue, 6));
    c.Rivets(r, 2, Colour(kSteel, 25));
  }
  const Rect front = kTorsoSkin.Cell(kFront);
  const Rect plate{front.x + 5, front.y + 4, 30, 24};
  c.Gradient(plate, kSteel, 22, 15);
  c.Frame(plate, Colour(kSteel, 8));
  // The larger disc goes first, and the green one then covers all but a two-pixel ring.
  c.Disc(front.x + 20, front.y + 15, 8, kSteel, 6, 10);  // the power core
  c.Disc(front.x + 20, front.y + 15, 6, kGreen, 12, 31);
  c.Hazard({front.x + 3, front.y + 31, 34, 6}, 3, Colour(kYellow, 24), Colour(kRubber, 2));
  const Rect back = kTorsoSkin.Cell(kBack);
  c.Fill({back.x + 4, back.y + 4, 32, 20}, Colour(kSteel, 16));
  c.HorizontalLines({back.x + 4, back.y + 4, 32, 20}, 4, Colour(kRubber, 4));
  c.Fill({back.x + 4, back.y + 27, 32, 9}, Colour(kRubber, 4));
  c.Text(back.x + 6, back.y + 29, "RIVET", 1, Colour(kYellow, 26));
  for (BoxFace side : {kLeft, kRight}) {
    const Rect r = kTorsoSkin.Cell(side);
    c.Fill({r.x + 16, r.y + 3, 8, 34}, Colour(kOrange, 20));
  }
  // Repaints the full cell, so the top keeps neither the frame nor the rivets drawn in the loop.
  // The bottom is treated likewise.
  c.Gradient(kTorsoSkin.Cell(kTop), kSteel, 18, 12);
  c.Fill(kTorsoSkin.Cell(kBottom), Colour(kRubber, 5));
}

inline void PaintSmallParts(Canvas& c) {
  for (int f = 0; f < kBoxFaces; ++f) {
    Rect r = kPelvisSkin.Cell(f);
    c.Gradient(r, kSteel, 12, 7);
    c.Fill({r.x, r.y + 1, r.w, 3}, Colour(kOrange, 19));  // belt
    r = kShoulderSkin.Cell(f);
    c.Gradient(r, kOrange, 24, 15);
    c.Frame(r, Colour(kOrange, 8));
    c.Rivets(r, 2, Colour(kSteel, 26));
    r = kHandSkin.Cell(f);
    c.Fill(r, Colour(kSteel, 11));
    c.VerticalBars({r.x, r.y + 8, r.w, 8}, 4, Colour(kSteel, 6));  // fingers
    r = kFootSkin.Cell(f);
    c.Fill(r, Colour(kRubber, 8));
    c.Fill({r.x, r.y + 5, r.w, 3}, Colour(kYellow, 20));
  }
  // Has to follow the loop, whose fill of the same cell would wipe the lines out.
  c.HorizontalLines(kFootSkin.Cell(kBottom), 3, Colour(kRubber, 2));  // tread
}

// Cylinder sides: the middle column is the front of the limb.
inline void PaintLimb(Canvas& c, Rect side, Ramp stripe) {
  c.Gradient(side, kSteel, 23, 13);
  c.Fill({side.x, side.y, side.w, 3}, Colour(kRubber, 6));  // joint collars
  c.Fill({side.x, side.y + side.h - 3, side.w, 3}, Colour(kRubber, 6));
  // Centred on the middle column, which AddCylinder maps to the front: in a 64-pixel side it
  // covers columns 28 to 35.
  c.Fill({side.x + side.w / 2 - 4, side.y + 3, 8, side.h - 6}, Colour(stripe, 20));
}

inline Canvas PaintSkin() {
  Canvas c;
  FillPalette(c);
  c.Fill({0, 0, kSkinSize, kSkinSize}, Colour(kRubber, 5));
  PaintHead(c);
  PaintTorso(c);
  PaintSmallParts(c);
  PaintLimb(c, kUpperArmSkin.side, kOrange);
  PaintLimb(c, kForearmSkin.side, kBlue);
  PaintLimb(c, kThighSkin.side, kOrange);
  PaintLimb(c, kShinSkin.side, kBlue);
  c.Fill(kNeckSkin.side, Colour(kRubber, 9));
  c.HorizontalLines(kNeckSkin.side, 3, Colour(kRubber, 3));
  c.Gradient(kAntennaSkin.side, kSteel, 26, 16);
  // The cylinder skins all share this cap square. Radius 15 matches the rim AddCylinder maps, 32 /
  // 2 - 1 pixels from the middle.
  c.Disc(kCapSkin.x + 16, kCapSkin.y + 16, 15, kSteel, 9, 19);
  c.Disc(kCapSkin.x + 16, kCapSkin.y + 16, 3, kOrange, 18, 26);
  c.Fill(kLampSkin, Colour(kRed, 10));
  // The lamp's poles take their colour from the bright middle of this disc, and its ring from near
  // the darker edge.
  c.Disc(kLampSkin.x + 16, kLampSkin.y + 16, 15, kRed, 14, 31);
  return c;
}

}  // namespace samples
