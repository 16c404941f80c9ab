/*
 * Measures the time from the marked start to the first reported frame, prints it once and quits
 * the application, but only when the environment asks for it.
 */
#include "app/StartupClock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/WinApp.h"

namespace {
std::chrono::steady_clock::time_point& ProgramStart() {
  // Set at first use, then overwritten by MarkProgramStart.
  static std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}
bool reported = false;
}  // namespace

void MarkProgramStart(std::chrono::steady_clock::time_point started) { ProgramStart() = started; }

bool IsStartupTimed() {
  const char* value = std::getenv("LVX_STARTUP_TIME");
  // Unset, empty and "0" mean off; "00" means on.
  return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

void ReportFirstFrame() {
  if (reported || !IsStartupTimed()) return;
  reported = true;
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - ProgramStart();
  std::printf("first frame: %.1f ms after start\n", elapsed.count());
  // Flushed before quitting, so the line shows even when stdout is a pipe.
  std::fflush(stdout);
  if (CWinApp* app = CWinApp::Instance()) app->Quit();
}
