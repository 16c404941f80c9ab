#pragma once
// Start-up timing by hand: with LVX_STARTUP_TIME set (and not "0") the program
// prints how long it took from main to the first frame its window showed with
// the files named at start, then quits.
#include <chrono>

// When the program started (the executable's main, before the window module
// was loaded).
void MarkProgramStart(std::chrono::steady_clock::time_point started);
bool IsStartupTimed();
// Prints the time once; later calls do nothing.
void ReportFirstFrame();
