#pragma once

class COGLVector {
 public:
  COGLVector() = default;  // components stay unset until assigned
  COGLVector(float x, float y, float z) : x(x), y(y), z(z) {}
  COGLVector(const COGLVector&) = default;
  COGLVector& operator=(const COGLVector&) = default;
  virtual ~COGLVector() = default;

  COGLVector& operator-=(const COGLVector& v);
  COGLVector& operator*=(float s);
  float Length() const;
  // Divides by the length; false (vector unchanged) when the length is 0.
  bool Normalise();
  // Replaces the vector by the signed unit vector of its dominant axis; ties go
  // to the later axis, zero counts as negative.
  void SnapToAxis();

  float x;
  float y;
  float z;
};

COGLVector CrossProduct(const COGLVector& a, const COGLVector& b);
