#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/files.h"

namespace engine {

/// Small values that outlast the program, under case-sensitive keys. A value that is asked for as
/// another type than it was stored with counts as absent.
class Settings {
 public:
  /// Reads the file. A damaged one is set aside, and the settings start empty.
  explicit Settings(std::filesystem::path file);

  bool has(std::string_view key) const { return m_values.contains(key); }
  /// Something is set that the file does not hold yet.
  bool hasUnsaved() const { return m_changed; }
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;

  void setInt(std::string_view key, int value) { set(key, value); }
  void setFloat(std::string_view key, float value) { set(key, value); }
  void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
  void erase(std::string_view key);

  /// Writes the file if anything has changed. A failure is logged and keeps the old file, and the
  /// next save tries again.
  Written save();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T get(std::string_view key, T fallback) const;
  void set(std::string_view key, Value value);

  std::filesystem::path m_file;
  std::map<std::string, Value, std::less<>> m_values;
  bool m_changed = false;
};

Settings& settings();

}  // namespace engine
