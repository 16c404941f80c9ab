#pragma once
// Per-user profile settings: organisation "Corvantis", application "OGL".
#include <string>

int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue);
bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
std::string GetProfileString(const std::string& section, const std::string& entry,
                             const std::string& defaultValue = {});
bool WriteProfileString(const std::string& section, const std::string& entry,
                        const std::string& value);

// Points the settings at an INI file of its own (tests); empty restores the
// user's settings. The environment variable LVX_SETTINGS_FILE does the same.
void SetProfileFile(const std::string& path);
