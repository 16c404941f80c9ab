#pragma once
// Rivet, the sample robot: a mesh of boxes, cylinders and a lamp hung on a
// small skeleton, and the poses of its three animations.
//
// Model axes: x forward, y to the robot's left, z up. Faces are wound
// clockwise seen from outside, which the viewer treats as front-facing.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/SampleLayout.h"
#include "tools/SampleMath.h"

namespace samples {

struct MeshVertex {
  int bone;
  Vec3 position;  // in the bone's space
  Vec3 normal;
};

struct CommandVertex {
  int vertex;
  int s, t;  // skin pixels, t counted from the top row
};

struct Command {
  bool fan;  // else a strip
  std::vector<CommandVertex> vertices;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<Command> commands;

  int Add(int bone, Vec3 position, Vec3 normal) {
    vertices.push_back({bone, position, normal});
    return static_cast<int>(vertices.size()) - 1;
  }
};

// An axis-aligned box in the bone's space; each face is one strip of four.
inline void AddBox(Mesh& mesh, int bone, Vec3 centre, Vec3 half, const BoxCells& skin) {
  struct Face {
    Vec3 normal, right, up;  // right x up = normal, as seen from outside
  };
  const Face faces[kBoxFaces] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
      {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
  };
  auto scaled = [&](Vec3 axis) { return Vec3{axis.x * half.x, axis.y * half.y, axis.z * half.z}; };
  for (int f = 0; f < kBoxFaces; ++f) {
    const Face& face = faces[f];
    const Rect cell = skin.Cell(f);
    Command strip{false, {}};
    // Corners in the order a, b, d, c of the clockwise loop a b c d.
    const int corners[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (const auto& [u, v] : corners) {
      const Vec3 p = centre + scaled(face.normal) + scaled(face.right) * u + scaled(face.up) * v;
      const int s = cell.x + (u + 1) * cell.w / 2;
      const int t = cell.y + (1 - v) * cell.h / 2;
      strip.vertices.push_back({mesh.Add(bone, p, face.normal), s, t});
    }
    mesh.commands.push_back(std::move(strip));
  }
}

// A closed, possibly tapered cylinder hanging from top down the bone's -z
// axis: one strip around the side, one fan per cap.
inline void AddCylinder(Mesh& mesh, int bone, Vec3 top, double length, double topRadius,
                        double bottomRadius, int segments, const CylinderSkin& skin) {
  const double slope = (topRadius - bottomRadius) / length;
  std::vector<int> upper, lower, topRim, bottomRim;
  auto around = [&](int i) { return kPi + 2.0 * kPi * i / segments; };  // seam at the back
  for (int i = 0; i < segments; ++i) {
    const double c = Cosine(around(i)), s = Sine(around(i));
    const Vec3 radial{c, s, 0};
    const Vec3 side = Normalized({c, s, -slope});
    const Vec3 upperPoint = top + radial * topRadius;
    const Vec3 lowerPoint = top + radial * bottomRadius + Vec3{0, 0, -length};
    upper.push_back(mesh.Add(bone, upperPoint, side));
    lower.push_back(mesh.Add(bone, lowerPoint, side));
    topRim.push_back(mesh.Add(bone, upperPoint, {0, 0, 1}));
    bottomRim.push_back(mesh.Add(bone, lowerPoint, {0, 0, -1}));
  }
  Command strip{false, {}};
  for (int i = 0; i <= segments; ++i) {
    const int k = i % segments;
    const int s = skin.side.x + i * skin.side.w / segments;
    strip.vertices.push_back({lower[k], s, skin.side.y + skin.side.h});
    strip.vertices.push_back({upper[k], s, skin.side.y});
  }
  mesh.commands.push_back(std::move(strip));

  const Rect& cap = skin.cap;
  auto capPixel = [&](int i, int vertex) {
    const double r = cap.w / 2.0 - 1.0;
    const int s = cap.x + cap.w / 2 + static_cast<int>(std::lround(Cosine(around(i)) * r));
    const int t = cap.y + cap.h / 2 - static_cast<int>(std::lround(Sine(around(i)) * r));
    return CommandVertex{vertex, s, t};
  };
  const CommandVertex middle{0, cap.x + cap.w / 2, cap.y + cap.h / 2};
  Command topFan{true, {{mesh.Add(bone, top, {0, 0, 1}), middle.s, middle.t}}};
  Command bottomFan{true,
                    {{mesh.Add(bone, top + Vec3{0, 0, -length}, {0, 0, -1}), middle.s, middle.t}}};
  // Seen from outside, the bottom cap runs with the angle and the top one against it.
  for (int i = 0; i <= segments; ++i) {
    bottomFan.vertices.push_back(capPixel(i, bottomRim[i % segments]));
    const int back = (segments - i) % segments;
    topFan.vertices.push_back(capPixel(segments - i, topRim[back]));
  }
  mesh.commands.push_back(std::move(topFan));
  mesh.commands.push_back(std::move(bottomFan));
}

// A smooth octahedron (the antenna lamp): a fan around each pole.
inline void AddLamp(Mesh& mesh, int bone, Vec3 centre, double radius, const Rect& skin) {
  const Vec3 axes[4] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
  auto pixel = [&](Vec3 d, int vertex) {
    return CommandVertex{vertex, skin.x + skin.w / 2 + static_cast<int>(d.y * (skin.w / 2 - 1)),
                         skin.y + skin.h / 2 - static_cast<int>(d.x * (skin.h / 2 - 1))};
  };
  int ring[4];
  for (int i = 0; i < 4; ++i) ring[i] = mesh.Add(bone, centre + axes[i] * radius, axes[i]);
  Command upper{true, {pixel({0, 0, 0}, mesh.Add(bone, centre + Vec3{0, 0, radius}, {0, 0, 1}))}};
  Command lower{true, {pixel({0, 0, 0}, mesh.Add(bone, centre + Vec3{0, 0, -radius}, {0, 0, -1}))}};
  for (int i = 0; i <= 4; ++i) {
    upper.vertices.push_back(pixel(axes[(4 - i) % 4], ring[(4 - i) % 4]));
    lower.vertices.push_back(pixel(axes[i % 4], ring[i % 4]));
  }
  mesh.commands.push_back(std::move(upper));
  mesh.commands.push_back(std::move(lower));
}

// The skeleton. Sides are indexed 0 = left (+y), 1 = right (-y).
enum Bone {
  kRoot,
  kTorso,
  kHead,
  kUpperArm,  // + side
  kForearm = kUpperArm + 2,
  kThigh = kForearm + 2,
  kShin = kThigh + 2,
  kFoot = kShin + 2,
  kBoneCount = kFoot + 2
};

struct BoneRest {
  int parent;
  Vec3 joint;  // in the parent's space
};

inline std::vector<BoneRest> Skeleton() {
  std::vector<BoneRest> bones(kBoneCount);
  bones[kRoot] = {-1, {0, 0, 0}};
  bones[kTorso] = {kRoot, {0, 0, 0}};
  bones[kHead] = {kTorso, {0, 0, 15}};
  for (int side = 0; side < 2; ++side) {
    const double y = side == 0 ? 1 : -1;
    bones[kUpperArm + side] = {kTorso, {0, 10.2 * y, 12.5}};
    bones[kForearm + side] = {kUpperArm + side, {0, 0, -8.5}};
    bones[kThigh + side] = {kRoot, {0, 3.8 * y, -3}};
    bones[kShin + side] = {kThigh + side, {0, 0, -9.5}};
    bones[kFoot + side] = {kShin + side, {0, 0, -9.5}};
  }
  return bones;
}

inline Mesh BuildRobot() {
  Mesh mesh;
  AddBox(mesh, kRoot, {0, 0, -1.5}, {4, 6, 2.2}, kPelvisSkin);
  AddBox(mesh, kTorso, {0, 0, 8}, {5, 8, 7}, kTorsoSkin);
  AddCylinder(mesh, kHead, {0, 0, 3.2}, 3.2, 2.2, 2.6, 8, kNeckSkin);
  AddBox(mesh, kHead, {0, 0, 7.5}, {5, 5.5, 4.5}, kHeadSkin);
  AddCylinder(mesh, kHead, {0, 0, 17}, 5, 0.5, 0.7, 6, kAntennaSkin);
  AddLamp(mesh, kHead, {0, 0, 18.3}, 1.5, kLampSkin);
  for (int side = 0; side < 2; ++side) {
    const double y = side == 0 ? 1 : -1;
    AddBox(mesh, kUpperArm + side, {0, 0.6 * y, 0.6}, {2.9, 2.6, 2.2}, kShoulderSkin);
    AddCylinder(mesh, kUpperArm + side, {0, 0, -1}, 7.5, 2.0, 1.7, 8, kUpperArmSkin);
    AddCylinder(mesh, kForearm + side, {0, 0, 0.5}, 7, 1.8, 1.5, 8, kForearmSkin);
    AddBox(mesh, kForearm + side, {0, 0, -8.3}, {1.7, 1.3, 1.8}, kHandSkin);
    AddCylinder(mesh, kThigh + side, {0, 0, 0.5}, 10, 2.7, 2.3, 8, kThighSkin);
    AddCylinder(mesh, kShin + side, {0, 0, 0.3}, 9.8, 2.3, 2.0, 8, kShinSkin);
    AddBox(mesh, kFoot + side, {1.6, 0, -1.6}, {4.6, 2.6, 1.6}, kFootSkin);
  }
  return mesh;
}

// Joint angles in degrees; index 0 is the left side, 1 the right.
struct Pose {
  double bob = 0;  // the body's height above its rest
  double torsoPitch = 0, torsoYaw = 0;
  double headPitch = 0, headYaw = 0, headRoll = 0;
  double armSwing[2] = {}, armRaise[2] = {}, elbow[2] = {}, forearmRaise[2] = {};
  double legSwing[2] = {}, knee[2] = {};
};

// Every bone placed in model space. Feet stay level with the ground.
inline std::vector<Placement> PlaceBones(const Pose& pose) {
  const std::vector<BoneRest> rest = Skeleton();
  std::vector<Rotation> local(kBoneCount);
  local[kTorso] = RotateZ(pose.torsoYaw) * RotateY(pose.torsoPitch);
  local[kHead] = RotateZ(pose.headYaw) * RotateY(pose.headPitch) * RotateX(pose.headRoll);
  for (int side = 0; side < 2; ++side) {
    const double outward = side == 0 ? 1 : -1;
    local[kUpperArm + side] =
        RotateX(outward * pose.armRaise[side]) * RotateY(-pose.armSwing[side]);
    local[kForearm + side] =
        RotateX(outward * pose.forearmRaise[side]) * RotateY(-pose.elbow[side]);
    local[kThigh + side] = RotateY(-pose.legSwing[side]);
    local[kShin + side] = RotateY(pose.knee[side]);
    local[kFoot + side] = RotateY(pose.legSwing[side] - pose.knee[side]);
  }
  std::vector<Placement> placed(kBoneCount);
  for (int b = 0; b < kBoneCount; ++b) {
    Placement own{local[b], rest[b].joint};
    if (b == kRoot) own.origin.z += pose.bob;
    placed[b] = rest[b].parent < 0 ? own : placed[rest[b].parent] * own;
  }
  return placed;
}

struct FramePose {
  std::string name;
  Pose pose;
};

inline std::string FrameName(const std::string& base, int number) {
  return base + (number < 10 ? "0" : "") + std::to_string(number);
}

// Breathing on the spot, looking around.
inline Pose StandPose(double phase) {
  Pose p;
  p.torsoPitch = 1.5 * Sine(phase);
  p.headYaw = 12 * Sine(phase);
  p.headPitch = -3 * Cosine(phase);
  for (int side = 0; side < 2; ++side) {
    p.armRaise[side] = 8 + 2 * Sine(phase);
    p.armSwing[side] = 3 * Sine(phase + side * kPi);
    p.elbow[side] = 12 + 4 * Sine(phase);
    p.legSwing[side] = 3;
    p.knee[side] = 6;
  }
  return p;
}

// Walking on the spot: the legs swing in opposite phase, the arms against them.
inline Pose WalkPose(double phase) {
  Pose p;
  p.bob = -1.8 * Sine(phase) * Sine(phase);
  p.torsoPitch = 5;
  p.torsoYaw = 6 * Sine(phase);
  p.headYaw = -5 * Sine(phase);
  for (int side = 0; side < 2; ++side) {
    const double own = phase + side * kPi;
    p.legSwing[side] = 26 * Sine(own);
    p.knee[side] = 8 + 38 * std::max(0.0, Cosine(own));  // bent while the leg moves forward
    p.armSwing[side] = -22 * Sine(own);
    p.armRaise[side] = 8;
    p.elbow[side] = 22;
  }
  return p;
}

// The right arm raised, its forearm waving over the head.
inline Pose WavePose(double phase) {
  Pose p = StandPose(0);
  p.headYaw = -12;
  p.headRoll = 6 * Sine(phase);
  p.armRaise[1] = 100;
  p.forearmRaise[1] = 50 + 28 * Sine(phase);
  p.elbow[1] = 0;
  return p;
}

inline std::vector<FramePose> Animations() {
  std::vector<FramePose> frames;
  for (int i = 0; i < 8; ++i)
    frames.push_back({FrameName("stand", i + 1), StandPose(2 * kPi * i / 8)});
  for (int i = 0; i < 6; ++i)
    frames.push_back({FrameName("walk", i + 1), WalkPose(2 * kPi * i / 6)});
  for (int i = 0; i < 5; ++i)
    frames.push_back({FrameName("wave", i + 1), WavePose(2 * kPi * i / 5)});
  return frames;
}

}  // namespace samples
