#pragma once
// Per-user profile settings: organisation "Corvantis", application "OGL".
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue);
bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
std::string GetProfileString(const std::string& section, const std::string& entry,
                             const std::string& defaultValue = {});
bool WriteProfileString(const std::string& section, const std::string& entry,
                        const std::string& value);
// Several entries of one section in a single write of the file. Writes of
// values already stored leave the file alone.
bool WriteProfileStrings(const std::string& section,
                         const std::vector<std::pair<std::string, std::string>>& entries);

// Points the settings at an INI file of its own (tests); empty restores the
// user's settings. The environment variable LVX_SETTINGS_FILE does the same.
void SetProfileFile(const std::string& path);

// A settings file larger than this is set aside for the run, with a note:
// reading it would slow every start, and the program's own settings take a
// few hundred bytes. Reads give their defaults and writes leave it alone.
constexpr std::uintmax_t kMaxProfileBytes = std::uintmax_t{1} << 20;
// Where such notes go (the debug log); a note made before a writer is set
// goes to the first one.
using ProfileNoteWriter = void (*)(const std::string& text);
void SetProfileNoteWriter(ProfileNoteWriter writer);
