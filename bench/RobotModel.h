#pragma once
// The sample generator's robot walking on the spot for any number of frames,
// as MD2 bytes with its GL commands and the same triangles in its triangle
// list: a model shaped like a real one for the loading benchmarks.
#include <string>

#include "tools/SampleFiles.h"

inline samples::Bytes WalkingRobot(int frameCount, const std::string& skinName) {
  const samples::Mesh mesh = samples::BuildRobot();
  std::vector<samples::PosedFrame> frames;
  for (int i = 0; i < frameCount; ++i)
    frames.push_back(samples::PoseMesh(
        mesh, {samples::FrameName("walk", i + 1), samples::WalkPose(2 * samples::kPi * i / 6)}));
  return samples::EncodeMD2(mesh, frames, skinName);
}
