/*
 * Reads and writes settings as section/entry pairs in an INI file. Every call opens its own
 * QSettings, so a new override file counts from the next call on. All writes end in
 * WriteProfileValues, which compares before it stores.
 */
#include "platform/Profile.h"

#include <QSettings>
#include <cstdlib>
#include <memory>

namespace {
std::string& OverrideFile() {
  static std::string path;
  return path;
}

std::unique_ptr<QSettings> OpenSettings() {
  // The path from SetProfileFile wins, then the environment variable, then the user's own file; a
  // variable set to nothing counts as unset.
  std::string file = OverrideFile();
  if (file.empty()) {
    if (const char* env = std::getenv("LVX_SETTINGS_FILE")) file = env;
  }
  if (!file.empty())
    return std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("Corvantis"), QStringLiteral("OGL"));
}

QString Key(const std::string& section, const std::string& entry) {
  return QString::fromStdString(section + "/" + entry);
}

// Each sync rewrites and flushes the whole file, which can take long on a
// busy disk: a group of entries shares one, and values already stored make
// none.
bool WriteProfileValues(const std::string& section,
                        const std::vector<std::pair<std::string, QVariant>>& entries) {
  auto settings = OpenSettings();
  bool changed = false;
  for (const auto& [entry, value] : entries) {
    const QString key = Key(section, entry);
    // Compared as text because an INI file gives strings back: the number 5 matches a stored "5".
    // Without the contains test, a missing entry would equal an empty string and never be written.
    if (settings->contains(key) && settings->value(key).toString() == value.toString()) continue;
    settings->setValue(key, value);
    changed = true;
  }
  if (changed) settings->sync();
  // The status also covers loading the file, so a call that changed nothing can still fail.
  return settings->status() == QSettings::NoError;
}
}  // namespace

int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) {
  bool ok = false;
  const int value = OpenSettings()->value(Key(section, entry)).toInt(&ok);
  // A missing entry and one that is no number both give the default.
  return ok ? value : defaultValue;
}

bool WriteProfileInt(const std::string& section, const std::string& entry, int value) {
  return WriteProfileValues(section, {{entry, value}});
}

std::string GetProfileString(const std::string& section, const std::string& entry,
                             const std::string& defaultValue) {
  const QVariant value = OpenSettings()->value(Key(section, entry));
  // Only a missing entry gives the default; a stored empty string comes back empty.
  return value.isValid() ? value.toString().toStdString() : defaultValue;
}

bool WriteProfileString(const std::string& section, const std::string& entry,
                        const std::string& value) {
  return WriteProfileStrings(section, {{entry, value}});
}

bool WriteProfileStrings(const std::string& section,
                         const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<std::pair<std::string, QVariant>> values;
  for (const auto& [entry, value] : entries)
    values.emplace_back(entry, QString::fromStdString(value));
  return WriteProfileValues(section, values);
}

void SetProfileFile(const std::string& path) { OverrideFile() = path; }
