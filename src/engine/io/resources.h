#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The game's read-only files, named by their path below a root, such as "texture/flag.svg".
class Resources {
 public:
  /// Earlier roots hide later ones.
  explicit Resources(std::vector<std::filesystem::path> roots) : m_roots(std::move(roots)) {}

  /// Where the file or folder is. None when it is missing or when the name would leave the roots.
  std::optional<std::filesystem::path> locate(std::string_view name) const;
  bool exists(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;
  /// The names of all files below `folder` that end in `extension`, without it, sorted.
  std::vector<std::string> list(std::string_view folder, std::string_view extension) const;

  /// Supplies a file from memory, in front of all roots.
  void provide(std::string name, std::string contents);

  /// Every name that was found so far, from which the content check tells what nothing uses.
  const std::set<std::string, std::less<>>& used() const { return m_used; }

 private:
  std::vector<std::filesystem::path> m_roots;
  std::map<std::string, std::string, std::less<>> m_provided;
  mutable std::set<std::string, std::less<>> m_used;
};

Resources& resources();

}  // namespace engine
