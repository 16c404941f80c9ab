#pragma once
// The viewer of a viewport. The viewport sets the projection and loads the
// identity; Apply then multiplies the view transform onto the modelview matrix.
// dvUp, dvRight and dvFace are the world directions the mouse tools follow.
#include "core/OGLVector.h"
#include "platform/Object.h"

enum ViewType : int {
  VIEW_PERSPECTIVE = 0,
  VIEW_TOP = 1,
  VIEW_FRONT = 2,
  VIEW_LEFT = 3,
  VIEW_RIGHT = 4,
};

class COGLCamera : public CObject {
 public:
  ~COGLCamera() override = default;

  virtual void Apply() = 0;
  // The pan read-out of the status bar.
  virtual void GetPosition(float& x, float& y, float& z) = 0;
  // Zoom in percent.
  virtual float GetZoom() = 0;
  virtual void SetRight() = 0;
  virtual void SetLeft() = 0;
  virtual void SetTop() = 0;
  virtual void SetFront() = 0;
  virtual void MoveUp(float k) = 0;
  virtual void MoveRight(float k) = 0;
  virtual void MoveFace(float k) = 0;
  virtual void DumpVectors() {}

  // "Perspective", "Top", "Front", "Left" or "Right".
  const char* GetName() const;
  // Never lets the distance fall below 0.
  void AddDistance(float k);

  COGLVector dvUp{0, 0, 0};
  COGLVector dvRight{0, 0, 0};
  COGLVector dvFace{0, 0, 0};
  COGLVector center{0, 0, 0};
  COGLVector eye{0, 0, 0};
  COGLVector up{0, 0, 0};
  int viewType = VIEW_FRONT;
  float distance = 8.0f;

 protected:
  COGLCamera() = default;
};

// Orbit camera: the world is panned by center, turned by twist, azimuth and
// elevation, and seen from distance along the viewing axis.
class COGLCamera3D : public COGLCamera {
 public:
  COGLCamera3D();

  // After a change, also recomputes eye, up and the three directions.
  void Apply() override;
  void GetPosition(float& x, float& y, float& z) override;
  // Infinite at distance 0, where the eye sits on the rotation centre.
  float GetZoom() override;
  void SetRight() override;
  void SetLeft() override;
  void SetTop() override;
  void SetFront() override;
  void MoveUp(float k) override;
  void MoveRight(float k) override;
  void MoveFace(float k) override;

  void SetPerspective();
  // Each adds k degrees, wraps into [0, 360) and makes the view "Perspective".
  void RotateElevation(float k);
  void RotateAzimuth(float k);
  void RotateTwist(float k);

  float twist = 0.0f;
  float elevation = 0.0f;
  float azimuth = 0.0f;
  bool changed = true;

 private:
  void SetNamedView(int type, float elevationDegrees, float azimuthDegrees,
                    const COGLVector& panCenter);
  void Rotate(float& angle, float k);
};

// Look-at camera of the orthographic viewports, zoomed by a uniform scale of
// 5 / distance.
class COGLCamera2D : public COGLCamera {
 public:
  COGLCamera2D();

  // A scale that is negative, undefined or infinite (distance 0) becomes
  // 500 with distance 0: the closest zoom the view offers.
  void Apply() override;
  // x and y of the eye, and the distance.
  void GetPosition(float& x, float& y, float& z) override;
  float GetZoom() override;
  void SetRight() override;
  void SetLeft() override;
  void SetTop() override;
  void SetFront() override;
  // Moves eye and target together, so the picture follows the mouse.
  void MoveUp(float k) override;
  void MoveRight(float k) override;
  // Orthographic cameras have no depth to pan along.
  void MoveFace(float k) override;

  float zoomFactor = 1.0f;

 private:
  void SetNamedView(int type, const COGLVector& eyePoint, const COGLVector& upVector,
                    const COGLVector& screenUp, const COGLVector& screenRight);
};
