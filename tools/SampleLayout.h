#pragma once
// Where each part of the sample robot finds its picture on the skin. The model
// maps its faces into these rectangles and the painter fills them, so both
// sides read the layout from here.

namespace samples {

constexpr int kSkinSize = 256;

struct Rect {
  int x, y, w, h;
};

// A box unfolds into six cells of one size, three to a row, in the order of
// BoxFace.
enum BoxFace { kFront, kBack, kLeft, kRight, kTop, kBottom, kBoxFaces };

struct BoxCells {
  int x, y, w, h;  // the top-left corner and the size of one cell
  Rect Cell(int face) const { return {x + (face % 3) * w, y + (face / 3) * h, w, h}; }
};

// A cylinder wraps its side around one rectangle (the seam at the back, the
// front at the middle column) and maps both caps onto one square.
struct CylinderSkin {
  Rect side;
  Rect cap;
};

constexpr BoxCells kHeadSkin{0, 0, 40, 40};
constexpr BoxCells kTorsoSkin{128, 0, 40, 40};
constexpr BoxCells kPelvisSkin{0, 80, 20, 16};
constexpr BoxCells kShoulderSkin{64, 80, 16, 16};
constexpr BoxCells kHandSkin{112, 80, 16, 16};
constexpr BoxCells kFootSkin{160, 80, 24, 16};

constexpr Rect kCapSkin{128, 144, 32, 32};
constexpr Rect kLampSkin{160, 144, 32, 32};
constexpr CylinderSkin kUpperArmSkin{{0, 112, 64, 32}, kCapSkin};
constexpr CylinderSkin kForearmSkin{{64, 112, 64, 32}, kCapSkin};
constexpr CylinderSkin kThighSkin{{128, 112, 64, 32}, kCapSkin};
constexpr CylinderSkin kShinSkin{{192, 112, 64, 32}, kCapSkin};
constexpr CylinderSkin kNeckSkin{{0, 144, 64, 16}, kCapSkin};
constexpr CylinderSkin kAntennaSkin{{64, 144, 64, 16}, kCapSkin};

}  // namespace samples
