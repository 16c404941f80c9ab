/*
 * Holds the arithmetic for 4x4 matrices in double precision: transforms of points and directions,
 * inversion in place, and a float matrix that flattens geometry onto a plane. Points pick up the
 * translation in m[12] to m[14]; directions leave it out.
 */
#include "core/OGLMatrix.h"

#include <cmath>
#include <cstring>

void COGLMatrix::SetIdentity() {
  for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

void COGLMatrix::TransformPoint(COGLVector& d, const COGLVector& s) const {
  d.x = static_cast<float>(m[0] * s.x + m[4] * s.y + m[8] * s.z + m[12]);
  d.y = static_cast<float>(m[1] * s.x + m[5] * s.y + m[9] * s.z + m[13]);
  d.z = static_cast<float>(m[2] * s.x + m[6] * s.y + m[10] * s.z + m[14]);
}

void COGLMatrix::TransformDirection(COGLVector& d, const COGLVector& s) const {
  d.x = static_cast<float>(m[0] * s.x + m[4] * s.y + m[8] * s.z);
  d.y = static_cast<float>(m[1] * s.x + m[5] * s.y + m[9] * s.z);
  d.z = static_cast<float>(m[2] * s.x + m[6] * s.y + m[10] * s.z);
}

bool COGLMatrix::Invert() {
  double a[4][4], inv[4][4];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      // This reads the column-major array as rows, so a is the transpose. The inverse of a
      // transpose is the transpose of the inverse, so writing back in the same order is right.
      a[i][j] = m[4 * i + j];
      inv[i][j] = (i == j) ? 1.0 : 0.0;
    }
  for (int k = 0; k < 4; ++k) {
    // Each candidate is compared with the diagonal entry; the last larger row wins.
    int p = k;
    for (int i = k + 1; i < 4; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[k][k])) p = i;
    if (p != k)
      for (int j = 0; j < 4; ++j) {
        std::swap(a[k][j], a[p][j]);
        std::swap(inv[k][j], inv[p][j]);
      }
    // Copied because the loop below overwrites a[k][k]; f below is copied for the same reason.
    const double pivot = a[k][k];
    // Only an exact zero counts as singular. Work is done on copies, so m is still intact here.
    if (pivot == 0.0) return false;
    for (int j = 0; j < 4; ++j) {
      a[k][j] /= pivot;
      inv[k][j] /= pivot;
    }
    for (int r = 0; r < 4; ++r) {
      if (r == k) continue;
      const double f = a[r][k];
      for (int j = 0; j < 4; ++j) {
        a[r][j] -= f * a[k][j];
        inv[r][j] -= f * inv[k][j];
      }
    }
  }
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) m[4 * i + j] = inv[i][j];
  return true;
}

COGLShadowMatrix::COGLShadowMatrix(const float light[4], const float plane[4]) : COGLMatrix(false) {
  const float dot =
      plane[0] * light[0] + plane[1] * light[1] + plane[2] * light[2] + plane[3] * light[3];
  // Fills mf only; m stays unset. For light (0,10,0,1) and plane y = 0, dot is 10, and point
  // (1,5,0) maps to x = 10, y = 0, w = 5, which is (2,0,0) after the divide.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) mf[c * 4 + r] = (r == c ? dot : 0.0f) - light[r] * plane[c];
}
