/*
 * Keeps typed values by key in a map that is filled from an XML file at construction and written
 * back on request. Each entry is an element whose tag tells the type and whose attributes hold the
 * key and the value. Setting and erasing touch the map alone and raise a flag; `save` does nothing
 * while the flag is down and lowers it only after a successful write.
 */
#include "engine/io/settings.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/text.h"
#include "engine/io/xml.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

/// The element's name for each alternative of the value.
constexpr std::array kTags = {"int", "float", "string"};

Value valueOf(const XmlElement& entry) {
  // Required before the tag is looked at, because `getInt` and `getFloat` would quietly turn a
  // missing attribute into 0.
  const std::string& text = entry.require("value");
  if (entry.tag == kTags[0]) return entry.getInt("value", 0);
  if (entry.tag == kTags[1]) return entry.getFloat("value", 0);
  if (entry.tag == kTags[2]) return text;
  throw ContentError(entry.origin, "unknown kind of setting");
}

}  // namespace

Settings::Settings(std::filesystem::path file) : m_file(std::move(file)) {
  const auto text = readTextFile(m_file);
  // A missing file is no error: the map stays empty and nothing counts as unsaved.
  if (!text) return;
  try {
    const XmlElement root = parseXml(*text, m_file.string());
    if (root.tag != "settings") throw ContentError(root.origin, "not a settings file");
    for (const XmlElement& entry : root.children) m_values[entry.require("key")] = valueOf(entry);
  } catch (const ContentError& error) {
    logWarning("{}; starting with fresh settings", error.what());
    // Entries read before the faulty one are dropped too, so the settings are never half loaded.
    m_values.clear();
    setFileAside(m_file);
  }
}

template <class T>
T Settings::get(std::string_view key, T fallback) const {
  const auto found = m_values.find(key);
  // `get_if` gives null when the stored type differs, so `getFloat` on a stored int 3 returns the
  // fallback and not 3.
  const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Settings::getInt(std::string_view key, int fallback) const {
  return get(key, fallback);
}

float Settings::getFloat(std::string_view key, float fallback) const {
  return get(key, fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  return get(key, std::string(fallback));
}

void Settings::set(std::string_view key, Value value) {
  // A new key first gets the variant's default, the int 0. Without `isNew`, setting a new key to 0
  // would look like no change and would not be saved.
  const auto [entry, isNew] = m_values.try_emplace(std::string(key));
  // Variants of different types are unequal, so replacing the int 1 by the float 1 is a change as
  // well.
  m_changed |= isNew || entry->second != value;
  entry->second = std::move(value);
}

void Settings::erase(std::string_view key) {
  m_changed |= m_values.erase(std::string(key)) > 0;
}

Written Settings::save() {
  if (!m_changed) return {};
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("settings");
  for (const auto& [key, value] : m_values) {
    // The variant's index picks the tag, so `kTags` must keep the order of the types in `Value`.
    pugi::xml_node entry = root.append_child(kTags[value.index()]);
    entry.append_attribute("key") = key.c_str();
    // For a float, fmt writes the shortest text that reads back as the same value: 0.1f becomes
    // "0.1".
    const auto text = std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
    entry.append_attribute("value") = text.c_str();
  }
  std::ostringstream text;
  document.save(text, "  ");
  Written written = writeFile(m_file, asBytes(text.view()));
  m_changed = !written;
  return written;
}

}  // namespace engine
