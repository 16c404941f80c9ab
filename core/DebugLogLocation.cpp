/*
 * Picks the log's path by trying candidates in order and creating the file in each. The folder
 * beside the program counts only if it is the build's own; otherwise the per-user state folder is
 * tried. An empty string passes up through the helpers as "no place".
 */
#include "core/DebugLogLocation.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {
std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  // A relative value counts as unset: XDG_STATE_HOME=state falls through to HOME.
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

// Permission bits do not stop root, so the folder is asked by creating the
// file itself; the log starts afresh anyway.
bool TakesLogFile(const std::filesystem::path& path) {
  // Mode "w" empties an existing file, so call this only for a log about to start.
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// The same folder, however each path spells it.
bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code error;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error) && !error;
}
}  // namespace

std::string StateLogFolder() {
  std::filesystem::path base = AbsoluteVariable("XDG_STATE_HOME");
  if (base.empty()) {
    const std::string home = AbsoluteVariable("HOME");
    if (home.empty()) return {};
    base = std::filesystem::path(home) / ".local" / "state";
  }
  return (base / "lumivex").string();
}

std::string ResolveDebugLogPath(const std::string& programDir, const std::string& buildProgramDir) {
  if (SameFolder(programDir, buildProgramDir)) {
    const std::filesystem::path beside = std::filesystem::path(programDir) / "log.txt";
    if (TakesLogFile(beside)) return beside.string();
  }
  const std::string folder = StateLogFolder();
  if (folder.empty()) return {};
  std::error_code ignored;
  // A failure here needs no check, since creating the file below then fails too and gives the
  // empty result.
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path fallback = std::filesystem::path(folder) / "log.txt";
  return TakesLogFile(fallback) ? fallback.string() : std::string();
}
