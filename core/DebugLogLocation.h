#pragma once
// Where the debug log goes: beside the program while its folder takes files,
// otherwise in the user's state folder, so an installed program still logs.
#include <string>

// "log.txt" in programDir when a file can be created there; else
// $XDG_STATE_HOME/lumivex/log.txt (~/.local/state/lumivex/ by default), with
// the folder created. Empty when neither place takes the file.
std::string ResolveDebugLogPath(const std::string& programDir);

// The per-user folder for the log: $XDG_STATE_HOME/lumivex, or
// $HOME/.local/state/lumivex; empty when neither variable gives an absolute path.
std::string StateLogFolder();
