#pragma once
// A stopwatch for frame drawing on the monotonic clock; the GL variants wait for
// OpenGL to finish first so the interval covers the drawing itself.
#include <cstdint>
#include <string>

class CFrameTimer {
 public:
  enum Destination { ToMessageBox = 1, ToDebugLog = 2, ToCaption = 3 };

  void Start(bool raise);
  void StartGL(bool raise);
  void Stop();
  void StopGL();
  void Report(int destination) const;

  // "Timed Interval = %7.0f microseconds\n" for the measured interval.
  std::string Text() const;
  static std::string Format(std::uint32_t ticks, std::uint32_t frequency);

  std::int64_t start = 0;
  std::int64_t stop = 0;
  bool raised = false;
  int savedPriorityClass = 0;
  int savedThreadPriority = 0;
};

// Ticks per second of the clock behind CFrameTimer.
std::int64_t FrameTimerFrequency();
