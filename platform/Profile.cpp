#include "platform/Profile.h"

#include <QSettings>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {
std::string& OverrideFile() {
  static std::string path;
  return path;
}

// One settings object for the run: each new one reads the whole file again.
struct CProfileState {
  std::string file;  // the override it was made for
  std::unique_ptr<QSettings> settings;
  bool ignored = false;  // the file is too large to be used
  ProfileNoteWriter writer = nullptr;
  std::string pending;  // a note made before a writer was set
};

CProfileState& State() {
  static CProfileState state;
  return state;
}

void Note(const std::string& text) {
  CProfileState& state = State();
  if (state.writer != nullptr)
    state.writer(text);
  else
    state.pending = text;
}

// The run's settings; null when the file is set aside.
QSettings* OpenSettings() {
  std::string file = OverrideFile();
  if (file.empty()) {
    if (const char* env = std::getenv("LVX_SETTINGS_FILE")) file = env;
  }
  CProfileState& state = State();
  if (state.settings && state.file == file) return state.ignored ? nullptr : state.settings.get();
  state.file = file;
  state.settings =
      file.empty()
          ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                        QStringLiteral("Corvantis"), QStringLiteral("OGL"))
          : std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat);
  // QSettings reads the file on first use, so its size is checked before.
  const std::string path = state.settings->fileName().toStdString();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  state.ignored = !error && size > kMaxProfileBytes;
  if (state.ignored)
    Note("Settings file " + path + " is larger than 1 MB: ignored, the defaults are used\n");
  return state.ignored ? nullptr : state.settings.get();
}

QString Key(const std::string& section, const std::string& entry) {
  return QString::fromStdString(section + "/" + entry);
}

// Each sync rewrites and flushes the whole file, which can take long on a
// busy disk: a group of entries shares one, and values already stored make
// none.
bool WriteProfileValues(const std::string& section,
                        const std::vector<std::pair<std::string, QVariant>>& entries) {
  QSettings* settings = OpenSettings();
  if (settings == nullptr) return false;  // a file set aside is left as it is
  bool changed = false;
  for (const auto& [entry, value] : entries) {
    const QString key = Key(section, entry);
    if (settings->contains(key) && settings->value(key).toString() == value.toString()) continue;
    settings->setValue(key, value);
    changed = true;
  }
  if (changed) settings->sync();
  return settings->status() == QSettings::NoError;
}
}  // namespace

int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) {
  QSettings* settings = OpenSettings();
  if (settings == nullptr) return defaultValue;
  bool ok = false;
  const int value = settings->value(Key(section, entry)).toInt(&ok);
  return ok ? value : defaultValue;
}

bool WriteProfileInt(const std::string& section, const std::string& entry, int value) {
  return WriteProfileValues(section, {{entry, value}});
}

std::string GetProfileString(const std::string& section, const std::string& entry,
                             const std::string& defaultValue) {
  QSettings* settings = OpenSettings();
  if (settings == nullptr) return defaultValue;
  const QVariant value = settings->value(Key(section, entry));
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

void SetProfileNoteWriter(ProfileNoteWriter writer) {
  CProfileState& state = State();
  state.writer = writer;
  if (writer != nullptr && !state.pending.empty()) writer(state.pending);
  if (writer != nullptr) state.pending.clear();
}
