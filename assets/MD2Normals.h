#pragma once
// The MD2 format's table of precomputed unit vertex normals (x, y, z in model
// axes). A vertex record refers to its normal by an index into this table.
constexpr int kMD2NormalCount = 162;
extern const float kMD2Normals[kMD2NormalCount][3];
