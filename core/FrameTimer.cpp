/*
 * Measures one interval between a start and a stop reading of the steady clock, optionally at
 * raised process priority, and sends the result to a message box, the log or the window caption.
 * Start or StartGL comes first, then the matching stop, then Report; the readings stay in the
 * object, so reporting can be repeated.
 */
#include "core/FrameTimer.h"

#include <sys/resource.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>

#include "core/GLDiagnostics.h"
#include "core/Hub.h"
#include "platform/GL.h"
#include "platform/MessageBox.h"

namespace {
using Clock = std::chrono::steady_clock;

std::int64_t ReadCounter() { return Clock::now().time_since_epoch().count(); }
}  // namespace

std::int64_t FrameTimerFrequency() {
  return static_cast<std::int64_t>(Clock::period::den / Clock::period::num);
}

void CFrameTimer::Start(bool raise) {
  raised = false;
  if (raise) {
    // Best effort: an unprivileged process may only lower its priority.
    errno = 0;
    // -1 is a valid priority as well as the error value, so only errno, cleared beforehand, tells
    // them apart.
    const int current = getpriority(PRIO_PROCESS, 0);
    if (errno == 0) {
      savedPriorityClass = current;
      raised = setpriority(PRIO_PROCESS, 0, -20) == 0;
    }
  }
  // Read last, so that the priority calls above are not part of the interval.
  start = ReadCounter();
}

void CFrameTimer::StartGL(bool raise) {
  // Drains commands queued earlier, which would otherwise be charged to this interval.
  glFinish();
  Start(raise);
}

void CFrameTimer::Stop() {
  // Read before the priority is restored, for the same reason as in Start.
  stop = ReadCounter();
  if (raised) {
    setpriority(PRIO_PROCESS, 0, savedPriorityClass);
    raised = false;
  }
}

void CFrameTimer::StopGL() {
  glFinish();
  Stop();
}

std::string CFrameTimer::Format(std::uint32_t ticks, std::uint32_t frequency) {
  const double microseconds = (1000000.0 / frequency) * ticks;
  char text[64];
  std::snprintf(text, sizeof text, "Timed Interval = %7.0f microseconds\n", microseconds);
  return text;
}

std::string CFrameTimer::Text() const {
  // The low halves are subtracted unsigned, so a wrap between the readings still
  // measures right. The clock counts nanoseconds, so the frequency is scaled to
  // microsecond ticks to fit 32 bits.
  const std::int64_t perMicro = FrameTimerFrequency() / 1000000;
  // With readings of 4294967290 and 4294967301 microseconds the low halves are 4294967290 and 5,
  // and the unsigned difference is 11. Intervals of 2^32 microseconds (about 71 minutes) or more
  // wrap round.
  const auto ticks = static_cast<std::uint32_t>(static_cast<std::uint64_t>(stop / perMicro)) -
                     static_cast<std::uint32_t>(static_cast<std::uint64_t>(start / perMicro));
  return Format(ticks, 1000000u);
}

void CFrameTimer::Report(int destination) const {
  const std::string text = Text();
  switch (destination) {
    case ToMessageBox:
      AfxMessageBox(text);
      break;
    case ToDebugLog:
      WriteDebugLog(text);
      break;
    case ToCaption: {
      std::string caption = text;
      // Strips the newline that Format appends for the log.
      while (!caption.empty() && std::isspace(static_cast<unsigned char>(caption.back())))
        caption.pop_back();
      Hub().SetMainWindowCaption(caption);
      break;
    }
    default:
      break;
  }
}
