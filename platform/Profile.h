#pragma once
// Per-user profile settings: organisation "Corvantis", application "OGL".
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
