#pragma once
// The debug log "log.txt" beside the program in the build tree (in the user's
// state folder for an installed program), and the allocation of large buffers
// that ends the program when memory runs out. Plain file work: the command-line
// jobs use it without any window or GL library.
#include <cstddef>
#include <string>

// Appends text to the log; the first line of a run starts the log afresh.
void WriteDebugLog(const std::string& text);
// Never returns null: "Out of memory" ends the program. Release with std::free.
void* AllocOrAbort(std::size_t size);
[[noreturn]] void FatalMessage(const std::string& text);

// While set, the log's lines go to writer instead of the file, which is then
// neither started afresh nor written: a command-line job run beside the window
// leaves the window's log alone. Null restores the file.
using DebugLogWriter = void (*)(const std::string& text);
void RedirectDebugLog(DebugLogWriter writer);

// Puts the log elsewhere and starts it afresh with the next line (tests). The
// environment variable LVX_DEBUG_LOG does the same at the first write.
void SetDebugLogPath(const std::string& path);
std::string DebugLogPath();
