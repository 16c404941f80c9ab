#pragma once
// Where the debug log goes: beside the program only where it was built, so a
// developer finds it in the build tree; an installed program never writes
// beside itself (its folder may well be writable, as ~/.local/bin is), and
// logs in the user's state folder.
#include <string>

// "log.txt" in programDir when that is buildProgramDir (the folder the build
// puts the program in) and a file can be created there; else
// $XDG_STATE_HOME/lumivex/log.txt (~/.local/state/lumivex/ by default), with
// the folder created. Empty when no place takes the file.
std::string ResolveDebugLogPath(const std::string& programDir, const std::string& buildProgramDir);

// The per-user folder for the log: $XDG_STATE_HOME/lumivex, or
// $HOME/.local/state/lumivex; empty when neither variable gives an absolute path.
std::string StateLogFolder();
