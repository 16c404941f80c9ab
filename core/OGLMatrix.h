#pragma once
#include "core/OGLVector.h"

// 4x4 matrix in OpenGL's column-major order: m[c * 4 + r] is row r, column c.
class COGLMatrix {
 public:
  COGLMatrix() { SetIdentity(); }
  explicit COGLMatrix(bool identity) {
    if (identity) SetIdentity();
  }
  COGLMatrix(const COGLMatrix&) = default;
  COGLMatrix& operator=(const COGLMatrix&) = default;
  virtual ~COGLMatrix() = default;

  void SetIdentity();
  // d = M * (s, 1) without the divide by w; d and s must be distinct.
  void TransformPoint(COGLVector& d, const COGLVector& s) const;
  void TransformDirection(COGLVector& d, const COGLVector& s) const;
  // Gauss-Jordan with row swaps; false leaves a singular matrix unchanged.
  bool Invert();

  double m[16];
};

// Planar projection from a light onto the plane a*x + b*y + c*z + d = 0.
class COGLShadowMatrix : public COGLMatrix {
 public:
  COGLShadowMatrix(const float light[4], const float plane[4]);

  float mf[16];
};
