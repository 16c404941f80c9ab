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
}  // namespace

int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) {
  bool ok = false;
  const int value = OpenSettings()->value(Key(section, entry)).toInt(&ok);
  return ok ? value : defaultValue;
}

bool WriteProfileInt(const std::string& section, const std::string& entry, int value) {
  auto settings = OpenSettings();
  settings->setValue(Key(section, entry), value);
  settings->sync();
  return settings->status() == QSettings::NoError;
}

std::string GetProfileString(const std::string& section, const std::string& entry,
                             const std::string& defaultValue) {
  const QVariant value = OpenSettings()->value(Key(section, entry));
  return value.isValid() ? value.toString().toStdString() : defaultValue;
}

bool WriteProfileString(const std::string& section, const std::string& entry,
                        const std::string& value) {
  return WriteProfileStrings(section, {{entry, value}});
}

// Each sync rewrites and flushes the whole file, so a group of entries
// shares one.
bool WriteProfileStrings(const std::string& section,
                         const std::vector<std::pair<std::string, std::string>>& entries) {
  auto settings = OpenSettings();
  for (const auto& [entry, value] : entries)
    settings->setValue(Key(section, entry), QString::fromStdString(value));
  settings->sync();
  return settings->status() == QSettings::NoError;
}

void SetProfileFile(const std::string& path) { OverrideFile() = path; }
