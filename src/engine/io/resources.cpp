/*
 * Finds and reads content files by relative name across an ordered list of root folders, behind a
 * map of files held in memory. Reading and existence checks try the map first and fall back on
 * `locate`, the one place that records a name as used. Listing walks the roots by itself, so it
 * neither shows files from memory nor marks anything as used.
 */
#include "engine/io/resources.h"

#include <algorithm>

#include "engine/io/files.h"
#include "engine/io/text.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

/// Names come out of saves too, so none may climb out of the content folder.
bool staysInside(std::string_view name) {
  // Whole pieces between slashes are compared, so "a/../b" is refused while "a..b" passes.
  return !name.empty() && !name.starts_with('/') && std::ranges::count(split(name, '/'), "..") == 0;
}

}  // namespace

std::optional<fs::path> Resources::locate(std::string_view name) const {
  if (!staysInside(name)) return std::nullopt;
  for (const fs::path& root : m_roots) {
    // With an error code, a root that cannot be examined counts as not having the file, and the
    // search goes on to the next root instead of throwing.
    std::error_code ignored;
    if (fs::path path = root / name; fs::exists(path, ignored)) {
      // A mere `exists` check gets here too and so counts as a use.
      m_used.emplace(name);
      return path;
    }
  }
  return std::nullopt;
}

bool Resources::exists(std::string_view name) const {
  return m_provided.contains(name) || locate(name);
}

std::optional<std::string> Resources::read(std::string_view name) const {
  if (const auto found = m_provided.find(name); found != m_provided.end()) return found->second;
  const auto path = locate(name);
  return path ? readTextFile(*path) : std::nullopt;
}

std::vector<std::string> Resources::list(std::string_view folder,
                                         std::string_view extension) const {
  // The set sorts the names and merges a file that several roots hold.
  std::set<std::string> names;
  for (const fs::path& root : m_roots) {
    std::error_code missing;
    // A root without this folder gives an iterator that is already at its end, so it adds nothing.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
      // Names are relative to the root, not to `folder`: listing "texture" with ".svg" turns
      // texture/ui/flag.svg into "texture/ui/flag", which gives a name for `locate` once the
      // extension is put back.
      const std::string name = entry.path().lexically_relative(root).generic_string();
      if (entry.is_regular_file() && name.ends_with(extension)) {
        names.insert(name.substr(0, name.size() - extension.size()));
      }
    }
  }
  return {names.begin(), names.end()};
}

void Resources::provide(std::string name, std::string contents) {
  m_provided.insert_or_assign(std::move(name), std::move(contents));
}

}  // namespace engine
