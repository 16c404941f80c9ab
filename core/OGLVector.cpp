/*
 * Basic float vector arithmetic: the operators, Normalise and SnapToAxis change the vector in
 * place, while CrossProduct returns a new one.
 */
#include "core/OGLVector.h"

#include <cmath>

COGLVector& COGLVector::operator-=(const COGLVector& v) {
  x -= v.x;
  y -= v.y;
  z -= v.z;
  return *this;
}

COGLVector& COGLVector::operator*=(float s) {
  x *= s;
  y *= s;
  z *= s;
  return *this;
}

float COGLVector::Length() const { return std::sqrt(x * x + y * y + z * z); }

bool COGLVector::Normalise() {
  const float l = Length();
  if (l == 0.0f) return false;
  x /= l;
  y /= l;
  z /= l;
  return true;
}

void COGLVector::SnapToAxis() {
  const float ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  // z wins unless beaten outright, so (2,2,2) gives (0,0,1) and (-3,1,0) gives (-1,0,0).
  float* winner = &z;
  if (ax > ay && ax > az)
    winner = &x;
  else if (ay > az)
    winner = &y;
  // Taken before the components are cleared, because winner points at one of them.
  const float sign = *winner > 0.0f ? 1.0f : -1.0f;
  x = y = z = 0.0f;
  *winner = sign;
}

COGLVector CrossProduct(const COGLVector& a, const COGLVector& b) {
  return COGLVector(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
