#pragma once
#include "app/CommandLine.h"

// lumivex --render: draws the model through the perspective viewport into an
// off-screen picture (BMP, or PNG by extension). Returns the exit status.
int RunRenderJob(int& argc, char** argv, const CCommandLine& line);
