#pragma once
#include "app/CommandLine.h"

// lumivex --export: writes the model, with its animations (those --anim
// names, else all) and its skin, as glTF. Returns the exit status.
int RunExportJob(int& argc, char** argv, const CCommandLine& line);
