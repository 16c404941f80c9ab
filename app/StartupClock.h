#pragma once
// Start-up timing by hand: with LVX_STARTUP_TIME set (and not "0") the program
// prints how long it took from main to the first frame its window showed,
// then quits.
void MarkProgramStart();
bool IsStartupTimed();
// Prints the time once; later calls do nothing.
void ReportFirstFrame();
